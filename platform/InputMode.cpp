/*
 * Keeps the one input mode and the listeners to it, by id. SetInputMode stores the mode before
 * calling them, so CurrentInputMode already answers with the new one inside a listener.
 */
#include "platform/InputMode.h"

#include <algorithm>
#include <map>

namespace {
InputMode g_mode = InputMode::Hangul;
std::map<int, std::function<void(InputMode)>> g_listeners;
// Starts at 1, so 0 names no listener.
int g_nNextListener = 1;
}  // namespace

void SetInputMode(InputMode mode) {
    g_mode = mode;
    const auto listeners = g_listeners;  // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener(mode);
}

InputMode CurrentInputMode() { return g_mode; }

QString WrongScriptNote(InputMode expected, const QString& arrived) {
    // One Hangul character anywhere is enough: "aㅎ" brings the note in Alpha mode.
    const bool bHangul = std::any_of(arrived.begin(), arrived.end(),
                                     [](QChar ch) { return ch.script() == QChar::Script_Hangul; });
    if (expected != InputMode::Alpha || !bHangul) return {};
    return QString::fromUtf8("영문 글입니다: 입력기를 영문으로 바꾸세요.");
}

int AddInputModeListener(std::function<void(InputMode)> listener) {
    g_listeners.emplace(g_nNextListener, std::move(listener));
    return g_nNextListener++;
}

void RemoveInputModeListener(int nId) { g_listeners.erase(nId); }
