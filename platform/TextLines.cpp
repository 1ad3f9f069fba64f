/*
 * Cuts text into lines without copying: the views point into the caller's bytes, which must
 * outlive them.
 */
#include "platform/TextLines.h"

LineSpan LineAt(std::string_view bytes, size_t nBegin) {
    if (nBegin >= bytes.size()) return {bytes.size(), bytes.size(), bytes.size()};
    const size_t nEnd = bytes.find_first_of("\r\n", nBegin);
    if (nEnd == std::string_view::npos) return {nBegin, bytes.size(), bytes.size()};
    const bool bCrLf = bytes[nEnd] == '\r' && nEnd + 1 < bytes.size() && bytes[nEnd + 1] == '\n';
    // In "a\r\nb" the lines are {0, 1, 3} and {3, 4, 4}.
    return {nBegin, nEnd, nEnd + (bCrLf ? 2 : 1)};
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (size_t nPos = 0; nPos < bytes.size();) {
        const LineSpan line = LineAt(bytes, nPos);
        lines.push_back(bytes.substr(line.nBegin, line.nEnd - line.nBegin));
        // nNext is past nPos, so the loop ends.
        nPos = line.nNext;
    }
    return lines;
}
