#pragma once
// Draws the keyboard of the key-position screen: every key in its finger's colour, faint,
// with the layout's legends; the next key (and its Shift) lit in full; a struck key
// flashing green or red.
#include <QColor>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "keyboard/KeyColours.h"

class CKeyLayout;
class QPainter;
enum class Finger;

struct KeyboardLook {
    char next = 0;   ///< the key to strike next; 0 for none
    char flash = 0;  ///< the key just struck; 0 for none
    bool bFlashRight = false;
    char spot = 0;  ///< a key ringed for the learner to find (the drill's new key); 0 for none
};

// The key screen's colours, which the records' heat map shares.
/// The key-position screen's ground, behind the keyboard too.
inline const QColor kScreenBackground(14, 20, 38);
/// The cap of a key that types nothing in the drill, and of a heat map's key without figures.
inline const QColor kOtherCap(30, 36, 50);
/// Text on the dark ground, and dimmer text beside it.
inline const QColor kInk(235, 240, 250), kDimInk(150, 165, 190);
/// A button, and a button that is lit (the stage and language chosen).
inline const QColor kButton(44, 56, 84), kButtonOn(255, 214, 90);
/// A key flashing after a right strike, and after a wrong one.
inline const QColor kRightKey(kRightKeyRgb.r, kRightKeyRgb.g, kRightKeyRgb.b);
inline const QColor kWrongKey(kWrongKeyRgb.r, kWrongKeyRgb.g, kWrongKeyRgb.b);

/// A final consonant's legend on the dark ground and on the white drill line.
inline const QColor kFinalInk(130, 205, 255), kFinalOnWhite(21, 101, 192);

QColor FingerColour(Finger finger);
/// Draws a key's legend as the learner reads it alone, in the pen's colour: a final
/// consonant underlined (its colour is the caller's), a backslash as a real backslash in
/// English and as ₩, as Korean keyboards print it, in Hangul.
void DrawKeyText(QPainter& dc, const QRect& rc, int nFlags, const CKeyLayout& layout, char key);
/// Draws the part of the keyboard inside clip.
void DrawKeyboard(QPainter& dc, const CKeyLayout& layout, const KeyboardLook& look,
                  const QRect& clip);
/// What lights up for the key: its cap, and the Shift key when it needs one.
QRect KeyArea(char key);

/// A key of a heat map: its colour and the figure written on it.
struct KeyHeat {
    QColor fill;
    QString strFigure;
};
/// The heat of a character key (by its character without Shift); nullopt for none.
using KeyHeatOf = std::function<std::optional<KeyHeat>(char plainKey)>;
/// Draws the whole keyboard as a heat map: each key with figures in its colour with its
/// figure under the legend, keys without figures plain and dim.
void DrawHeatKeyboard(QPainter& dc, const CKeyLayout& layout, const KeyHeatOf& heatOf);
