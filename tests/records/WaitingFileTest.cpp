// The waiting file: records another copy kept from the records file at exit, taken at the
// next start, each exactly once, whatever ended a run halfway; lines that cannot be records
// go to a side file and never hold the others back or switch records off.
#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include "platform/FileLock.h"
#include "records/db/Recorder.h"
#include "records/db/WaitingFile.h"
#include "records/db/WaitingJournal.h"
#include "testing/RecordsFixture.h"

namespace {

// Lines as an earlier version wrote them (no id): the waiting file of an update must read.
const char* const kOldWord =
    R"({"at":1773489600000,"errors":0,"judged":2,"lang":"ko","speed":300,"strokes":6,)"
    R"("ticks":120,"word":"하늘"})";
const char* const kOldRecord =
    R"({"at":1773489600000,"empty":false,"errors":1,"file":"a.nrg","judged":10,"practice":2,)"
    R"("speed":150,"strokes":15,"ticks":600,"title":"제목"})";
const char* const kOldKey =
    R"({"day":2461114,"key":"a","layout":"2","strikes":3,"timed":2,"timed_ms":500,"wrong":1})";
const char* const kOldRun =
    R"({"accuracy":100,"at":1773489600000,"speed":300,"word_set":"ko/frequent","words":1})";
const char* const kOldGame =
    R"({"accuracy":90,"at":1773489600000,"game_set":"ko/short","level":2,"score":120,)"
    R"("speed":150,"words":12})";
// A typing test as this version writes it, with its id.
const char* const kExam =
    R"({"accuracy":96.5,"at":1773489600000,"correct":390,"correct_speed":300,)"
    R"("correct_strokes":900,"exam":"en","grade":"5급","id":"0123456789abcdef0123456789abcdef",)"
    R"("left":false,"minutes":3,"net_wpm":58,"passages":"en01.nrg","speed":320,"strokes":960,)"
    R"("typed":400,"wpm":60})";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class WaitingFileTest : public RecorderFileTest {
protected:
    QString Waiting() const { return WaitingPath(Path()); }
    QString Aside() const {
        return m_dir.filePath(QStringLiteral("records-waiting-unreadable.txt"));
    }

    /// A recorder started on the folder, once it has taken the waiting file.
    CRecorder& Start() {
        CRecorder& recorder = MakeRecorder(Path());
        recorder.FinishWaitingFile();
        QCoreApplication::processEvents();
        return recorder;
    }
    /// What the records file holds, through a connection of its own.
    qint64 Count(const char* sql) {
        CRecordsDb db(Path());
        EXPECT_EQ(db.Open(), DbStatus::kOk);
        return Scalar(db, QString::fromUtf8(sql));
    }
    qint64 Words() { return Count("SELECT COALESCE(SUM(count), 0) FROM word_total"); }
    /// Every sum the six kinds of lines add to, in one number per kind.
    std::vector<qint64> Totals() {
        return {Count("SELECT COUNT(*) FROM record"),
                Count("SELECT COALESCE(SUM(strikes), 0) FROM key_day"),
                Words(),
                Count("SELECT COUNT(*) FROM word_run"),
                Count("SELECT COUNT(*) FROM game_score"),
                Count("SELECT COUNT(*) FROM exam"),
                Count("SELECT COALESCE(SUM(count), 0) FROM day_total")};
    }
};

// Two copies share the folder, the records file held by a third: B leaves its words waiting
// at exit, then A writes a word of its own. A must leave B's lines alone: they are B's,
// and A never read them.
TEST_F(WaitingFileTest, ACopyNeverRemovesLinesItDidNotRead) {
    CRecordsDb other(Path());
    ASSERT_EQ(other.Open(), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    CRecorder a(Path(), [this](const QString& text) { m_told << text; });
    {
        CRecorder b(Path(), [this](const QString& text) { m_told << text; });
        for (int n = 0; n < 2; ++n)
            b.AddWord({1773489600000 + n, "ko", QString::fromUtf8("하늘"), 6, 120, 300, 2, 0});
    }
    ASSERT_TRUE(QFile::exists(Waiting()));
    ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
    a.AddWord({1773489600009, "ko", QString::fromUtf8("하늘"), 6, 120, 300, 2, 0});
    QCoreApplication::processEvents();
    EXPECT_EQ(a.Pending(), 0u);
    EXPECT_TRUE(QFile::exists(Waiting()));

    Start();
    EXPECT_EQ(Words(), 3);
    EXPECT_FALSE(QFile::exists(Waiting()));
}

struct BadLineCase {
    const char* name;
    const char* line;
};

// A line that is no record of the schema (a wrong type, a time before 2000 or far ahead, a
// count out of its bounds, a line cut short) goes to the side file byte for byte; the good
// lines around it are written, and records stay on for this run and the next.
TEST_F(WaitingFileTest, LinesThatAreNoRecordsGoAsideAndHoldNothingBack) {
    const BadLineCase cases[] = {
        {"WordThatIsANumber", R"({"word":5,"at":1700000000000,"lang":"ko"})"},
        {"GameSetThatIsANumber",
         R"({"game_set":7,"at":1700000000000,"score":1,"level":1,"words":1,"speed":1,"accuracy":1})"},
        {"TimeThatIsText", R"({"at":"x"})"},
        {"TimeFarAhead",
         R"({"at":1.765e21,"empty":false,"errors":0,"file":"a.nrg","judged":1,"practice":1,)"
         R"("speed":1,"strokes":1,"ticks":1,"title":"t"})"},
        {"TimeBefore2000",
         R"({"at":946684799999,"empty":false,"errors":0,"file":"a.nrg","judged":1,"practice":1,)"
         R"("speed":1,"strokes":1,"ticks":1,"title":"t"})"},
        {"NegativeSpeed",
         R"({"at":1773489600000,"errors":0,"judged":2,"lang":"ko","speed":-1,"strokes":6,)"
         R"("ticks":120,"word":"하늘"})"},
        {"FractionOfAStroke",
         R"({"at":1773489600000,"errors":0,"judged":2,"lang":"ko","speed":3,"strokes":6.5,)"
         R"("ticks":120,"word":"하늘"})"},
        {"CountBeyondItsBound",
         R"({"at":1773489600000,"errors":0,"judged":2,"lang":"ko","speed":3e9,"strokes":6,)"
         R"("ticks":120,"word":"하늘"})"},
        {"AccuracyOver100",
         R"({"accuracy":101,"at":1773489600000,"speed":300,"word_set":"ko/frequent","words":1})"},
        {"KeyOfTwoLetters",
         R"({"day":2461114,"key":"ab","layout":"2","strikes":3,"timed":2,"timed_ms":500,"wrong":1})"},
        {"PracticeOfNoKind",
         R"({"at":1773489600000,"empty":false,"errors":1,"file":"a.nrg","judged":10,"practice":7,)"
         R"("speed":150,"strokes":15,"ticks":600,"title":"제목"})"},
        {"ExamOfNoLanguageWeKnow",
         R"({"accuracy":96.5,"at":1773489600000,"correct":1,"correct_speed":1,"correct_strokes":1,)"
         R"("exam":"fr","grade":"5급","left":false,"minutes":3,"net_wpm":1,"passages":"",)"
         R"("speed":1,"strokes":1,"typed":1,"wpm":1})"},
        {"ExamAccuracyOver100",
         R"({"accuracy":100.5,"at":1773489600000,"correct":1,"correct_speed":1,)"
         R"("correct_strokes":1,"exam":"ko","grade":"5급","left":false,"minutes":3,"net_wpm":1,)"
         R"("passages":"","speed":1,"strokes":1,"typed":1,"wpm":1})"},
        {"CutShort", R"({"at": 12, "practi)"},
        {"NoJson", "records-waiting"},
        {"Array", "[1,2]"},
        {"IdNotOurs",
         R"({"id":"x","word_set":"ko/frequent","at":1773489600000,"speed":1,"accuracy":1,"words":1})"},
    };
    for (const BadLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Waiting(), QByteArray(kOldWord) + "\n" + c.line + "\n\n" + kOldWord + "\n");
        CRecorder& recorder = Start();
        EXPECT_EQ(Words(), 2);
        EXPECT_FALSE(QFile::exists(Waiting()));
        EXPECT_EQ(Bytes(Aside()), QByteArray(c.line) + "\n");
        ASSERT_EQ(m_told.size(), 1);
        EXPECT_TRUE(m_told[0].contains(QStringLiteral("records-waiting-unreadable.txt")))
            << m_told[0].toStdString();
        recorder.AddWord({1773489600000, "ko", QString::fromUtf8("하늘"), 6, 120, 300, 2, 0});
        QCoreApplication::processEvents();
        EXPECT_FALSE(recorder.IsOff());
        EXPECT_EQ(Words(), 3);
        Start();
        EXPECT_EQ(m_told.size(), 1);  // told once
        m_pRecorder.reset();
        m_told.clear();
        QFile::remove(Aside());
        QFile::remove(Path());
    }
}

// Killed after the records file took the lines and before they left the waiting file: the
// next start finds them again and takes none twice. Lines of an earlier version carry no id;
// two equal ones are two records all the same.
TEST_F(WaitingFileTest, LinesTakenOnceThoughTheWaitingFileOutlivedTheirWrite) {
    const QByteArray old = QByteArray(kOldWord) + "\n" + kOldRecord + "\n" + kOldKey + "\n" +
                           kOldKey + "\n" + kOldRun + "\n" + kOldGame + "\n" + kExam + "\n";
    WriteFile(Waiting(), old);
    Start();
    const std::vector<qint64> once = Totals();
    EXPECT_EQ(once, (std::vector<qint64>{1, 6, 1, 1, 1, 1, 2}));
    ASSERT_FALSE(QFile::exists(Waiting()));
    WriteFile(Waiting(), old);  // as if the program had died before removing it
    Start();
    EXPECT_EQ(Totals(), once);
    EXPECT_FALSE(QFile::exists(Waiting()));
    ASSERT_EQ(m_told.size(), 1) << "only the lines newly written are told";
}

// No size cap: every line of a file far larger than any run leaves is written.
TEST_F(WaitingFileTest, AWaitingFileOf70MegabytesIsTakenWhole) {
    QByteArray bytes;
    const QByteArray title(60000, 'x');
    int nLines = 0;
    for (; bytes.size() < 70 * 1024 * 1024; ++nLines) {
        bytes += R"({"at":1773489600000,"empty":true,"errors":0,"file":"a.nrg","judged":1,)"
                 R"("practice":1,"speed":1,"strokes":1,"ticks":1,"title":")" +
                 title + "\"}\n";
    }
    WriteFile(Waiting(), bytes);
    bytes.clear();
    Start();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM record"), nLines);
    EXPECT_FALSE(QFile::exists(Waiting()));
}

