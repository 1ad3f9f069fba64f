/*
 * Checks CRecordsDb directly, with no recorder or queue in between: each Append is one batch whose
 * status tells whether it was written, refused for now or turned off. The tests prepare the file
 * first, as new, of the first version, of a newer one, damaged, full or locked, then append and
 * inspect both the status and the rows by SQL through the same connection. Several close one
 * connection before opening the next, so that the second meets the file as a later start would.
 * The last test covers the mapping from SQLite's error codes to the failure kinds.
 */
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "records/db/KeySummary.h"
#include "records/db/Schema.h"
#include "testing/RecordsFixture.h"

namespace {

// Replaces the whole content, since WriteOnly truncates; the file is closed when the helper
// returns. A failed ASSERT leaves only this helper, and the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using RecordsDbTest = RecordsFileTest;

TEST_F(RecordsDbTest, NewFileIsMigratedInWalModeAndKeepsEveryField) {
    CRecordsDb db(Path());
    PracticeRecord r = RecordOn(2461000, Practice::kLong, 321, 40, 3, "긴 글, \"따옴표\".nrg");
    r.strTitle = "애국가";
    r.bEmpty = true;
    // No Open comes first: Append opens the file and brings its tables up to date by itself.
    ASSERT_EQ(db.Append({r, RecordOn(2461001, Practice::kShort, 200)}), DbStatus::kOk);

    EXPECT_EQ(Scalar(db, QStringLiteral("PRAGMA user_version")), CurrentSchemaVersion());
    QSqlQuery mode(db.Database());
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("wal"));
    QSqlQuery q(db.Database());
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT at_ms, day, practice, title, file, strokes, ticks,"
                              " speed, judged, errors, empty FROM record ORDER BY id")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), r.nWhenMs);
    EXPECT_EQ(q.value(1).toLongLong(), 2461000);
    // A long practice is stored as the number 2, so renumbering the Practice values would change
    // the meaning of existing files.
    EXPECT_EQ(q.value(2).toInt(), 2);
    EXPECT_EQ(q.value(3).toString(), QString::fromUtf8("애국가"));
    EXPECT_EQ(q.value(4).toString().toStdString(), r.strFile);
    EXPECT_EQ(q.value(5).toInt(), r.nStrokes);
    EXPECT_EQ(q.value(6).toInt(), r.nTicks);
    EXPECT_EQ(q.value(7).toInt(), 321);
    EXPECT_EQ(q.value(8).toInt(), 40);
    EXPECT_EQ(q.value(9).toInt(), 3);
    EXPECT_EQ(q.value(10).toInt(), 1);
    // Exactly two rows: the batch's second record is there and nothing follows it.
    EXPECT_TRUE(q.next());
    EXPECT_FALSE(q.next());
}

TEST_F(RecordsDbTest, ReopeningKeepsRecordsAndSchema) {
    {
        // The inner block ends this connection, so the one below truly reopens the file.
        CRecordsDb db(Path());
        ASSERT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOk);
    }
    CRecordsDb db(Path());
    ASSERT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOk);
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(*) FROM record")), 2);
}

// Brought up to date, its records keep their figures and each gets an id of its own.
TEST_F(RecordsDbTest, FileOfTheFirstVersionKeepsItsRecordsAndGainsTheKeySums) {
    MakeFirstVersionFile(Path(), {RecordOn(2461000, Practice::kShort, 100),
                                  RecordOn(2461001, Practice::kLong, 150)});
    CRecordsDb db(Path());
    // 3 strikes, 1 of them wrong, and 500 ms over 2 timed strikes. The row can be stored only if
    // the old file has gained its key table.
    const KeyDayTally row{2461001, "2", 'a', KeyTally{3, 1, 500, 2}};
    // An empty list of records still opens and migrates the file, so the record count below stays
    // that of the old ones.
    ASSERT_EQ(db.Append({}, {row}), DbStatus::kOk);
    EXPECT_EQ(Scalar(db, QStringLiteral("PRAGMA user_version")), CurrentSchemaVersion());
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(*) FROM record")), 2);
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT SUM(count) FROM day_total")), 2);
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT strikes FROM key_day")), 3);
    // Counts distinct ids of 32 characters; two old records sharing one id would give 1.
    EXPECT_EQ(
        Scalar(db, QStringLiteral("SELECT COUNT(DISTINCT uid) FROM record WHERE length(uid) = 32")),
        2);
}

