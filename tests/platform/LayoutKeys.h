#pragma once
// The keys a typist presses to type a text on a Hangul layout, worked out from the text:
// each syllable split into its jamo, each jamo looked up on the layout.
#include <QString>
#include <string>

/// A key script (see KeyScript.h) typing text on keyboard "2" or "3f", starting in Hangul
/// mode; {HAN} switches mode where the text changes between Hangul and Latin letters.
std::string KeysToType(const QString& text, const std::string& keyboard);
