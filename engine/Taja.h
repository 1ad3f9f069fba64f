#pragma once
// The typing checker: judges, once per tick, the character the user has just finished.
// It takes the field's text and the target line as they stand and what it remembered
// of the line, and returns its judgement with what to remember for the next tick.
#include <string_view>

/// What the checker remembers of a line from one tick to the next (lengths in bytes).
struct TypingState {
    int nPrevLen = 0;           ///< the text's length at the last tick that changed it
    bool bLastTwoByte = false;  ///< the newest character is a two-byte character
    bool bPrevTwoByte = false;  ///< bLastTwoByte as the previous tick ended
    int nCompared = 0;          ///< characters judged since the line began
};

/// One tick's judgement.
struct Judgement {
    TypingState next;           ///< what to remember for the next tick
    int nDiff = 0;              ///< how many bytes the text grew (negative: deleted)
    bool bMismatch = false;     ///< the judged character differs from the target
    int nMarkX = 0;             ///< on a mismatch: the ring's x offset under the character
    bool bBothTwoByte = false;  ///< on a mismatch: it and the character before are two-byte
};

class CTaja {
public:
    virtual ~CTaja() = default;

    /// Judges the character finished at this tick. typed is the field's whole text and
    /// target the whole line, both code page 949.
    Judgement Compare(const TypingState& state, std::string_view typed,
                      std::string_view target) const;
};
