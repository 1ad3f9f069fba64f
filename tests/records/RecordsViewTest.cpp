// The records as the program keeps and shows them: a short practice run writing its
// sentences after the tick, and the records screen reading, switching periods, exporting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "app/KeyLinks.h"
#include "app/nrgs.h"
#include "game/GameWords.h"
#include "keyboard/KeyboardGeometry.h"
#include "keyboard/KeyboardPainter.h"
#include "keys/KeyView.h"
#include "long/LongView.h"
#include "platform/Codec.h"
#include "platform/HangulComposer.h"
#include "platform/InputMode.h"
#include "platform/Modal.h"
#include "platform/Random.h"
#include "platform/TypingField.h"
#include "records/db/Recorder.h"
#include "records/view/KeyHeatMap.h"
#include "records/view/RecordsExport.h"
#include "records/view/RecordsView.h"
#include "short/ShortView.h"
#include "testing/AreaByName.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"
#include "testing/RecordsFixture.h"
#include "testing/Settings.h"

namespace {

// Puts real practice and records views on a fake frame, with a recorder writing to its own
// temporary folder. The test clock supplies the time, queued answers close the modal boxes, and
// messages sent to the frame are collected for checking.
class RecordsViewTest : public ::testing::Test {
protected:
    // The views are children of the frame, and Qt makes a child visible only when its parent is
    // shown.
    void SetUp() override { m_frame.show(); }
    void TearDown() override { SetModalTestMode(true); }
    qint64 Count(const QString& sql) {
        QSqlQuery query(m_recorder.Database()->Database());
        EXPECT_TRUE(query.exec(sql));
        return query.next() ? query.value(0).toLongLong() : -1;
    }
    // Opens the screen as the program would. Running the event loop delivers the first paint and
    // also writes records queued before the call.
    std::unique_ptr<CRecordsView> OpenRecords(bool bTeacher = false) {
        auto view = std::make_unique<CRecordsView>(
            &m_frame,
            RecordsScreenLinks{
                &m_recorder, HangulLayout(), GameSetNameOfKey, &m_choices, {}, bTeacher},
            m_sounds.On());
        view->OnInitialUpdate();
        view->show();
        QApplication::processEvents();
        return view;
    }
    // A record stamped with the test clock's present moment, with 1 error in 10 judged; the fixed
    // title and file make records differ only in practice and speed.
    PracticeRecord Today(Practice practice, int nSpeed) {
        PracticeRecord r;
        r.nWhenMs = m_clock.WallMs();
        r.practice = practice;
        r.strTitle = "애국가";
        r.strFile = "a.nrg";
        r.nSpeed = nSpeed;
        r.nJudged = 10;
        r.nErrors = 1;
        r.nTicks = 1000;
        return r;
    }

    CTempWorkDir m_work;
    CSettingsForTest m_settings;
    RecordsChoices m_choices;
    // Declared before the recorder, which takes its path from it. Members are destroyed in reverse
    // order, so the folder outlives the recorder's last write.
    QTemporaryDir m_recordsDir{RecordsTempTemplate()};
    CRecorder m_recorder{m_recordsDir.filePath(QStringLiteral("records.db")), nullptr};
    CTestClock m_clock;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
};

TEST_F(RecordsViewTest, ShortPracticeRecordsEachSentenceOnceTheTickHasReturned) {
    // The catalogue gives titles in code page 949 and file names in UTF-8.
    m_work.Write("내글.nrg", "abc");
    m_settings.AddText(0, ToCp949(QString::fromUtf8("내 글")), "내글.nrg");
    // Fixes the random sequence so that the run is the same each time.
    SeedRandom(7);
    // Queued beforehand because a modal box holds the test's own code until it is answered.
    QueueModalAnswer(PressEnter);
    CShortView view(&m_frame, &m_recorder);
    view.OnInitialUpdate();
    // The field grows by one character a tick, as the timer would find it while someone types. The
    // first tick sees it still empty, and the return ends the sentence.
    for (const char* text : {"", "a", "ab", "abc", "abc\r"}) {
        view.Field().SetText(text);
        m_clock.Advance(10);
        view.OnTimer(0);
    }
    EXPECT_EQ(m_recorder.Pending(), 1u) << "queued by the finishing tick, not yet written";
    EXPECT_FALSE(QFile::exists(m_recordsDir.filePath(QStringLiteral("records.db"))));
    QApplication::processEvents();
    EXPECT_EQ(m_recorder.Pending(), 0u);

    QSqlQuery q(m_recorder.Database()->Database());
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT practice, title, file, strokes, ticks, speed, errors, empty FROM record")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), static_cast<int>(Practice::kShort));
    EXPECT_EQ(q.value(1).toString(), QString::fromUtf8("내 글"));
    EXPECT_EQ(q.value(2).toString(), QString::fromUtf8("내글.nrg"));
    // Three letters and the return make 4 strokes; the five passes of the loop above make 5 ticks.
    EXPECT_EQ(q.value(3).toInt(), 4);
    EXPECT_EQ(q.value(4).toInt(), 5);
    // The stored speed must be the one the run itself shows, so it is compared with the run and
    // not with a fixed number.
    EXPECT_EQ(q.value(5).toInt(), view.Run().Current());
    EXPECT_EQ(q.value(6).toInt(), 0);
    EXPECT_EQ(q.value(7).toInt(), 0);
    EXPECT_FALSE(q.next());

    // The same record is followed on into the CSV, where the title converted from code page 949
    // has to come out as UTF-8.
    const QString csv = m_work.Path() + QStringLiteral("/out.csv");
    ASSERT_EQ(ExportRecords(&view, &m_recorder, csv), ExportResult::kWritten);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(file.readAll()).contains(QString::fromUtf8(",단문연습,내 글,내글.nrg,")));
}

