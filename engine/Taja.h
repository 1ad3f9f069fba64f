#pragma once
// The typing checker: judges, once per tick, the character the user has just finished.
#include <string>

class QPainter;

/// The checker's record for one practice screen (lengths and positions are bytes).
struct TypingState {
    int nDiff = 0;             ///< nCurLen - nPrevLen for this tick
    int nCurLen = 0;           ///< byte length of the field's text at this tick
    int nPrevLen = 0;          ///< length at the last tick that Compare took into account
    std::string strTyped;      ///< the field's text; Compare leaves the slice it compared
    std::string strTarget;     ///< the target line; Compare leaves the slice it compared
    bool bLastDouble = false;  ///< the newest character is a two-byte character
    bool bPrevDouble = false;  ///< bLastDouble as the previous tick ended
    int nMarkX = 0;            ///< horizontal pixel offset of an error mark
    int nMarkY = 0;            ///< vertical pixel offset of an error mark (long practice rows)
    int nCompared = 0;         ///< characters judged since the line began

    /// The state of a new line; nMarkY belongs to the screen and is kept.
    void Reset();
};

class CTaja {
public:
    virtual ~CTaja() = default;

    /// Judges the character finished at this tick; false when it differs from the target.
    bool Compare(TypingState* pState) const;
    /// Draws the 5 x 5 error ring with its top-left corner at (x, y).
    void DrawMark(QPainter& dc, int x, int y) const;
    /// Switches the typing fields to Hangul composition.
    void SetHangulMode() const;
    /// Switches the typing fields to plain ASCII input.
    void SetAlphaMode() const;
};

/// Converts nMarkX (holding nCurLen) after a mismatch so the ring sits under the middle
/// of the judged character, at 8 pixels per byte. Returns true when the judged character
/// and the one before were both two-byte characters (the pending deletion is then cleared).
bool ApplyMarkOffset(TypingState& state);