// The records file held past the wait at exit and the waiting file not writable either: the
// records are lost, and the learner is told so.
TEST_F(WaitingFileTest, RecordsThatCannotWaitAreToldLost) {
    CRecordsDb other(Path());
    ASSERT_EQ(other.Open(), DbStatus::kOk);
    QSqlQuery lock(other.Database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("records-waiting.txt")));
    CRecorder& recorder = MakeRecorder(Path());
    recorder.AddWord({1773489600000, "ko", QString::fromUtf8("하늘"), 6, 120, 300, 2, 0});
    m_pRecorder.reset();
    ASSERT_FALSE(m_told.isEmpty());
    EXPECT_TRUE(m_told.back().contains(QString::fromUtf8("잃었습니다")))
        << m_told.back().toStdString();
}

// Stopped after its first line (the program ending), the take leaves every line it has not
// taken, and a line another copy adds meanwhile, for the next; that one takes the rest,
// each once. A line cut short by a crash stays a line of its own.
TEST_F(WaitingFileTest, WhatIsNotTakenStaysForTheNextStart) {
    const QByteArray start =
        QByteArray(kOldKey) + "\n" + kOldKey + "\n" + kOldWord + "\n" + R"({"at": 12, "practi)";
    WriteFile(Waiting(), start);
    RecordBatch more;
    more.words.words.push_back({1773489600000, "en", QStringLiteral("sky"), 3, 60, 300, 3, 0});
    ASSERT_TRUE(AddToWaitingFile(Waiting(), more));  // after the line cut short, on one of its own
    TakeOptions options;
    options.nChunkBytes = 1;  // a line at a time
    const qsizetype nBefore = Bytes(Waiting()).size();
    std::vector<int64_t> told;
    options.progress = [&](int64_t nDone, int64_t nAll) {
        told.push_back(nDone);
        EXPECT_EQ(nAll, nBefore) << "lines added later are not this take's";
    };
    options.stop = [&] {
        if (told.size() == 1) {
            EXPECT_TRUE(AddToWaitingFile(Waiting(), more));
        }
        return !told.empty();
    };
    const WaitingTaken first = TakeWaitingFile(Waiting(), Path(), options);
    EXPECT_FALSE(first.bWhole);
    EXPECT_EQ(first.nWritten, 1u);
    EXPECT_EQ(told, std::vector<int64_t>{qsizetype(std::string_view(kOldKey).size()) + 1});
    EXPECT_EQ(Count("SELECT strikes FROM key_day"), 3);
    EXPECT_TRUE(Bytes(Waiting()).startsWith(start)) << "an earlier version's lines go all at once";

    const WaitingTaken rest = TakeWaitingFile(Waiting(), Path());
    EXPECT_TRUE(rest.bWhole);
    EXPECT_EQ(rest.nWritten, 4u);
    EXPECT_EQ(rest.nSetAside, 1);
    EXPECT_EQ(Count("SELECT strikes FROM key_day"), 6);
    EXPECT_EQ(Words(), 3);
    EXPECT_EQ(Bytes(Aside()), QByteArray(R"({"at": 12, "practi)") + "\n");
    EXPECT_FALSE(QFile::exists(Waiting()));
}

