#include "app/ProgramSettings.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "words/RunLength.h"

namespace {

const QString kScreenSizeKey = QStringLiteral("screen-size");
const QString kFitValue = QStringLiteral("fit");
const QString kWordRunKey = QStringLiteral("word-run");
const QString kSystemImKey = QStringLiteral("system-input-method");

}  // namespace

void CProgramSettings::Load(const QString& strPath) {
    m_lines.clear();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(file.readAll());
    m_lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : m_lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
}

bool CProgramSettings::Save(const QString& strPath) const {
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const QString& line : m_lines) file.write((line + QLatin1Char('\n')).toUtf8());
    // A short write on a full disk shows only at the flush.
    return file.flush() && file.commit();
}

QString CProgramSettings::Value(const QString& strKey) const {
    const QString prefix = strKey + QLatin1Char('=');
    for (const QString& line : m_lines) {
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    }
    return {};
}

void CProgramSettings::SetValue(const QString& strKey, const QString& strValue) {
    const QString line = strKey + QLatin1Char('=') + strValue;
    const QString prefix = strKey + QLatin1Char('=');
    const auto it = std::find_if(m_lines.begin(), m_lines.end(),
                                 [&](const QString& l) { return l.startsWith(prefix); });
    if (it == m_lines.end()) {
        m_lines.append(line);
    } else {
        *it = line;
    }
}

int CProgramSettings::ScreenSize() const {
    const QString value = Value(kScreenSizeKey);
    if (value == kFitValue) return kFit;
    const int n = value.toInt();
    return std::find(kScreenSizes.begin(), kScreenSizes.end(), n) != kScreenSizes.end() ? n
                                                                                        : kUnchosen;
}

void CProgramSettings::SetScreenSize(int nSize) {
    SetValue(kScreenSizeKey, nSize == kFit ? kFitValue : QString::number(nSize));
}

int CProgramSettings::WordRunLength() const {
    bool bOk = false;
    const int n = Value(kWordRunKey).toInt(&bOk);
    return bOk ? std::clamp(n, 1, kMaxRunWords) : kDefaultRunWords;
}

void CProgramSettings::SetWordRunLength(int nWords) {
    SetValue(kWordRunKey, QString::number(std::clamp(nWords, 1, kMaxRunWords)));
}

bool CProgramSettings::SystemInputMethod() const { return Value(kSystemImKey) == u"1"; }

void CProgramSettings::SetSystemInputMethod(bool bSystem) {
    SetValue(kSystemImKey, bSystem ? QStringLiteral("1") : QStringLiteral("0"));
}

int FirstScreenSize(QSize available, QSize frameBorder) {
    for (const int nPercent : {200, 150}) {
        const QSize window = QSize(600, 380) * nPercent / 100 + frameBorder;
        if (window.width() * 10 <= available.width() * 9 &&
            window.height() * 10 <= available.height() * 9) {
            return nPercent;
        }
    }
    return 100;
}
