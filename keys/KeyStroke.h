#pragma once
// One struck key of key-position practice, as the per-key figures are kept from it.
#include <cstdint>

struct KeyStroke {
    char expected = 0;          ///< the key the drill asked for (US-QWERTY character)
    char struck = 0;            ///< the key pressed; equal to expected when right
    int64_t nSincePrevMs = -1;  ///< since the previous key press; -1 for the first of a run
};

/// Where every struck key goes (the drill learns from it; the records keep it).
class IKeyStrokeSink {
public:
    virtual ~IKeyStrokeSink() = default;
    virtual void OnKeyStroke(const KeyStroke& stroke) = 0;
};
