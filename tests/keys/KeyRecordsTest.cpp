// Key-position practice feeding the records: struck keys summed by the recorder and
// written a little later, many to a write; records that cannot be kept never stop the drill.
#include <QCoreApplication>
#include <QFile>

#include "keys/KeyRecords.h"
#include "keys/KeyRun.h"
#include "records/db/KeySummary.h"
#include "records/db/Recorder.h"
#include "testing/RecordsFixture.h"

namespace {

class CFixedLines : public IKeyLines {
public:
    std::string NextLine() override { return "asdf"; }
};

class KeyRecordsTest : public RecorderFileTest {
protected:
    CFixedLines m_lines;
    CKeyRecords m_sink{"2"};
};

TEST_F(KeyRecordsTest, ADrillThroughTheRecorderYieldsTheSumsInTheFile) {
    CRecorder& recorder = MakeRecorder(Path());
    CKeyRun run(m_lines, &m_sink);
    // a, then s missed once (d) and struck, d, f slowly, and a again.
    const std::pair<char, int64_t> presses[] = {{'a', 1000}, {'d', 1200}, {'s', 1500},
                                                {'d', 1700}, {'f', 2900}, {'a', 3100}};
    for (const auto& [key, nMs] : presses) run.Press(key, nMs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.HasPendingKeys()) << "no write for a key press";
    EXPECT_FALSE(QFile::exists(Path()));

    m_clock.Advance(CRecorder::kKeyWriteMs - 1);
    EXPECT_TRUE(recorder.HasPendingKeys());
    m_clock.Advance(1);
    EXPECT_FALSE(recorder.HasPendingKeys());
    ASSERT_NE(recorder.Database(), nullptr);
    KeyFigures figures;
    const DaySpan today{LocalToday(), LocalToday()};
    QSqlError error;
    ASSERT_TRUE(LoadKeyFigures(recorder.Database()->Database(), today, figures, error));
    const std::map<char, KeyTally>& keys = figures.layouts["2"];
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys.at('a').nStrikes, 2);
    EXPECT_EQ(keys.at('a').nTimedMs, 200);
    EXPECT_EQ(keys.at('s').nStrikes, 2);
    EXPECT_EQ(keys.at('s').nWrong, 1);
    EXPECT_EQ(keys.at('s').nTimedMs, 500);
    EXPECT_EQ(keys.at('f').KeysPerMinute(), 50);
    EXPECT_TRUE(m_told.isEmpty());

    run.Press('s', 3300);
    WriteKeyRecordsSoon();  // the screen left: written once the caller has returned
    EXPECT_TRUE(recorder.HasPendingKeys());
    QCoreApplication::processEvents();
    EXPECT_FALSE(recorder.HasPendingKeys());
}

TEST_F(KeyRecordsTest, RecordsThatCannotBeKeptAreToldOnceAndTheDrillGoesOn) {
    CRecorder& recorder = MakeRecorder(m_dir.filePath(QStringLiteral("missing/records.db")));
    CKeyRun run(m_lines, &m_sink);
    int64_t nMs = 0;
    for (int nLine = 0; nLine < 3; ++nLine) {
        for (const char key : std::string("asdf")) EXPECT_TRUE(run.Press(key, nMs += 200));
        WriteKeyRecordsSoon();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(run.Right(), 12);
    EXPECT_TRUE(recorder.IsOff());
    ASSERT_EQ(m_told.size(), 1);
    EXPECT_TRUE(m_told[0].contains(QString::fromUtf8("기록을 끕니다")));
}

}  // namespace
