#pragma once
// Practice text files: code page 949 lines separated by CR LF.
#include <string>
#include <string_view>
#include <vector>

enum class TextStatus { Ok, Missing, Unreadable, Empty };

struct PracticeText {
    TextStatus status = TextStatus::Ok;
    std::vector<std::string> lines;
};

/// Splits a file's bytes into lines: a CR ends a line and the byte after it is skipped,
/// whatever it is; a file ending in CR LF (or a lone CR) has an empty last line.
std::vector<std::string> SplitPracticeLines(std::string_view bytes);

/// Reads a practice text by file name; a missing, unreadable or empty file has no lines.
PracticeText ReadPracticeText(const std::string& path);
