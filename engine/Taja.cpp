#include "engine/Taja.h"

#include "platform/InputMode.h"

namespace {

// Cuts with the semantics of the program's string type: a cut longer than the string
// keeps the whole string.
std::string Left(const std::string& s, int n) { return s.substr(0, static_cast<size_t>(n)); }

std::string Right(const std::string& s, int n) {
    const size_t len = static_cast<size_t>(n);
    return len >= s.size() ? s : s.substr(s.size() - len);
}

// The slice that holds the judged character: `back` bytes from the end, `width` bytes wide.
std::string Slice(const std::string& s, int back, int width) { return Left(Right(s, back), width); }

}  // namespace

void TypingState::Reset() {
    nDiff = nCurLen = nPrevLen = nMarkX = nCompared = 0;
    bLastDouble = bPrevDouble = false;
}

bool CTaja::Compare(TypingState* s) const {
    if (s->nDiff == 0) return true;
    if (s->nDiff != 1 && s->nDiff != 2) {
        // A deletion, or growth by three bytes or more: nothing is judged.
        s->nPrevLen = s->nCurLen;
        return true;
    }
    const bool bTwo = s->nDiff == 2;
    if (bTwo && s->nPrevLen == 0) {
        // The first character is two-byte and still being composed.
        s->bLastDouble = true;
        s->nPrevLen = s->nCurLen;
        return true;
    }
    // Where the judged character lies, counted from the end of the text.
    int nBack = 1, nWidth = 1;
    if (s->nPrevLen > 0 && s->bLastDouble) {
        nBack = bTwo ? 4 : 3;
        nWidth = 2;
    } else if (s->nPrevLen > 0 && bTwo) {
        nBack = 3;
    }
    s->strTyped = Slice(s->strTyped, nBack, nWidth);
    s->strTarget = Slice(Left(s->strTarget, s->nCurLen), nBack, nWidth);
    s->nCompared += 1;
    s->bLastDouble = bTwo;
    s->nPrevLen = s->nCurLen;
    return s->strTyped == s->strTarget;
}

void CTaja::SetHangulMode() const { SetInputMode(InputMode::Hangul); }

void CTaja::SetAlphaMode() const { SetInputMode(InputMode::Alpha); }

bool ApplyMarkOffset(TypingState& s) {
    const int n = s.nMarkX;
    if (!s.bLastDouble) {
        s.nMarkX = s.bPrevDouble ? 8 * n - 19 : 8 * n - 6;
        return false;
    }
    s.nMarkX = s.bPrevDouble ? 8 * (n - 2) - 11 : 8 * (n - 2) - 6;
    return s.bPrevDouble;
}
