#include "engine/TextReader.h"

#include <QString>
#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/Codec.h"
#include "platform/File.h"
#include "platform/TextLines.h"

namespace {

// The most bytes of whole characters at the start of a code page 949 line that fit in
// nMaxBytes; at least one character.
size_t WholeCharacters(std::string_view line, size_t nMaxBytes) {
    size_t nPos = 0;
    while (nPos < line.size()) {
        const bool bDouble =
            static_cast<unsigned char>(line[nPos]) >= 0x81 && nPos + 1 < line.size();
        const size_t nNext = nPos + (bDouble ? 2 : 1);
        if (nNext > nMaxBytes && nPos > 0) break;
        nPos = nNext;
    }
    return nPos;
}

TextStatus StatusOf(FileStatus status) {
    switch (status) {
        case FileStatus::Missing:
            return TextStatus::Missing;
        case FileStatus::Unreadable:
            return TextStatus::Unreadable;
        case FileStatus::TooLarge:
            return TextStatus::TooLarge;
        case FileStatus::Ok:
            break;
    }
    return TextStatus::Ok;
}

}  // namespace

std::vector<std::string> SplitPracticeLines(std::string_view bytes, int* pLeftOut) {
    const bool bUtf8 = IsUtf8Text(bytes);
    std::vector<std::string> lines;
    int nLeftOut = 0;
    for (std::string_view line : SplitLines(WithoutBom(bytes))) {
        if (!bUtf8) {
            lines.emplace_back(line);
        } else if (std::optional<std::string> cp949 = ToCp949Exactly(QString::fromUtf8(line))) {
            lines.push_back(std::move(*cp949));
        } else {
            ++nLeftOut;
        }
    }
    if (pLeftOut) *pLeftOut = nLeftOut;
    return lines;
}

std::vector<std::string> WrapLine(std::string_view line, size_t nMaxBytes) {
    std::vector<std::string> pieces;
    while (line.size() > nMaxBytes) {
        const size_t nSpace = line.rfind(' ', nMaxBytes);
        if (nSpace != std::string_view::npos && nSpace > 0) {
            pieces.emplace_back(line.substr(0, nSpace));
            line.remove_prefix(nSpace + 1);
            if (line.empty()) return pieces;  // the space ended the line
        } else {
            const size_t nCut = WholeCharacters(line, nMaxBytes);
            pieces.emplace_back(line.substr(0, nCut));
            line.remove_prefix(nCut);
        }
    }
    pieces.emplace_back(line);
    return pieces;
}

PracticeText ReadPracticeText(const std::string& path, size_t nMaxBytes) {
    PracticeText text;
    std::string bytes;
    text.status = StatusOf(ReadWholeFile(path, bytes, kMaxTextBytes));
    if (text.status != TextStatus::Ok) return text;
    if (bytes.find('\0') != std::string::npos) {
        text.status = TextStatus::NotText;
        return text;
    }
    for (const std::string& line : SplitPracticeLines(bytes, &text.nLeftOut)) {
        std::vector<std::string> pieces = WrapLine(line, nMaxBytes);
        std::move(pieces.begin(), pieces.end(), std::back_inserter(text.lines));
    }
    if (text.lines.empty()) text.status = TextStatus::Empty;
    return text;
}
