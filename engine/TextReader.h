#pragma once
// Practice text files: lines of code page 949 or UTF-8 text (decided for the whole file,
// a byte order mark allowed), ended by CR LF, LF or CR. The lines come out in code page
// 949, no wider than the field they are typed in.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TextStatus { Ok, Missing, Unreadable, Empty, TooLarge, NotText };

/// A practice text is read only up to this size: anything larger is no text to type.
inline constexpr size_t kMaxTextBytes = 16 * 1024 * 1024;

struct PracticeText {
    TextStatus status = TextStatus::Ok;
    std::vector<std::string> lines;
    int nLeftOut = 0;  ///< lines left out: they hold a character with no code page 949 form
};

/// A file's lines in code page 949, in file order (a line end at the end of the file
/// starts no further line). Lines holding a character with no code page 949 form are left out and
/// counted in nLeftOut.
std::vector<std::string> SplitPracticeLines(std::string_view bytes, int* pLeftOut = nullptr);

/// Splits a code page 949 line wider than nMaxBytes at the last space that fits (the space
/// itself is dropped: it is typed as the line's end), or where there is none at the last
/// whole character that fits, until every piece fits.
std::vector<std::string> WrapLine(std::string_view line, size_t nMaxBytes);

/// Reads a practice text by file name: lines no wider than nMaxBytes. A missing,
/// unreadable, empty, too large or binary file (one holding a NUL byte) has no lines.
PracticeText ReadPracticeText(const std::string& path, size_t nMaxBytes);
