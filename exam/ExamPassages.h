#pragma once
// The test passages: texts of their own, never among the practice texts, listed in an index
// ("passages.txt": a file name, a TAB and the title a line, UTF-8) in the folder the program
// ships them in. A Korean passage's file begins with "ko", an English one's with "en". The
// learner gets a passage not had lately; which were had is kept in a small file of the
// learner's ("exam-recent.txt": a file name a line, the latest first).
#include <QString>
#include <optional>
#include <string>
#include <vector>

struct PassageEntry {
    std::string file;  ///< its file name in the passages' folder
    QString title;
    bool IsKorean() const { return file.rfind("ko", 0) == 0; }
};

/// The passages the index lists (lines without a TAB are left out); none when it cannot be read.
std::vector<PassageEntry> ReadPassageIndex(const QString& strFolder);

/// The passage to give next, by its index in all: one of the language's not among recent
/// (the files had lately, the latest first), drawn with nRandom (0..32767); when every one
/// was had, the one had longest ago. Nothing when the language has none.
std::optional<size_t> ChoosePassage(const std::vector<PassageEntry>& all, bool bKorean,
                                    const std::vector<std::string>& recent, int nRandom);

/// A passage's lines, code page 949, each at most nMaxBytes wide; none when it cannot be read.
std::vector<std::string> ReadPassage(const QString& strFolder, const PassageEntry& passage,
                                     size_t nMaxBytes);

/// The file of passages had lately.
class CRecentPassages {
public:
    static constexpr const char* kFileName = "exam-recent.txt";
    /// How many it keeps: more than both languages' passages, so each is had before any again.
    static constexpr size_t kKept = 50;

    explicit CRecentPassages(std::string path) : m_strPath(std::move(path)) {}
    /// The latest first; none when the file is missing or unreadable.
    std::vector<std::string> Load() const;
    /// Puts file first (once), replacing the file atomically; false when it could not be written.
    bool Add(const std::string& file) const;

private:
    std::string m_strPath;
};
