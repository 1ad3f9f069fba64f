#include "records/db/WaitingJournal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Fd.h"
#include "platform/File.h"
#include "platform/FileLock.h"
#include "records/db/RecordsDb.h"
#include "records/db/WaitingFile.h"
#include "records/db/WaitingLines.h"

namespace {

constexpr int kLockWaitMs = 10000;
// Another copy writes for a moment at a time; one that holds the file longer is left to it,
// and the lines wait for the next start.
constexpr int kBusyRetryMs = 50;
constexpr int kBusyWaitMs = 30000;
// A record's line is far shorter; a longer one is no record.
constexpr int64_t kMaxLineBytes = 1 << 20;
constexpr int64_t kCopyBytes = 1 << 20;

struct Span {
    int64_t nBegin, nEnd;  ///< the line's bytes, its line end excluded
    int64_t nNext;         ///< where the next line begins
};

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Reads the lines of [0, nEnd) of an open file one after another, a buffer at a time; a line
// too long to be a record comes as a span without its bytes.
class CLineReader {
public:
    CLineReader(int nFd, int64_t nEnd) : m_nFd(nFd), m_nEnd(nEnd) {}

    /// The next line, its bytes valid until the next call; false at the end or on a read
    /// error (Failed() tells which).
    bool Next(Span& span, std::string_view& bytes, bool& bTooLong) {
        if (m_nBufferStart + static_cast<int64_t>(m_nLine) >= m_nEnd) return false;
        span.nBegin = m_nBufferStart + static_cast<int64_t>(m_nLine);
        bool bSkipped = false;
        for (;;) {
            const size_t nAt = m_buffer.find('\n', m_nScan);
            if (nAt != std::string::npos)
                return Give(span, bytes, bTooLong, bSkipped, nAt, nAt + 1);
            m_nScan = m_buffer.size();
            if (m_nBufferStart + static_cast<int64_t>(m_buffer.size()) >= m_nEnd)
                return Give(span, bytes, bTooLong, bSkipped, m_buffer.size(), m_buffer.size());
            if (static_cast<int64_t>(m_buffer.size() - m_nLine) > kMaxLineBytes) {
                // Only the span of a line this long is told: its bytes need not be held.
                m_nBufferStart += static_cast<int64_t>(m_buffer.size());
                m_buffer.clear();
                m_nLine = m_nScan = 0;
                bSkipped = true;
            }
            if (!Fill()) return false;
        }
    }
    bool Failed() const { return m_bFailed; }

private:
    bool Give(Span& span, std::string_view& bytes, bool& bTooLong, bool bSkipped, size_t nEnd,
              size_t nNext) {
        span.nEnd = m_nBufferStart + static_cast<int64_t>(nEnd);
        span.nNext = m_nBufferStart + static_cast<int64_t>(nNext);
        bTooLong = bSkipped || static_cast<int64_t>(nEnd - m_nLine) > kMaxLineBytes;
        bytes = bTooLong ? std::string_view()
                         : std::string_view(m_buffer).substr(m_nLine, nEnd - m_nLine);
        m_nLine = m_nScan = nNext;
        return true;
    }
    bool Fill() {
        m_buffer.erase(0, m_nLine);  // the lines given out already
        m_nBufferStart += static_cast<int64_t>(m_nLine);
        m_nScan -= m_nLine;
        m_nLine = 0;
        const int64_t nAt = m_nBufferStart + static_cast<int64_t>(m_buffer.size());
        const auto nWant = static_cast<size_t>(std::min<int64_t>(kCopyBytes, m_nEnd - nAt));
        const size_t nOld = m_buffer.size();
        m_buffer.resize(nOld + nWant);
        ssize_t nRead = -1;
        do {
            nRead = pread(m_nFd, m_buffer.data() + nOld, nWant, nAt);
        } while (nRead < 0 && errno == EINTR);
        m_buffer.resize(nOld + static_cast<size_t>(std::max<ssize_t>(nRead, 0)));
        m_bFailed = nRead <= 0;
        return !m_bFailed;
    }