TEST_F(RecordsViewTest, LongPracticeRecordsEachLineWithItsErrors) {
    m_work.Write("long.nrg", "ab\r\ncd");
    m_settings.AddText(2, "long title", "long.nrg");
    QueueModalAnswer(PressEnter);
    CLongView view(&m_frame, &m_recorder);
    view.OnInitialUpdate();
    view.show();
    // One line per row of the page. In the second, x stands where the text has c, which gives its
    // single error.
    const struct {
        int nRow;
        const char* text;
    } ticks[] = {{0, ""}, {0, "a"}, {0, "ab"}, {0, "ab\r"},
                 {1, ""}, {1, "x"}, {1, "xd"}, {1, "xd\r"}};
    for (const auto& t : ticks) {
        view.Field(t.nRow).SetText(t.text);
        m_clock.Advance(10);
        view.OnTimer(1);
        // The same turn of the loop also writes the records queued by a finished line.
        QApplication::processEvents();  // the paint that records an error mark
    }
    QSqlQuery q(m_recorder.Database()->Database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT practice, title, errors FROM record ORDER BY id")));
    // Rows come in order of id: the first line without errors, then the line with the wrong
    // letter.
    for (int nErrors : {0, 1}) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), static_cast<int>(Practice::kLong));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("long title"));
        EXPECT_EQ(q.value(2).toInt(), nErrors);
    }
    EXPECT_FALSE(q.next());
}

TEST_F(RecordsViewTest, ScreenShowsTodayAndTheKeysChooseThePeriodAndLeave) {
    m_recorder.Add(Today(Practice::kShort, 200));
    m_recorder.Add(Today(Practice::kShort, 300));
    m_recorder.Add(Today(Practice::kLong, 250));
    auto view = OpenRecords();
    view->SetPeriod(0);
    EXPECT_EQ(view->Model().Summary().today[0].nCount, 2);
    // (200 + 300) / 2 = 250 for short practice; the long one has a single record, which is
    // therefore its best.
    EXPECT_EQ(view->Model().Summary().today[0].Average(), 250);
    EXPECT_EQ(view->Model().Summary().today[1].nBest, 250);
    // The two short records share a practice and a text and make one entry; the long one makes the
    // other.
    ASSERT_EQ(view->Model().Summary().best.size(), 2u);

    // A running sequence: the third step presses Right at the last period and must stay there.
    const struct {
        Qt::Key key;
        int nPeriod;
    } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2},
                 {Qt::Key_Left, 1},  {Qt::Key_1, 0},     {Qt::Key_3, 2}};
    for (const auto& s : steps) {
        QTest::keyClick(view.get(), s.key);
        EXPECT_EQ(view->Model().Period(), s.nPeriod);
        // Everything was recorded today, so the count is the same in each period; a reload that
        // lost the records would show here.
        EXPECT_EQ(view->Model().Summary().period[0].nCount, 2);
    }
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, AreaByName(*view, "30일").center());
    EXPECT_EQ(view->Model().Period(), 1);

    // Drops what the frame received while the screen was opening, so that the comparison below
    // sees only the effect of Esc.
    m_frame.m_messages.clear();
    QTest::keyClick(view.get(), Qt::Key_Escape);
    // The request reaches the frame through the event loop, not inside the key press.
    QApplication::processEvents();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
}

