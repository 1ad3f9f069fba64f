#pragma once
// Lines of a text file, whatever its editor wrote: CR LF, LF or a lone CR ends a line.
#include <cstddef>
#include <string_view>
#include <vector>

/// One line: its bytes run from nBegin to nEnd; the next line begins at nNext, after the
/// line end (nNext equals nEnd when the line runs to the end of the text).
struct LineSpan {
    size_t nBegin, nEnd, nNext;
};

/// The line that begins at nBegin (at or past the end: an empty line there).
LineSpan LineAt(std::string_view bytes, size_t nBegin);

/// All lines of a text. A line end ends a line, so a text that ends in one has no empty
/// line after it (as editors save files); an empty text has no line.
std::vector<std::string_view> SplitLines(std::string_view bytes);