TEST_F(RecordsDbTest, KeySumsAddUpAcrossWritesAndAreReadForAPeriod) {
    CRecordsDb db(Path());
    const auto row = [](int64_t nDay, const char* layout, char key, KeyTally tally) {
        return KeyDayTally{nDay, layout, key, tally};
    };
    // Day 103 lies outside the period read first, and the "en" row has the same day and key as a
    // "2" row, so neither may leak into the sums for "2".
    ASSERT_EQ(db.Append({}, {row(100, "2", 'a', {4, 1, 900, 3}), row(101, "2", 'a', {2, 0, 600, 2}),
                             row(101, "en", 'a', {1, 0, 0, 0}), row(103, "2", 'a', {9, 9, 0, 0})}),
              DbStatus::kOk);
    // Day 101, layout "2", key a exists already, so this must add to the stored row. The capital Q
    // is kept as a key of its own.
    ASSERT_EQ(db.Append({}, {row(101, "2", 'a', {2, 1, 400, 1}), row(101, "2", 'Q', {1, 0, 0, 0})}),
              DbStatus::kOk);

    KeyFigures figures;
    QSqlError error;
    // Both ends of the span count. For a in "2", strikes are 4 + 2 + 2 = 8, wrong 1 + 0 + 1 = 2,
    // time 900 + 600 + 400 = 1900 ms and timed strikes 3 + 2 + 1 = 6.
    ASSERT_TRUE(LoadKeyFigures(db.Database(), DaySpan{100, 102}, figures, error));
    ASSERT_EQ(figures.layouts.size(), 2u);
    const KeyTally& a = figures.layouts["2"]['a'];
    EXPECT_EQ(a.nStrikes, 8);
    EXPECT_EQ(a.nWrong, 2);
    EXPECT_EQ(a.nTimedMs, 1900);
    EXPECT_EQ(a.nTimed, 6);
    EXPECT_EQ(figures.layouts["2"]['Q'].nStrikes, 1);
    EXPECT_EQ(figures.layouts["en"]['a'].nStrikes, 1);
    // The same figures object is filled again: 8 + 9 from day 103 makes 17. Had the load added to
    // the old content, it would read 25.
    ASSERT_TRUE(LoadKeyFigures(db.Database(), DaySpan{0, 103}, figures, error));
    EXPECT_EQ(figures.layouts["2"]['a'].nStrikes, 17);
}

TEST_F(RecordsDbTest, FileOfANewerVersionIsLeftUntouched) {
    {
        CRecordsDb db(Path());
        ASSERT_EQ(db.Open(), DbStatus::kOk);
        // 99 stands for a schema later than the one this program knows. The block then ends the
        // connection, so the bytes taken next already hold the number.
        QSqlQuery(db.Database()).exec(QStringLiteral("PRAGMA user_version = 99"));
    }
    const QByteArray before = Bytes(Path());
    CRecordsDb db(Path());
    EXPECT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kTooNew);
    EXPECT_EQ(Bytes(Path()), before);
}

TEST_F(RecordsDbTest, DamagedFileIsMovedAsideAndAFreshOneStarted) {
    const QByteArray junk("this is no database, but it was someone's file\n");
    WriteBytes(Path(), junk.repeated(200));
    // A log left beside the damaged file must not get in the way of the fresh database started
    // under the same name.
    WriteBytes(Path() + QStringLiteral("-wal"), "stale log");
    CRecordsDb db(Path());
    ASSERT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOk);

    ASSERT_FALSE(db.MovedAsideTo().isEmpty());
    EXPECT_TRUE(db.MovedAsideTo().contains(QStringLiteral("records-damaged-")));
    EXPECT_EQ(Bytes(db.MovedAsideTo()), junk.repeated(200));
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(*) FROM record")), 1);
}

// A file that looks like a database until its tables are read: nothing is written to it
// before it is found damaged, so the file moved aside is the learner's file as it was.
TEST_F(RecordsDbTest, DamagedFileIsMovedAsideUntouched) {
    // The journal mode is stored in the file, so both kinds are tried: opening a file in WAL mode
    // involves side files that the other mode does not have.
    for (const char* mode : {"DELETE", "WAL"}) {
        SCOPED_TRACE(mode);
        {
            CRecordsDb db(Path());
            ASSERT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOk);
            Scalar(db, QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(mode)));
        }
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(4096));  // every page but the first, which names the tables
        // Overwrites in place and keeps the length, so the header still describes a file of this
        // size.
        file.write(QByteArray(file.size() - 4096, '\x5A'));
        file.close();
        const QByteArray original = Bytes(Path());
        CRecordsDb db(Path());
        ASSERT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOk);
        ASSERT_FALSE(db.MovedAsideTo().isEmpty());
        EXPECT_TRUE(Bytes(db.MovedAsideTo()) == original);
        // Empties the folder for the next mode, which would otherwise find the files of this one.
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
    }
}

