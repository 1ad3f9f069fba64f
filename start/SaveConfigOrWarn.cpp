/*
 * Saves the configuration and, when that fails, shows the file's name with SaveConfig's reason
 * before returning false.
 */
#include "start/SaveConfigOrWarn.h"

#include <QString>

#include "platform/MessageBox.h"
#include "start/Config.h"

bool SaveConfigOrWarn() {
    std::string reason;
    if (SaveConfig(&reason)) return true;
    ShowMessageBox(QString::fromUtf8("설정 파일 %1를 저장하지 못했습니다: %2")
                       .arg(QString::fromUtf8(kConfigFileName), QString::fromStdString(reason)));
    return false;
}
