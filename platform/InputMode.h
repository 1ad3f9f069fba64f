#pragma once
// The input mode of the typing fields: Hangul composition or plain ASCII. One mode for
// the whole program, as an input method keeps it; the fields follow every change.
#include <functional>

enum class InputMode { Hangul, Alpha };

void SetInputMode(InputMode mode);
InputMode CurrentInputMode();
/// Calls listener on every change; returns an id for RemoveInputModeListener.
int AddInputModeListener(std::function<void(InputMode)> listener);
void RemoveInputModeListener(int nId);
