#include "class/ClassConfig.h"

#include <QSettings>
#include <QStandardPaths>

#include "class/ClassSetup.h"

QString FindClassConfig() {
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                  QStringLiteral("nrgs/class.conf"));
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
