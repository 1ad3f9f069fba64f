#pragma once
// The input mode of the typing fields: Hangul composition or plain ASCII. One mode for
// the whole program, as an input method keeps it; the fields follow every change.
#include <QString>
#include <functional>

enum class InputMode { Hangul, Alpha };

void SetInputMode(InputMode mode);
InputMode CurrentInputMode();
/// Calls listener on every change; returns an id for RemoveInputModeListener.
int AddInputModeListener(std::function<void(InputMode)> listener);
void RemoveInputModeListener(int nId);

/// What to tell a learner whose system input method gives the first letters of a text in the
/// wrong script: Hangul where the mode is Alpha, that is an English text. Empty when nothing is
/// wrong. (Latin letters in Hangul mode are no sign: a Korean text may begin with them.)
QString WrongScriptNote(InputMode expected, const QString& arrived);
