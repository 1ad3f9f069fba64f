// Any bytes as records.db: opened (and brought up to date), read as the records screen reads
// it, exported, and written to. Nothing may crash, and a file moved aside as damaged when it
// is opened must be byte for byte the file it was.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "records/db/Csv.h"
#include "records/db/KeySummary.h"
#include "records/db/RecordsDb.h"
#include "records/db/Summary.h"

namespace {

QTemporaryDir* g_pDir = nullptr;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads everything the program reads; a failure is handled as the program handles it.
void ReadAll(CRecordsDb& db) {
    QSqlError error;
    std::optional<int64_t> first;
    RecordsSummary summary;
    KeyFigures keys;
    QByteArray csv;
    const int64_t nToday = 2461000;
    const bool bRead = ReadFirstRecordedDay(db.Database(), first, error) &&
                       LoadSummary(db.Database(), PeriodSpan(nToday, 0, first), summary, error) &&
                       LoadKeyFigures(db.Database(), PeriodSpan(nToday, 7, first), keys, error) &&
                       RecordsCsv(db.Database(), csv, error);
    if (!bRead) db.ReadFailed(error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv) {
    static QCoreApplication app(*pArgc, *pArgv);
    const QString shm = QStringLiteral("/dev/shm");
    g_pDir = new QTemporaryDir((QFileInfo(shm).isDir() ? shm : QDir::tempPath()) +
                               QStringLiteral("/nrgs-records-fuzz-XXXXXX"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    QDir dir(g_pDir->path());
    for (const QString& name : dir.entryList(QDir::Files)) dir.remove(name);
    const QString path = dir.filePath(QStringLiteral("records.db"));
    const QByteArray original(reinterpret_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(original) != original.size()) return 0;
    }
    auto pDb = std::make_unique<CRecordsDb>(path);
    const DbStatus status = pDb->Open();
    if (!pDb->MovedAsideTo().isEmpty() && Bytes(pDb->MovedAsideTo()) != original) std::abort();
    if (status != DbStatus::kOk) return 0;
    ReadAll(*pDb);
    PracticeRecord r;
    r.nWhenMs = 1'700'000'000'000;
    r.strTitle = "=제목";
    r.strFile = "내글.nrg";
    pDb->Append({r}, {KeyDayTally{2461000, "2", 'a', KeyTally{1, 0, 200, 1}}});
    ReadAll(*pDb);
    return 0;
}
