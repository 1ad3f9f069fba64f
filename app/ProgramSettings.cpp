/*
 * Holds the settings as the text lines of their file and parses a value anew each time one is
 * asked for. Load fills the lines, the getters check what Value finds, and the setters change the
 * lines in memory through SetValue. Nothing reaches the disk until Save is called.
 */
#include "app/ProgramSettings.h"

#include <algorithm>

#include "platform/File.h"
#include "words/RunLength.h"

namespace {

// These keys are what saved files contain: renaming one makes the value kept under the old name
// unread.
const QString kScreenSizeKey = QStringLiteral("screen-size");
const QString kFitValue = QStringLiteral("fit");
const QString kWordRunKey = QStringLiteral("word-run");
const QString kSoundKey = QStringLiteral("sound");
const QString kShortRunKey = QStringLiteral("short-run");
const QString kSystemImKey = QStringLiteral("system-input-method");
const QString kImNotedKey = QStringLiteral("input-method-noted");
const QString kLanguageKey = QStringLiteral("language");
// A few settings lines; anything larger is no settings file of ours.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

}  // namespace

void CProgramSettings::Load(const QString& strPath) {
    // Remembered before the read, so that a later Save without a path goes to this place even when
    // there was no file to load.
    m_strPath = strPath;
    m_lines.clear();
    // Only a regular file is read: a FIFO in its place would wait for a writer for ever.
    std::string bytes;
    if (ReadWholeFile(strPath.toStdString(), bytes, kMaxSettingsBytes) != FileStatus::Ok) return;
    const QString text = QString::fromUtf8(bytes);
    // Skipping empty parts keeps the final newline from adding an empty line at each load and
    // save.
    m_lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : m_lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
}

bool CProgramSettings::Save(const QString& strPath) const {
    const QString& path = strPath.isEmpty() ? m_strPath : strPath;
    QByteArray bytes;
    for (const QString& line : m_lines) bytes += (line + QLatin1Char('\n')).toUtf8();
    // Replaced whole or not at all; a FIFO or a device in its place is left as it is.
    return ReplaceFile(path.toStdString(), bytes.toStdString());
}

QString CProgramSettings::Value(const QString& strKey) const {
    // The "=" belongs to the prefix, so a key that merely begins like another does not match it.
    // The first matching line wins.
    const QString prefix = strKey + QLatin1Char('=');
    for (const QString& line : m_lines) {
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    }
    return {};
}

void CProgramSettings::SetValue(const QString& strKey, const QString& strValue) {
    const QString line = strKey + QLatin1Char('=') + strValue;
    const QString prefix = strKey + QLatin1Char('=');
    // Finds the same line that Value reads, the first with this key, so a new value takes effect
    // even if the key occurs twice.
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
    // Text that is no number gives 0, which is not among the sizes and so ends as kUnchosen; 125
    // is returned as it is, 130 is refused.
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
    // Without bOk, a missing value would read as 0 and be clamped to 1 instead of giving the
    // default; a written "0" does become 1.
    return bOk ? std::clamp(n, 1, kMaxRunWords) : kDefaultRunWords;
}

void CProgramSettings::SetWordRunLength(int nWords) {
    SetValue(kWordRunKey, QString::number(std::clamp(nWords, 1, kMaxRunWords)));
}

std::optional<int> CProgramSettings::Sound() const {
    const QString value = Value(kSoundKey);
    if (value == QStringLiteral("on")) return 1;
    if (value == QStringLiteral("off")) return 0;
    return std::nullopt;
}

void CProgramSettings::SetSound(int bSound) {
    SetValue(kSoundKey, bSound ? QStringLiteral("on") : QStringLiteral("off"));
}

std::optional<int> CProgramSettings::ShortRun() const {
    bool bOk = false;
    const int n = Value(kShortRunKey).toInt(&bOk);
    return bOk ? std::optional(n) : std::nullopt;
}

void CProgramSettings::SetShortRun(int nSentences) {
    SetValue(kShortRunKey, QString::number(nSentences));
}

bool CProgramSettings::SystemInputMethod() const { return Value(kSystemImKey) == u"1"; }

void CProgramSettings::SetSystemInputMethod(bool bSystem) {
    SetValue(kSystemImKey, bSystem ? QStringLiteral("1") : QStringLiteral("0"));
}

bool CProgramSettings::InputMethodNoted() const { return Value(kImNotedKey) == u"1"; }

void CProgramSettings::SetInputMethodNoted() { SetValue(kImNotedKey, QStringLiteral("1")); }

int FirstScreenSize(QSize available, QSize frameBorder) {
    // Larger size first, so the first that fits is the answer. On 1366 x 768 with no border, 200 %
    // is 1200 x 760: 7600 exceeds 6912, so it fails on height. 150 % is 900 x 570: 9000 and 5700
    // stay within 12294 and 6912, so 150 is returned.
    for (const int nPercent : {200, 150}) {
        const QSize window = QSize(600, 380) * nPercent / 100 + frameBorder;
        if (window.width() * 10 <= available.width() * 9 &&
            window.height() * 10 <= available.height() * 9) {
            return nPercent;
        }
    }
    // The fallback is not measured: a desktop too small even for 100 % still gets it.
    return 100;
}

UiLanguage CProgramSettings::Language() const {
    return Value(kLanguageKey) == QLatin1String("en") ? UiLanguage::kEnglish : UiLanguage::kKorean;
}