    int m_nFd;
    int64_t m_nEnd;
    int64_t m_nBufferStart = 0;  ///< where in the file m_buffer begins
    std::string m_buffer;
    size_t m_nLine = 0;  ///< where in m_buffer the next line begins
    size_t m_nScan = 0;  ///< m_buffer is searched for a line end from here on
    bool m_bFailed = false;
};

bool CopyRange(int nFrom, int64_t nBegin, int64_t nEnd, int nTo) {
    std::string buffer;
    for (int64_t nAt = nBegin; nAt < nEnd;) {
        buffer.resize(static_cast<size_t>(std::min(kCopyBytes, nEnd - nAt)));
        const ssize_t nRead = pread(nFrom, buffer.data(), buffer.size(), nAt);
        if (nRead < 0 && errno == EINTR) continue;
        if (nRead <= 0) return false;
        for (ssize_t nDone = 0; nDone < nRead;) {
            const ssize_t n = write(nTo, buffer.data() + nDone, static_cast<size_t>(nRead - nDone));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            nDone += n;
        }
        nAt += nRead;
    }
    return true;
}

// Takes the file as TakeWaitingFile says, holding what it learns on the way.
class CTaker {
public:
    CTaker(const QString& waitingPath, const QString& dbPath, const TakeOptions& options)
        : m_strWaiting(waitingPath.toStdString()),
          m_strLock(WaitingLockPath(waitingPath).toStdString()),
          m_strSide(UnreadableWaitingPath(waitingPath).toStdString()),
          m_db(dbPath),
          m_options(options) {
        m_db.SetFollower(options.follower);
    }

    WaitingTaken Run() {
        CFileLock take(m_strLock, kWaitingTakeSlot);
        if (!take.TryLock()) {
            m_result.bOtherCopy = true;
            return m_result;
        }
        // Lines added after this moment are another copy's, added while this one takes.
        int64_t nEnd = 0;
        {
            CFileLock file(m_strLock, kWaitingFileSlot);
            if (!file.Lock(kLockWaitMs)) return m_result;
            m_fd = std::make_unique<CFd>(OpenRegularFile(m_strWaiting, O_RDONLY));
            struct stat info {};
            if (!m_fd->IsOpen() || fstat(m_fd->Get(), &info) != 0) {
                m_result.bWhole = errno == ENOENT;
                return m_result;
            }
            nEnd = info.st_size;
        }
        CLineReader reader(m_fd->Get(), nEnd);
        bool bMore = true;
        while (bMore && m_nTakenTo < nEnd && !(m_options.stop && m_options.stop())) {
            if (m_options.pause) m_options.pause();
            bMore = TakeChunk(reader);
            if (m_options.progress) m_options.progress(m_nTakenTo, nEnd);
        }
        m_result.bWhole = m_nTakenTo >= nEnd && m_kept.empty();
        m_result.strMovedTo = m_db.MovedAsideTo();
        if (m_nTakenTo > 0 || nEnd == 0) Rewrite();  // an empty file goes too
        return m_result;
    }

private:
    // The lines of one chunk: their records written, lines that are no records set aside.
    bool TakeChunk(CLineReader& reader) {
        RecordBatch batch;
        std::vector<Span> aside, old;
        Span span{};
        std::string_view line;
        bool bTooLong = false;
        int64_t nChunkEnd = m_nTakenTo;
        while (nChunkEnd - m_nTakenTo < m_options.nChunkBytes &&
               reader.Next(span, line, bTooLong)) {
            nChunkEnd = span.nNext;
            if (!bTooLong && IsBlank(line)) continue;
            bool bOld = false;
            const auto oldId = [&] {
                bOld = true;
                return OldLineId(line, m_oldSeen[std::string(line)]++);
            };
            if (bTooLong || !ReadWaitingLine(line, batch, oldId))
                aside.push_back(span);
            else if (bOld)
                old.push_back(span);
        }
        if (reader.Failed() || nChunkEnd == m_nTakenTo || !Write(batch)) return false;
        SetAside(aside);
        m_old.insert(m_old.end(), old.begin(), old.end());
        m_nTakenTo = nChunkEnd;
        return true;
    }

