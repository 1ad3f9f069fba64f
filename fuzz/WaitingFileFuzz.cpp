// Any bytes as the waiting file: taken into the records file, and taken again as if the
// program had died before it removed the lines it took (once whole, once stopped after a
// chunk). Nothing may crash, and the records file must end as taking the file once left it:
// no record written twice, none lost.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "records/db/RecordsDb.h"
#include "records/db/WaitingFile.h"
#include "records/db/WaitingJournal.h"

namespace {

QTemporaryDir* g_pDir = nullptr;
QString g_strEmptyDb;  ///< a records file brought up to date once, copied for every run

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every sum a line can add to, read from the records file.
std::vector<qint64> Totals(const QString& dbPath) {
    CRecordsDb db(dbPath);
    if (db.Open() != DbStatus::kOk) std::abort();
    std::vector<qint64> totals;
    QSqlQuery query(db.Database());
    for (const char* sql : {"SELECT COUNT(*), TOTAL(speed), TOTAL(errors) FROM record",
                            "SELECT TOTAL(strikes), TOTAL(wrong), TOTAL(timed_ms) FROM key_day",
                            "SELECT TOTAL(count), TOTAL(strokes), TOTAL(missed) FROM word_total",
                            "SELECT COUNT(*), TOTAL(speed), TOTAL(words) FROM word_run",
                            "SELECT COUNT(*), TOTAL(score), TOTAL(level) FROM game_score",
                            "SELECT TOTAL(count), TOTAL(speed_sum), TOTAL(ticks) FROM day_total"}) {
        if (!query.exec(QString::fromUtf8(sql)) || !query.next()) std::abort();
        for (int n = 0; n < 3; ++n) totals.push_back(query.value(n).toLongLong());
    }
    return totals;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv) {
    static QCoreApplication app(*pArgc, *pArgv);
    const QString shm = QStringLiteral("/dev/shm");
    g_pDir = new QTemporaryDir((QFileInfo(shm).isDir() ? shm : QDir::tempPath()) +
                               QStringLiteral("/nrgs-waiting-fuzz-XXXXXX"));
    g_strEmptyDb = g_pDir->filePath(QStringLiteral("empty.db"));
    CRecordsDb db(g_strEmptyDb);
    if (db.Open() != DbStatus::kOk) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 1) return 0;
    QDir dir(g_pDir->path());
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name != QStringLiteral("empty.db")) dir.remove(name);
    }
    const QByteArray bytes(reinterpret_cast<const char*>(pData + 1), qsizetype(nSize - 1));
    const QString waiting = dir.filePath(QStringLiteral("records-waiting.txt"));

    // Taken whole, once.
    const QString once = dir.filePath(QStringLiteral("once.db"));
    const QString twice = dir.filePath(QStringLiteral("twice.db"));
    if (!QFile::copy(g_strEmptyDb, once) || !QFile::copy(g_strEmptyDb, twice)) std::abort();
    if (!WriteFile(waiting, bytes)) return 0;
    const WaitingTaken whole = TakeWaitingFile(waiting, once);
    if (!whole.bWhole || QFile::exists(waiting)) std::abort();

    // Taken in chunks, stopped after the first, the file then found again as it was.
    if (!WriteFile(waiting, bytes)) return 0;
    TakeOptions options;
    options.nChunkBytes = 1 + pData[0] % 64;
    bool bChunkDone = false;
    options.progress = [&](int64_t, int64_t) { bChunkDone = true; };
    options.stop = [&] { return bChunkDone; };
    TakeWaitingFile(waiting, twice, options);
    if (!WriteFile(waiting, bytes)) return 0;
    options.stop = nullptr;
    if (!TakeWaitingFile(waiting, twice, options).bWhole) std::abort();
    if (Totals(once) != Totals(twice)) std::abort();
    return 0;
}
