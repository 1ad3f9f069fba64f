/*
 * Reads the list of passages, picks the next one and keeps the learner's record of those had
 * lately. The index gives entries, the choice weighs them against a list of recent file names, and
 * the chosen entry is then read as lines cut to the row's width. The recent list is ordered latest
 * first, and the choice depends on that order.
 */
#include "exam/ExamPassages.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>

#include "engine/TextReader.h"
#include "platform/File.h"

namespace {

constexpr size_t kMaxIndexBytes = 64 * 1024;

std::string PathIn(const QString& strFolder, const std::string& file) {
    return QFile::encodeName(QDir(strFolder).filePath(QString::fromStdString(file))).toStdString();
}

// Trimming removes the carriage return of Windows line ends, and blank lines vanish. It also takes
// a TAB at either end, so an index line with an empty title has no TAB left and is skipped.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines.push_back(trimmed.toStdString());
    }
    return lines;
}

}  // namespace

std::vector<PassageEntry> ReadPassageIndex(const QString& strFolder) {
    std::string bytes;
    if (ReadWholeFile(PathIn(strFolder, "passages.txt"), bytes, kMaxIndexBytes) != FileStatus::Ok)
        return {};
    std::vector<PassageEntry> passages;
    for (const std::string& line : Lines(bytes)) {
        const size_t nTab = line.find('\t');
        if (nTab == std::string::npos || nTab == 0) continue;
        passages.push_back({line.substr(0, nTab), QString::fromStdString(line.substr(nTab + 1))});
    }
    return passages;
}

std::optional<size_t> ChoosePassage(const std::vector<PassageEntry>& all, bool bKorean,
                                    const std::vector<std::string>& recent, int nRandom) {
    std::vector<size_t> fresh;
    std::optional<size_t> oldest;
    size_t nOldestAt = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].IsKorean() != bKorean) continue;
        const auto at = std::find(recent.begin(), recent.end(), all[i].file);
        // A position further back in recent means longer ago: with three passages at 0, 1 and 2,
        // the one at 2 is kept as oldest.
        if (at == recent.end()) {
            fresh.push_back(i);
        } else if (!oldest || size_t(at - recent.begin()) > nOldestAt) {
            oldest = i;
            nOldestAt = size_t(at - recent.begin());
        }
    }
    if (fresh.empty()) return oldest;
    // The modulo brings the number into range: 7 with three fresh passages takes the second.
    return fresh[static_cast<size_t>(nRandom) % fresh.size()];
}

std::vector<std::string> ReadPassage(const QString& strFolder, const PassageEntry& passage,
                                     size_t nMaxBytes) {
    return ReadPracticeText(PathIn(strFolder, passage.file), nMaxBytes).lines;
}

std::vector<std::string> CRecentPassages::Load() const {
    std::string bytes;
    if (ReadWholeFile(m_strPath, bytes) != FileStatus::Ok) return {};
    return Lines(bytes);
}

bool CRecentPassages::Add(const std::string& file) const {
    std::vector<std::string> files = Load();
    // Removed before it is put in front, so a repeated passage moves up instead of standing twice.
    files.erase(std::remove(files.begin(), files.end(), file), files.end());
    files.insert(files.begin(), file);
    // The names cut off are those at the end, had longest ago.
    if (files.size() > kKept) files.resize(kKept);
    std::string bytes;
    for (const std::string& one : files) bytes += one + '\n';
    return ReplaceFile(m_strPath, bytes);
}
