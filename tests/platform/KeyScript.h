#pragma once
// Key scripts for tests: one character per key, as on a US keyboard (upper case letters
// and the upper characters of the digit and punctuation keys with Shift), and named keys
// in braces: {BS} {CR} {TAB} {HAN} (the 한/영 key) {S-SPC} {ALTGR} {RALT} {LALT} {LEFT}
// {HOME} {C-c} {C-v} {C-x} {C-z} {S-DEL} {C-INS} {S-INS} {A-BS}. {CAPS} turns CapsLock on
// or off for the letters after it; {KO} and {EN} set the input mode without a key.
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

/// Presses and releases each key of the script in the widget; after each key calls afterKey.
void PressKeys(QWidget& widget, std::string_view script,
               const std::function<void()>& afterKey = {});

/// Presses one key as the X server sends it: with its X key code.
void PressNativeKey(QWidget& widget, int nQtKey, unsigned nXKeyCode, bool bShift,
                    const QString& text);
