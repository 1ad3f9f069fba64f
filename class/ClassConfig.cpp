#include "class/ClassConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "class/ClassSetup.h"

QString FindClassConfig() {
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                  QStringLiteral("nrgs/class.conf"));
}

QString UserClassConfig() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/nrgs/class.conf");
}

bool ReadClassConfig(const QString& path, ClassConfig& config, QString* pProblem) {
    QSettings file(path, QSettings::IniFormat);
    const QString where = QString::fromUtf8(" (%1)").arg(path);
    if (file.status() != QSettings::NoError) {
        if (pProblem) *pProblem = QString::fromUtf8("반 설정 파일을 읽을 수 없습니다") + where;
        return false;
    }
    config.strClass = file.value(QStringLiteral("class")).toString().trimmed();
    if (!IsClassName(config.strClass)) {
        if (pProblem)
            *pProblem = QString::fromUtf8("반 설정 파일에 반 이름(class)이 없습니다") + where;
        return false;
    }
    config.bTeacher =
        file.value(QStringLiteral("role")).toString().trimmed() == QLatin1String("teacher");
    QString problem;
    if (!ParseConnInfo(file.value(QStringLiteral("server")).toString(), config.server, &problem)) {
        if (pProblem) *pProblem = problem + where;
        return false;
    }
    return true;
}

QString ConnInfoText(const PgParams& params) {
    QStringList words;
    for (const auto& [key, value] : params) {
        QString text = QString::fromUtf8(value);
        if (text.isEmpty() || text.contains(u' ') || text.contains(u'\'') || text.contains(u'\\')) {
            text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
            text = u'\'' + text + u'\'';
        }
        words << QString::fromUtf8(key) + u'=' + text;
    }
    return words.join(u' ');
}

bool WriteClassConfig(const QString& path, const ClassConfig& config, QString* pProblem) {
    const auto fail = [&] {
        if (pProblem) *pProblem = QString::fromUtf8("반 설정을 저장하지 못했습니다 (%1)").arg(path);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return fail();
    // One value a line, quoted as INI values are, so that ReadClassConfig reads back a name
    // with a comma or a server string with '=' and spaces as they were.
    const auto quoted = [](QString value) {
        value.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return u'"' + value + u'"';
    };
    const QString text = QStringLiteral("class=") + quoted(config.strClass) +
                         QStringLiteral("\nserver=") + quoted(ConnInfoText(config.server)) + u'\n' +
                         (config.bTeacher ? QStringLiteral("role=teacher\n") : QString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush() ||
        !file.commit())
        return fail();
    return true;
}
