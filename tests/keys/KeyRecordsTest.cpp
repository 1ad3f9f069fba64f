// Key-position practice feeding the records: struck keys summed by the recorder and
// written a little later, many to a write; records that cannot be kept never stop the drill.
#include <QCoreApplication>
#include <QFile>

#include "corpus/DrillCorpus.h"
#include "keys/AdaptiveDrill.h"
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
    /// The figures of today's keys on the layout, as the file has them.
    std::map<char, KeyTally> KeysInTheFile(CRecorder& recorder, const std::string& layout) {
        KeyFigures figures;
        QSqlError error;
        EXPECT_TRUE(recorder.Database());
        if (recorder.Database()) {
            const DaySpan today{LocalToday(), LocalToday()};
            EXPECT_TRUE(LoadKeyFigures(recorder.Database()->Database(), today, figures, error));
        }
        return figures.layouts[layout];
    }

    CFixedLines m_lines;
};

TEST_F(KeyRecordsTest, ADrillThroughTheRecorderYieldsTheSumsInTheFile) {
    CRecorder& recorder = MakeRecorder(Path());
    CKeyRecords sink("2", recorder);
    CKeyRun run(m_lines, &sink);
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
    const std::map<char, KeyTally> keys = KeysInTheFile(recorder, "2");
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys.at('a').nStrikes, 2);
    EXPECT_EQ(keys.at('a').nTimedMs, 200);
    EXPECT_EQ(keys.at('s').nStrikes, 2);
    EXPECT_EQ(keys.at('s').nWrong, 1);
    EXPECT_EQ(keys.at('s').nTimedMs, 500);
    EXPECT_EQ(keys.at('f').KeysPerMinute(), 50);
    EXPECT_TRUE(m_told.isEmpty());

    run.Press('s', 3300);
    recorder.WriteSoon();  // the screen left: written once the caller has returned
    EXPECT_TRUE(recorder.HasPendingKeys());
    QCoreApplication::processEvents();
    EXPECT_FALSE(recorder.HasPendingKeys());
}

TEST_F(KeyRecordsTest, RecordsThatCannotBeKeptAreToldOnceAndTheDrillGoesOn) {
    CRecorder& recorder = MakeRecorder(m_dir.filePath(QStringLiteral("missing/records.db")));
    CKeyRecords sink("2", recorder);
    CKeyRun run(m_lines, &sink);
    int64_t nMs = 0;
    for (int nLine = 0; nLine < 3; ++nLine) {
        for (const char key : std::string("asdf")) EXPECT_TRUE(run.Press(key, nMs += 200));
        recorder.WriteSoon();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(run.Right(), 12);
    EXPECT_TRUE(recorder.IsOff());
    ASSERT_EQ(m_told.size(), 1);
    EXPECT_TRUE(m_told[0].contains(QString::fromUtf8("기록을 끕니다")));
}

// The same strokes into the drill and into the records give each key the same time: a key
// struck once has the time the records summed for it.
TEST_F(KeyRecordsTest, TheDrillAndTheRecordsTimeAKeyAlike) {
    CRecorder& recorder = MakeRecorder(Path());
    CKeyRecords sink("en", recorder);
    const DrillCorpus corpus{"asdfjkl;", {}, {}, {}};
    CAdaptiveDrill drill(corpus, DrillState{}, 1);
    const KeyStroke strokes[] = {
        {'a', 'a', -1},   {'s', 'd', 900}, {'s', 's', 300},  // s: 1200 ms, missed first
        {'d', 'd', 4000},                                    // slow, yet no pause
        {'f', 'f', 7000},                                    // a pause
        {'j', 'j', 250},
    };
    for (const KeyStroke& stroke : strokes) {
        drill.OnKeyStroke(stroke);
        sink.OnKeyStroke(stroke);
    }
    recorder.Flush();
    const std::map<char, KeyTally> keys = KeysInTheFile(recorder, "en");
    ASSERT_EQ(keys.size(), 5u);
    for (const auto& [key, tally] : keys) {
        const KeyStat& stat = drill.State().stats.at(key);
        EXPECT_EQ(stat.dMs, double(tally.nTimedMs)) << key;
        EXPECT_EQ(stat.nSamples, tally.nStrikes - tally.nWrong) << key;
    }
    EXPECT_EQ(drill.State().stats.at('d').dMs, 4000);
    EXPECT_GT(drill.State().stats.at('s').dErrorRate, 0);
}

}  // namespace
