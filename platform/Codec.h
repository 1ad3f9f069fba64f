#pragma once
// Code page 949 conversion. Every text the program handles is code page 949 bytes:
// one byte for ASCII, two for a Hangul syllable (lead byte 0x81 or above).
#include <QString>
#include <string>
#include <string_view>

/// Converts to code page 949; a character it cannot hold becomes one '?' byte.
std::string ToCp949(QStringView text);
/// Converts code page 949 bytes to Unicode; a broken byte sequence becomes U+FFFD.
QString FromCp949(std::string_view bytes);
