// Practice texts: any bytes, as code page 949 or (with a byte order mark) as UTF-8, split
// into lines and wrapped to a field's width.
#include <cstdlib>
#include <string>

#include "engine/TextReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 1) return 0;
    const size_t nWidth = 2 + pData[0] % 64;
    std::string bytes(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    if (pData[0] & 0x80) bytes.insert(0, "\xEF\xBB\xBF");

    int nLeftOut = 0;
    for (const std::string& line : SplitPracticeLines(bytes, &nLeftOut)) {
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
        size_t nKept = 0;
        for (const std::string& piece : WrapLine(line, nWidth)) {
            if (piece.size() > nWidth) std::abort();
            nKept += piece.size();
        }
        if (nKept > line.size()) std::abort();
    }
    if (nLeftOut < 0) std::abort();
    return 0;
}
