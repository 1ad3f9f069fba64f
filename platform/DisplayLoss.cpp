/*
 * Hooks into Qt's message handling: each message first goes to the earlier handler, then one that
 * reports a lost display runs the stored callback. Later calls of OnDisplayLoss only swap the
 * callback.
 */
#include "platform/DisplayLoss.h"

#include <QtGlobal>

namespace {

QtMessageHandler g_previousHandler = nullptr;
std::function<void()> g_onLoss;

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_previousHandler) g_previousHandler(type, context, message);
    if (!g_onLoss || !IsDisplayLossMessage(message)) return;
    const std::function<void()> onLoss = std::move(g_onLoss);
    g_onLoss = nullptr;  // once, even if what it does warns again
    onLoss();
}

}  // namespace

bool IsDisplayLossMessage(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}

void OnDisplayLoss(std::function<void()> onLoss) {
    g_onLoss = std::move(onLoss);
    // Installed once only: a second installation would record HandleMessage as its own
    // predecessor, and it would call itself without end.
    static const bool bInstalled = [] {
        g_previousHandler = qInstallMessageHandler(HandleMessage);  // Qt's own when none was set
        return true;
    }();
    (void)bInstalled;
}