    // Writes a chunk's records, waiting a while for another copy that holds the file.
    bool Write(const RecordBatch& batch) {
        if (batch.IsEmpty()) return true;
        size_t nWritten = 0;
        DbStatus status = m_db.AppendOnce(batch, &nWritten);
        for (int nWaited = 0; status == DbStatus::kBusy && nWaited < kBusyWaitMs &&
                              !(m_options.stop && m_options.stop());
             nWaited += kBusyRetryMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kBusyRetryMs));
            status = m_db.AppendOnce(batch, &nWritten);
        }
        if (status != DbStatus::kOk) return false;
        m_result.nWritten += nWritten;
        return true;
    }

    // Adds the lines to the side file, byte for byte, each with its line end; what cannot be
    // added there stays in the waiting file.
    void SetAside(const std::vector<Span>& lines) {
        if (lines.empty()) return;
        const CFd side(OpenRegularFile(m_strSide, O_WRONLY | O_APPEND | O_CREAT));
        bool bOk = side.IsOpen();
        for (const Span& line : lines) {
            bOk = bOk && CopyRange(m_fd->Get(), line.nBegin, line.nEnd, side.Get()) &&
                  write(side.Get(), "\n", 1) == 1;
        }
        if (bOk && fsync(side.Get()) == 0) {
            m_result.nSetAside += static_cast<int>(lines.size());
        } else {
            m_kept.insert(m_kept.end(), lines.begin(), lines.end());
        }
    }

    // Rewrites the file without the lines taken, under its lock: what it holds beyond them,
    // lines added meanwhile included, stays. Lines of an earlier version are numbered by the
    // equal lines before them, so they go only all together, once the file is taken whole.
    void Rewrite() {
        if (!m_result.bWhole) m_kept.insert(m_kept.end(), m_old.begin(), m_old.end());
        std::sort(m_kept.begin(), m_kept.end(),
                  [](const Span& a, const Span& b) { return a.nBegin < b.nBegin; });
        CFileLock file(m_strLock, kWaitingFileSlot);
        struct stat info {};
        if (!file.Lock(kLockWaitMs) || fstat(m_fd->Get(), &info) != 0) return;
        const int64_t nNow = info.st_size;
        if (m_kept.empty() && nNow <= m_nTakenTo) {
            unlink(m_strWaiting.c_str());
            return;
        }
        ReplaceFileBy(m_strWaiting, [&](int nOut) {
            for (const Span& line : m_kept) {
                if (!CopyRange(m_fd->Get(), line.nBegin, line.nEnd, nOut) ||
                    write(nOut, "\n", 1) != 1)
                    return false;
            }
            return CopyRange(m_fd->Get(), m_nTakenTo, nNow, nOut);
        });
    }

    std::string m_strWaiting, m_strLock, m_strSide;
    CRecordsDb m_db;
    const TakeOptions& m_options;
    std::unique_ptr<CFd> m_fd;
    int64_t m_nTakenTo = 0;    ///< the lines before this are taken (or kept in m_kept)
    std::vector<Span> m_kept;  ///< lines before m_nTakenTo that stay in the file
    std::vector<Span> m_old;   ///< lines of an earlier version taken
    std::unordered_map<std::string, int> m_oldSeen;  ///< equal lines of an earlier version seen
    WaitingTaken m_result;
};

}  // namespace

WaitingTaken TakeWaitingFile(const QString& waitingPath, const QString& dbPath,
                             const TakeOptions& options) {
    return CTaker(waitingPath, dbPath, options).Run();
}