// On a teacher's computer the records screen opens the class's view, by its 반 tab or C.
TEST_F(RecordsViewTest, ATeachersRecordsOpenTheClass) {
    const auto view = OpenRecords(true);
    m_frame.m_messages.clear();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, AreaByName(*view, "반").center());
    QTest::keyClick(view.get(), Qt::Key_C);
    QApplication::processEvents();
    // Two messages, one for the click and one for the key.
    EXPECT_EQ(m_frame.m_messages, (std::vector<int>{WM_SHOW_CLASS, WM_SHOW_CLASS}));
}

TEST_F(RecordsViewTest, EmptyRecordsOpenWithNothingToShow) {
    auto view = OpenRecords();
    EXPECT_EQ(view->Model().Summary().period[0].nCount, 0);
    EXPECT_TRUE(view->Model().Summary().best.empty());
    // Grabbing renders the widget, so the painting code runs with an empty summary.
    EXPECT_FALSE(view->grab().isNull());
}

TEST_F(RecordsViewTest, ExportWritesEveryRecordAndSaysWhere) {
    m_recorder.Add(Today(Practice::kShort, 200));
    m_recorder.Add(Today(Practice::kLong, 250));
    auto view = OpenRecords();
    const QString path = m_work.Path() + QStringLiteral("/out.csv");
    // No answer is queued for this export, so its message box is counted as unanswered.
    const int nBoxes = UnansweredModalRuns();
    ASSERT_EQ(ExportRecords(view.get(), &m_recorder, path), ExportResult::kWritten);
    EXPECT_EQ(UnansweredModalRuns(), nBoxes + 1) << "one message box";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The heading, two records and the empty piece after the last line break.
    ASSERT_EQ(lines.size(), 4);
    // The byte order mark of UTF-8, by which spreadsheet programs recognise the encoding.
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(lines[2].contains(QString::fromUtf8("장문연습,애국가,a.nrg").toUtf8()));
    const QString keysPath = m_work.Path() + QStringLiteral("/out-keys.csv");
    EXPECT_FALSE(QFile::exists(keysPath)) << "no key practice, no file of keys";

    // Key practice goes into a second file beside the first.
    ASSERT_EQ(m_recorder.Database()->Append({}, {{LocalToday(), "2", 'f', {3, 1, 900, 2}}}),
              DbStatus::kOk);
    QueueModalAnswer(PressYes);  // out.csv is there from the first export
    ASSERT_EQ(ExportRecords(view.get(), &m_recorder, path), ExportResult::kWritten);
    QFile keys(keysPath);
    ASSERT_TRUE(keys.open(QIODevice::ReadOnly));
    // The key is exported both as struck and as the letter it gives: f is ㄹ on the two-set layout
    // (두벌식).
    EXPECT_TRUE(QString::fromUtf8(keys.readAll()).contains(QString::fromUtf8(",두벌식,f,ㄹ,3,1,")));
    const QString wordsPath = m_work.Path() + QStringLiteral("/out-words.csv");
    EXPECT_FALSE(QFile::exists(wordsPath)) << "no word practice, no file of words";

    // Word practice goes into a third.
    WordWrites words;
    // A time of 120 ticks is expected in the file as 1.20 seconds.
    words.words = {{CurrentClock().WallMs(), "ko", QString::fromUtf8("하늘"), 6, 120, 300, 2, 1}};
    ASSERT_EQ(m_recorder.Database()->Append({}, {}, words), DbStatus::kOk);
    // Each queued answer serves one box, so it has to be queued again for this export.
    QueueModalAnswer(PressYes);
    ASSERT_EQ(ExportRecords(view.get(), &m_recorder, path), ExportResult::kWritten);
    QFile wordsFile(wordsPath);
    ASSERT_TRUE(wordsFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(wordsFile.readAll())
                    .contains(QString::fromUtf8(",한글,하늘,1,6,1.20,300,2,1,50.0,1")));
    // A folder that does not exist makes the export fail, and this is reported as such, not as a
    // cancel.
    EXPECT_EQ(ExportRecords(view.get(), &m_recorder,
                            m_work.Path() + QStringLiteral("/no/such/folder/out.csv")),
              ExportResult::kFailed);
}

