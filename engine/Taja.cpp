#include "engine/Taja.h"

namespace {

// Cuts with the semantics of the program's string type: a cut longer than the string
// keeps the whole string.
std::string_view Left(std::string_view s, size_t n) { return s.substr(0, n); }

std::string_view Right(std::string_view s, size_t n) {
    return n >= s.size() ? s : s.substr(s.size() - n);
}

// The slice that holds the judged character: `back` bytes from the end, `width` bytes wide.
std::string_view Slice(std::string_view s, size_t back, size_t width) {
    return Left(Right(s, back), width);
}

// The ring's offset, at 8 pixels per byte, under the middle of the judged character; n is
// the text's length, bLast and bPrev the widths of the newest character and the one before.
int MarkOffset(int n, bool bLast, bool bPrev) {
    if (!bLast) return bPrev ? 8 * n - 19 : 8 * n - 6;
    return bPrev ? 8 * (n - 2) - 11 : 8 * (n - 2) - 6;
}

}  // namespace

Judgement CTaja::Compare(const TypingState& state, std::string_view typed,
                         std::string_view target) const {
    const int nCurLen = static_cast<int>(typed.size());
    Judgement j{state, nCurLen - state.nPrevLen};
    if (j.nDiff == 0) return j;
    j.next.nPrevLen = nCurLen;
    // A deletion, or growth by three bytes or more: nothing is judged.
    if (j.nDiff != 1 && j.nDiff != 2) return j;
    const bool bTwo = j.nDiff == 2;
    j.next.bLastTwoByte = bTwo;
    // The first character is two-byte and still being composed.
    if (bTwo && state.nPrevLen == 0) return j;
    // Where the judged character lies, counted from the end of the text.
    size_t nBack = 1, nWidth = 1;
    if (state.nPrevLen > 0 && state.bLastTwoByte) {
        nBack = bTwo ? 4 : 3;
        nWidth = 2;
    } else if (state.nPrevLen > 0 && bTwo) {
        nBack = 3;
    }
    ++j.next.nCompared;
    j.bMismatch = Slice(typed, nBack, nWidth) != Slice(Left(target, typed.size()), nBack, nWidth);
    if (j.bMismatch) {
        j.nMarkX = MarkOffset(nCurLen, bTwo, state.bPrevTwoByte);
        j.bBothTwoByte = bTwo && state.bPrevTwoByte;
    }
    return j;
}
