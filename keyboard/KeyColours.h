#pragma once
// The colours of struck keys, shared by the keyboard of the key screen (a key flashing after
// a strike) and the records' heat map (its weakest and best keys), without the GUI.

/// A colour by its red, green and blue, 0..255 each.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

/// A key struck right; the best key of a heat map.
inline constexpr Rgb kRightKeyRgb{67, 160, 71};
/// A key struck wrong; the weakest key of a heat map.
inline constexpr Rgb kWrongKeyRgb{229, 57, 53};