// Files of an earlier export are replaced only when the learner says so, the two beside
// the records as much as the records' own: one question names every one of them.
TEST_F(RecordsViewTest, ExportAsksBeforeReplacingAnyOfItsFiles) {
    m_recorder.Add(Today(Practice::kShort, 200));
    QApplication::processEvents();
    ASSERT_EQ(m_recorder.Database()->Append({}, {{LocalToday(), "2", 'f', {3, 1, 900, 2}}}),
              DbStatus::kOk);
    auto view = OpenRecords();
    const QString path = m_work.Path() + QStringLiteral("/out.csv");
    // out.csv is absent in both passes, so the question can come only from the side file. It is
    // asked even for out-words.csv, although there is no word practice to export.
    for (const char* side : {"out-keys.csv", "out-words.csv"}) {
        SCOPED_TRACE(side);
        const QString sidePath = m_work.Path() + u'/' + QLatin1String(side);
        m_work.Write(side, "mine");
        QString question;
        // Runs while ExportRecords is still on the stack, so the local question is alive and
        // filled by the time the call returns.
        QueueModalAnswer([&](QDialog& box) {
            question = static_cast<QMessageBox&>(box).text();
            box.reject();  // 아니오
        });
        EXPECT_EQ(ExportRecords(view.get(), &m_recorder, path), ExportResult::kCancelled);
        EXPECT_TRUE(question.contains(QLatin1String(side))) << question.toStdString();
        EXPECT_EQ(Bytes(sidePath), "mine");
        // Refusing stops the export before its first file, so no half set of files is left.
        EXPECT_FALSE(QFile::exists(path));
        // Leaves the next pass with one existing file, its own.
        QFile::remove(sidePath);
    }
    m_work.Write("out.csv", "mine");
    m_work.Write("out-keys.csv", "mine");
    QString question;
    // A single answer is queued for two existing files: both names must be in the one text it
    // captures.
    QueueModalAnswer([&](QDialog& box) {
        question = static_cast<QMessageBox&>(box).text();
        PressYes(box);
    });
    ASSERT_EQ(ExportRecords(view.get(), &m_recorder, path), ExportResult::kWritten);
    EXPECT_TRUE(question.contains(QStringLiteral("out.csv")) &&
                question.contains(QStringLiteral("out-keys.csv")))
        << question.toStdString();
    EXPECT_NE(Bytes(path), "mine");
    EXPECT_NE(Bytes(m_work.Path() + QStringLiteral("/out-keys.csv")), "mine");
}

