#pragma once
// Code page 949 conversion. Every text the program handles is code page 949 bytes:
// one byte for ASCII, two for a Hangul syllable (lead byte 0x81 or above).
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Converts to code page 949; a character it cannot hold becomes one '?' byte.
std::string ToCp949(QStringView text);
/// Converts to code page 949; nothing when a character has no code page 949 form.
std::optional<std::string> ToCp949Exactly(QStringView text);
/// Converts code page 949 bytes to Unicode; each byte that does not begin a valid
/// character becomes one U+FFFD, and the bytes after it are decoded on their own.
QString FromCp949(std::string_view bytes);

/// The bytes without a leading UTF-8 byte order mark.
std::string_view WithoutBom(std::string_view bytes);
/// Code page 949 text cut into its characters: one byte, or two from a lead byte of 0x81 on.
std::vector<std::string_view> Cp949Characters(std::string_view text);
/// Whether bytes are valid code page 949 from the first to the last.
bool IsCp949Text(std::string_view bytes);
/// Whether bytes are UTF-8 rather than code page 949: they begin with the byte order mark,
/// or hold bytes above ASCII that all form valid UTF-8 and, when they are valid code page
/// 949 too, give no more Hangul syllables read as code page 949 than read as UTF-8. (Many
/// Hangul syllables in code page 949 are valid UTF-8 too, as Latin letters with accents: 책
/// is C3 A5, å.)
bool IsUtf8Text(std::string_view bytes);