// A file left empty (or of blank lines) goes at the next start, without a word.
TEST_F(WaitingFileTest, AFileWithNoLinesGoesQuietly) {
    for (const char* bytes : {"", "\n \n"}) {
        WriteFile(Waiting(), bytes);
        Start();
        EXPECT_FALSE(QFile::exists(Waiting())) << '"' << bytes << '"';
    }
    EXPECT_TRUE(m_told.isEmpty());
}

// While the records file cannot take the lines, or another copy is taking them, the waiting
// file stays byte for byte as it is.
TEST_F(WaitingFileTest, AFileNoOneCanTakeNowStaysAsItIs) {
    const QByteArray bytes = QByteArray(kOldWord) + "\n" + kOldGame + "\n";
    WriteFile(Waiting(), bytes);
    const WaitingTaken off =
        TakeWaitingFile(Waiting(), m_dir.filePath(QStringLiteral("missing/records.db")));
    EXPECT_FALSE(off.bWhole);
    EXPECT_EQ(Bytes(Waiting()), bytes);

    CFileLock taking(WaitingLockPath(Waiting()).toStdString(), kWaitingTakeSlot);
    ASSERT_TRUE(taking.TryLock());
    const WaitingTaken other = TakeWaitingFile(Waiting(), Path());
    EXPECT_TRUE(other.bOtherCopy);
    EXPECT_EQ(Bytes(Waiting()), bytes);
    EXPECT_EQ(Words(), 0);
}

}  // namespace
