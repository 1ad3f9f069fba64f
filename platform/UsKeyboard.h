#pragma once
// Where a key sits on the keyboard, named by the character it gives on US-QWERTY, the
// layout every Korean keyboard shares. Hangul layouts are defined on these positions,
// so composing from them works whatever layout the system has and with CapsLock on.

/// The US-QWERTY character of a key: from its X key code (evdev code + 8) when it has
/// one, else (events made by tests carry none) from its Qt key. Shift chooses the
/// upper character. 0 when the key has no character there.
char UsQwertyChar(unsigned nXKeyCode, int nQtKey, bool bShift);

/// The X key code of the right Alt key.
constexpr unsigned kRightAltKeyCode = 108;
