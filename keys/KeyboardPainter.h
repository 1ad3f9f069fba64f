#pragma once
// Draws the keyboard of the key-position screen: every key in its finger's colour, faint,
// with the layout's legends; the next key (and its Shift) lit in full; a struck key
// flashing green or red.
#include <QColor>
#include <QRect>

class CKeyLayout;
class QPainter;
enum class Finger;

struct KeyboardLook {
    char next = 0;   ///< the key to strike next; 0 for none
    char flash = 0;  ///< the key just struck; 0 for none
    bool bFlashRight = false;
};

/// The key-position screen's ground, behind the keyboard too.
inline const QColor kScreenBackground(14, 20, 38);

QColor FingerColour(Finger finger);
/// Draws the part of the keyboard inside clip.
void DrawKeyboard(QPainter& dc, const CKeyLayout& layout, const KeyboardLook& look,
                  const QRect& clip);
/// What lights up for the key: its cap, and the Shift key when it needs one.
QRect KeyArea(char key);