TEST_F(RecordsDbTest, FolderThatCannotHoldTheFileTurnsRecordsOff) {
    CRecordsDb db(m_dir.filePath(QStringLiteral("no/such/folder/records.db")));
    EXPECT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOff);
    // The status says only that records are off; LastFailure holds the reason.
    EXPECT_EQ(db.LastFailure(), DbFailure::kNotWritable);
}

TEST_F(RecordsDbTest, FullDiskTurnsRecordsOffAndWritesNothingOfTheBatch) {
    CRecordsDb db(Path());
    // The first record creates the tables while the file may still grow, so the failure below
    // concerns the batch alone.
    ASSERT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOk);
    // The file may grow no further: as a full disk would refuse it.
    const qint64 nPages = Scalar(db, QStringLiteral("PRAGMA page_count"));
    // SQLite keeps this limit for the connection and not in the file, so it has to be set on the
    // connection that appends.
    Scalar(db, QStringLiteral("PRAGMA max_page_count = %1").arg(nPages));
    // 2000 rows need far more room than the existing pages have left, so the batch fails partway.
    std::vector<PracticeRecord> many(2000, RecordOn(2461000, Practice::kShort, 100));
    EXPECT_EQ(db.Append(many), DbStatus::kOff);
    EXPECT_EQ(db.LastFailure(), DbFailure::kFull);
    // Only the first record remains: the rows written before the failure were rolled back with the
    // batch.
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(*) FROM record")), 1);
}

TEST_F(RecordsDbTest, FileLockedByAnotherCopyNeverBlocks) {
    CRecordsDb other(Path());
    ASSERT_EQ(other.Open(), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

    CRecordsDb db(Path());
    EXPECT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kBusy);
    // Qt's SQLite driver would otherwise wait up to 5 seconds for a lock, holding up the calling
    // thread.
    EXPECT_EQ(Scalar(db, QStringLiteral("PRAGMA busy_timeout")), 0) << "SQLite waits for no lock";
    ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
    // A refused batch is not kept by the database object, so the caller has to pass it again; the
    // count of 1 shows that it was written once.
    EXPECT_EQ(db.Append({RecordOn(2461000, Practice::kShort, 100)}), DbStatus::kOk);
    EXPECT_EQ(Scalar(db, QStringLiteral("SELECT COUNT(*) FROM record")), 1);
}

}  // namespace

namespace {

// The driver reports SQLite's extended result codes; each is classified by its primary code.
TEST(ClassifyFailureTest, ExtendedCodesAreClassifiedByTheirPrimaryCode) {
    // The primary code is the low byte of the extended one: 517 = 2 * 256 + 5 is a kind of 5, and
    // 1032 = 4 * 256 + 8 a kind of 8. Comparing whole numbers would miss them.
    const struct {
        const char* code;
        DbFailure failure;
    } cases[] = {
        {"5", DbFailure::kBusy},          {"517", DbFailure::kBusy},          // BUSY_SNAPSHOT
        {"261", DbFailure::kBusy},                                            // BUSY_RECOVERY
        {"6", DbFailure::kBusy},          {"262", DbFailure::kBusy},          // LOCKED_SHAREDCACHE
        {"8", DbFailure::kNotWritable},   {"1032", DbFailure::kNotWritable},  // READONLY_DBMOVED
        {"264", DbFailure::kNotWritable},                                     // READONLY_RECOVERY
        {"778", DbFailure::kNotWritable},                                     // IOERR_WRITE
        {"11", DbFailure::kDamaged},      {"267", DbFailure::kDamaged},       // CORRUPT_VTAB
        {"26", DbFailure::kDamaged},      {"13", DbFailure::kFull},
        {"1", DbFailure::kOther},         {"", DbFailure::kOther},
    };
    for (const auto& c : cases) {
        // The fourth argument is the native error code, which Qt carries as text.
        const QSqlError error(QStringLiteral("driver"), QStringLiteral("database"),
                              QSqlError::StatementError, QString::fromLatin1(c.code));
        EXPECT_EQ(ClassifyFailure(error), c.failure) << c.code;
    }
}

}  // namespace
