#include "engine/TextReader.h"

#include "platform/File.h"

std::vector<std::string> SplitPracticeLines(std::string_view bytes) {
    std::vector<std::string> lines;
    if (bytes.empty()) return lines;
    std::string line;
    const size_t size = bytes.size();
    size_t i = 0, pos = 0;  // bytes consumed (skips included), and the read position
    char last = 0;
    for (;;) {
        // A read at the end of the file delivers nothing and leaves the last byte read,
        // so a CR among the last two bytes is seen again and ends an empty last line.
        if (pos < size) last = bytes[pos++];
        if (last != '\r') {
            line += last;
            if (++i < size) continue;
        }
        lines.push_back(std::move(line));
        line.clear();
        if (i >= size) break;
        ++pos;  // over the byte after the CR, whatever it is
        i += 2;
    }
    return lines;
}

PracticeText ReadPracticeText(const std::string& path) {
    PracticeText text;
    std::string bytes;
    switch (ReadWholeFile(path, bytes)) {
        case FileStatus::Missing:
            text.status = TextStatus::Missing;
            return text;
        case FileStatus::Unreadable:
            text.status = TextStatus::Unreadable;
            return text;
        case FileStatus::Ok:
            break;
    }
    if (bytes.empty()) {
        text.status = TextStatus::Empty;
        return text;
    }
    text.lines = SplitPracticeLines(bytes);
    return text;
}