TEST_F(RecordsViewTest, ExportOfADamagedFileSaysWhatItCouldNotWrite) {
    // Put in place before the recorder first opens its file, so the damage is met while reading.
    MakeDamagedHalfWay(m_recordsDir.filePath(QStringLiteral("records.db")));
    auto view = OpenRecords();
    const QString path = m_work.Path() + QStringLiteral("/out.csv");
    QString told;
    QueueModalAnswer([&](QDialog& box) {
        told = static_cast<QMessageBox&>(box).text();
        box.accept();
    });
    // Ten rows at a time: the chunks ahead of the damage are written, and the rest is reported as
    // missing.
    EXPECT_EQ(ExportRecords(view.get(), &m_recorder, path, 10), ExportResult::kPartly);
    EXPECT_TRUE(told.contains(QString::fromUtf8("%1개 가운데").arg(kDamagedRecords)))
        << told.toStdString();
    // The usual message of success must not appear beside the partial one.
    EXPECT_FALSE(told.contains(QString::fromUtf8("기록을 내보냈습니다")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Line breaks less one for the heading give the rows. The file must hold some but not all, in
    // agreement with the message.
    const qsizetype nRows = file.readAll().count('\n') - 1;
    EXPECT_GT(nRows, 0);
    EXPECT_LT(nRows, kDamagedRecords);
}

// A long export reads a few rows at a time and lets the event loop run between them: the
// window stays responsive, and the progress dialog's 취소 stops it without a file or a word.
TEST_F(RecordsViewTest, ExportRunsOnTheEventLoopAndCanBeCancelled) {
    // Five records read one at a time leave several turns of the loop in which to cancel.
    for (int n = 0; n < 5; ++n) m_recorder.Add(Today(Practice::kShort, 200 + n));
    auto view = OpenRecords();
    const QString path = m_work.Path() + QStringLiteral("/out.csv");
    int nTurns = 0;
    // Queued before the export starts, this can fire only if the export itself runs the event
    // loop.
    QTimer::singleShot(0, view.get(), [&] {
        ++nTurns;
        QProgressDialog* pProgress = view->findChild<QProgressDialog*>();
        // A failed ASSERT returns from the lambda only; the export would then run on uncancelled
        // and fail the checks below.
        ASSERT_NE(pProgress, nullptr);
        pProgress->cancel();
    });
    const int nBoxes = UnansweredModalRuns();
    EXPECT_EQ(ExportRecords(view.get(), &m_recorder, path, 1), ExportResult::kCancelled);
    EXPECT_EQ(nTurns, 1) << "the event loop ran during the export";
    EXPECT_EQ(UnansweredModalRuns(), nBoxes) << "no message box";
    EXPECT_FALSE(QFile::exists(path));
}

// The colour of a key's cap on the heat map, clear of its legend and figure.
QColor HeatCapColour(CRecordsView& view, char key) {
    // KeyRect gives places on the practice keyboard; the shift moves them from the top of that
    // area to where the heat map draws its keyboard. If either constant were left out, the wrong
    // pixels would be sampled.
    const QRect rc = KeyRect(key).translated(0, kHeatKeyboardTop - kKeyboardArea.top());
    return view.grab().toImage().pixelColor(rc.left() + 4, rc.bottom() - 4);
}

TEST_F(RecordsViewTest, HeatMapAfterADrillShowsTheSlowKeyAndTheMissedKey) {
    // The drill follows the input mode, so its strikes are recorded under the "en" layout looked
    // up below.
    SetInputMode(InputMode::Alpha);
    {
        // Home row: f is slow, k is missed (l struck first) every other time.
        CDrillFile store;
        CKeyView drill(&m_frame, ProgramKeyLinks(&m_recorder, store), m_sounds.On());
        // Strikes whatever key the drill asks for next, so the test does not depend on the order
        // of the keys.
        for (int n = 0; n < 90; ++n) {
            const char key = drill.Run().Expected();
            // On odd turns that ask for k, l is struck first as a miss and the right key follows.
            // On even turns k is struck correctly, so it ends up with both.
            if (key == 'k' && n % 2) {
                m_clock.Advance(150);
                drill.StrikeKey('l');
            }
            // The time since the previous strike is what the key is charged with: 900 ms for f
            // against 200 ms for others.
            m_clock.Advance(key == 'f' ? 900 : 200);
            drill.StrikeKey(key);
        }
        QTest::keyClick(&drill, Qt::Key_Escape);  // leaving writes the keys struck
    }
    QApplication::processEvents();
    EXPECT_FALSE(m_recorder.HasPendingKeys());

    auto view = OpenRecords();
    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_TRUE(view->Model().IsKeyboardShown());
    // The screen starts on the program's own layout; one step leads to "en", where the drill's
    // strikes are.
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    ASSERT_EQ(view->Model().HeatLayout(), "en");
    const std::map<char, KeyTally>& keys = view->Model().Keys().layouts.at("en");
    EXPECT_GT(keys.at('k').nWrong, 0);
    EXPECT_EQ(keys.at('f').nWrong, 0);

    enum Look { kWeak, kStrong, kNone };  // red, green, the plain cap
    // f is green for accuracy and red for speed, so a map that ignored the measure would fail. q
    // is not in the home row and was not struck, which leaves its cap plain.
    const struct {
        HeatMeasure measure;
        char key;
        Look look;
    } cases[] = {
        {HeatMeasure::kAccuracy, 'k', kWeak}, {HeatMeasure::kAccuracy, 'f', kStrong},
        {HeatMeasure::kSpeed, 'f', kWeak},    {HeatMeasure::kSpeed, 'a', kStrong},
        {HeatMeasure::kAccuracy, 'q', kNone},
    };
    for (const auto& c : cases) {
        view->SetMeasure(c.measure);
        const QColor cap = HeatCapColour(*view, c.key);
        SCOPED_TRACE(std::string(1, c.key) + " look " + std::to_string(c.look));
        switch (c.look) {
            case kWeak:
                // Compares channels by a margin instead of naming a colour, so shades may change
                // as long as red clearly leads, and green in the next case.
                EXPECT_GT(cap.red(), cap.green() + 80);
                break;
            case kStrong:
                EXPECT_GT(cap.green(), cap.red() + 40);
                break;
            case kNone:
                EXPECT_EQ(cap, kOtherCap);
                break;
        }
    }

    // The last case left the measure at accuracy, so Up has to change it to speed.
    QTest::keyClick(view.get(), Qt::Key_Up);
    EXPECT_EQ(view->Model().Measure(), HeatMeasure::kSpeed);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, AreaByName(*view, "차트").center());
    EXPECT_FALSE(view->Model().IsKeyboardShown());
}

}  // namespace
