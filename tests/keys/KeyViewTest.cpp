/*
 * Drives a CKeyView with Qt key events, clicks on its painted controls and direct timer calls,
 * then checks the run, the session, the sounds, the frame's messages and the pixels that result.
 * The fixture owns the folder, settings, drill file, clock, sound recorder and frame that a view
 * works with, so two views opened in one test share a stored drill. Texts for the adaptive drill
 * have to be added before its stage is chosen, and an answer to a message box has to be queued
 * before the call that shows it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>

#include "app/KeyLinks.h"
#include "keyboard/KeyPlace.h"
#include "keyboard/KeyboardGeometry.h"
#include "keyboard/KeyboardPainter.h"
#include "keys/KeyScreenLayout.h"
#include "keys/KeyView.h"
#include "platform/InputMode.h"
#include "platform/Modal.h"
#include "platform/UsKeyboard.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"
#include "testing/KeyFakes.h"
#include "testing/Settings.h"

namespace {

// The X key code of the key that gives c on US-QWERTY.
unsigned XKeyCodeOf(char c) {
    // Looks each code up at the shift level c needs, so 'a' and 'A' end at the same key code. The
    // first match wins, and a character that no code gives returns 0.
    for (unsigned nCode = 9; nCode < 100; ++nCode) {
        if (UsQwertyChar(nCode, 0, NeedsShift(c)) == c) return nCode;
    }
    return 0;
}

// The screen with a record of the areas each paint redrew.
class CRecordingKeyView : public CKeyView {
public:
    using CKeyView::CKeyView;
    QRegion m_painted;

protected:
    void OnDraw(QPainter& dc) override {
        // The clip's bounding rectangle goes in, so a single paint with separate parts also counts
        // the gap between them. It is read before the base class draws, as drawing may change the
        // clip, and adds up until a test empties m_painted.
        m_painted += dc.clipBoundingRect().toAlignedRect();
        CKeyView::OnDraw(dc);
    }
};

class KeyViewTest : public ::testing::Test {
protected:
    void SetUp() override { m_frame.show(); }

    /// The program's links, its drill kept in the working folder, no records.
    KeySessionLinks Links() { return ProgramKeyLinks(nullptr, m_drillFile); }

    // The input mode is set before the view is built, as the view takes its language from it.
    // repaint() draws at once and processEvents() delivers what is queued, so a test can read
    // pixels as soon as this returns.
    std::unique_ptr<CKeyView> Open(InputMode mode) {
        SetInputMode(mode);
        auto view = std::make_unique<CKeyView>(&m_frame, Links(), m_sounds.On());
        view->OnInitialUpdate();
        view->show();
        view->repaint();
        QApplication::processEvents();
        return view;
    }

    /// Presses the key at c's place as the X server sends it, with text of another layout.
    void Press(CKeyView& view, char c, Qt::KeyboardModifiers extra = Qt::NoModifier) {
        const Qt::KeyboardModifiers mods =
            (NeedsShift(c) ? Qt::ShiftModifier : Qt::NoModifier) | extra;
        // Only the native scan code names the key here: Qt's key is unknown and the text is a
        // Cyrillic letter, so a view that judged by either would fail.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, mods, XKeyCodeOf(c), 0, 0,
                        QStringLiteral("й"));
        QApplication::sendEvent(&view, &event);
        // Time moves after the event, so presses in a row lie 250 ms apart: ten of them take the
        // clock on by 2.5 s.
        m_clock.Advance(250);
        QApplication::processEvents();
    }
    void PressQtKey(CKeyView& view, int nKey) {
        QKeyEvent event(QEvent::KeyPress, nKey, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
        QApplication::processEvents();
    }

    /// Clicks the painted control the learner reads as name.
    static void Click(CKeyView& view, const char* name) {
        for (const NamedArea& area : view.Areas()) {
            if (area.strName != QString::fromUtf8(name)) continue;
            view.OnLButtonDown(area.rc.center());
            QApplication::processEvents();
            // Stops at the first match, before the loop can go on over areas the click has
            // changed; choosing the adaptive stage, for one, adds two.
            return;
        }
        ADD_FAILURE() << "no control named " << name;
    }

    static QColor CapColour(const CKeyView& view, char key) {
        const QRect rc = KeyRect(PlainKey(key));
        return view.OffscreenPicture().pixelColor(rc.right() - 5,
                                                  rc.center().y() + 3);  // clear of the legends
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the drill
    // file kept in it.
    CTempWorkDir m_work;
    CSettingsForTest m_settings;
    CDrillFile m_drillFile;
    CTestClock m_clock;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
};

}  // namespace

TEST_F(KeyViewTest, KeysAreJudgedByPlaceWithAPlantedWrongKey) {
    for (const InputMode mode : {InputMode::Hangul, InputMode::Alpha}) {
        auto view = Open(mode);
        EXPECT_EQ(view->Session().IsKorean(), mode == InputMode::Hangul);
        const char first = view->Run().Expected();
        EXPECT_EQ(CapColour(*view, first), FingerColour(FingerOf(first)))
            << "the next key is lit in its finger's colour";
        const char wrong = first == 'a' ? 's' : 'a';
        Press(*view, wrong);
        EXPECT_EQ(view->Run().Wrong(), 1);
        EXPECT_EQ(view->Run().Pos(), 0) << "the drill waits for the right key";
        EXPECT_EQ(CapColour(*view, wrong), kWrongKey) << "the wrong key flashes red";
        EXPECT_EQ(m_sounds.m_played, std::vector<std::string>{"error.wav"});
        Press(*view, first);
        EXPECT_EQ(view->Run().Right(), 1);
        EXPECT_EQ(CapColour(*view, first), kRightKey) << "the right key flashes green";
        view->OnTimer(CKeyView::kFlashTimer);
        QApplication::processEvents();
        // Only the green is ruled out, since the same key may be the next one and then wears its
        // finger's colour.
        EXPECT_NE(CapColour(*view, first), kRightKey) << "the flash ends";
        // The recorder outlives each view, and the Alpha pass again expects exactly one error.wav.
        m_sounds.m_played.clear();
    }
}

TEST_F(KeyViewTest, CapsLockAndChordsDoNotChangeTheKey) {
    auto view = Open(InputMode::Alpha);
    const char first = view->Run().Expected();
    // CapsLock on: the X server sends the capital's text without Shift.
    QKeyEvent caps(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, XKeyCodeOf(first), 0, 0,
                   QString(QChar(first)).toUpper());
    QApplication::sendEvent(view.get(), &caps);
    EXPECT_EQ(view->Run().Right(), 1);
    // The view opens on the home row, which has no 'q' on the English layout, so this would count
    // as wrong if Ctrl were ignored.
    Press(*view, 'q', Qt::ControlModifier);
    EXPECT_EQ(view->Run().Wrong(), 0);
}

TEST_F(KeyViewTest, AStageEndsAfterItsKeysAndEnterStartsItAgain) {
    auto view = Open(InputMode::Alpha);
    for (int i = 0; i < kStageKeys; ++i) view->StrikeKey(view->Run().Expected());
    EXPECT_TRUE(view->IsFinished());
    view->StrikeKey('a');
    EXPECT_EQ(view->Run().Right(), kStageKeys);
    PressQtKey(*view, Qt::Key_Return);
    EXPECT_FALSE(view->IsFinished());
    EXPECT_EQ(view->Run().Right(), 0);
}

TEST_F(KeyViewTest, KeyboardChoosesStagesAndLanguageAndLeaves) {
    auto view = Open(InputMode::Hangul);
    PressQtKey(*view, Qt::Key_Tab);
    EXPECT_EQ(view->Session().CurrentStage(), Stage::UpperRow);
    // F6 goes straight to the sixth stage in the order of the painted buttons, as F8 does to the
    // eighth, the adaptive one.
    PressQtKey(*view, Qt::Key_F6);
    EXPECT_EQ(view->Session().CurrentStage(), Stage::ShiftedKeys);
    EXPECT_TRUE(NeedsShift(view->Run().Expected()));
    PressQtKey(*view, Qt::Key_Hangul);
    EXPECT_FALSE(view->Session().IsKorean());
    Click(*view, "한글");
    EXPECT_TRUE(view->Session().IsKorean());
    PressQtKey(*view, Qt::Key_Escape);
    // The whole list is compared, so none of the steps before may have sent the frame a message.
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
}

TEST_F(KeyViewTest, TheAdaptiveDrillKeepsItsStateBetweenRuns) {
    m_work.Write("k.nrg", "\xB0\xA1\xB3\xAA \xB4\xD9\xB6\xF3 \xB8\xB6\xB9\xD9");  // 가나 다라 마바
    m_settings.AddText(0, "k", "k.nrg");
    {
        // The block destroys the first view, so the second can know the target and the statistics
        // only from the stored drill.
        auto view = Open(InputMode::Hangul);
        PressQtKey(*view, Qt::Key_F8);
        ASSERT_TRUE(view->Session().Drill());
        PressQtKey(*view, Qt::Key_PageUp);
        EXPECT_EQ(view->Session().Drill()->State().nTargetKpm, kDefaultTargetKpm + 10);
        for (int i = 0; i < 30; ++i) Press(*view, view->Run().Expected());
    }
    auto view = Open(InputMode::Hangul);
    view->ChooseStage(Stage::Adaptive);
    ASSERT_TRUE(view->Session().Drill());
    EXPECT_EQ(view->Session().Drill()->State().nTargetKpm, kDefaultTargetKpm + 10);
    EXPECT_FALSE(view->Session().Drill()->State().stats.empty());
}

TEST_F(KeyViewTest, ADrillThatCannotBeKeptIsToldAndThePracticeGoesOn) {
    CMemoryDrillStore store;
    store.m_strFailure = "disk full";
    QString told;
    QueueModalAnswer([&](QDialog& dlg) {
        if (auto* pBox = qobject_cast<QMessageBox*>(&dlg)) told = pBox->text();
        PressEnter(dlg);
    });
    m_work.Write("e.nrg", "all lads had a salad");
    m_settings.AddText(1, "e", "e.nrg");
    SetInputMode(InputMode::Alpha);
    CKeyView view(&m_frame, ProgramKeyLinks(nullptr, store), m_sounds.On());
    view.ChooseStage(Stage::Adaptive);
    view.ChooseStage(Stage::HomeRow);
    EXPECT_TRUE(told.contains(QStringLiteral("disk full"))) << told.toStdString();
    EXPECT_EQ(view.Session().CurrentStage(), Stage::HomeRow);
    // Zero left means the box did come up and took the answer.
    EXPECT_EQ(QueuedModalAnswers(), 0);
}

TEST_F(KeyViewTest, AKeyRepaintsOnlyTheLineKeyboardAndFiguresAroundIt) {
    SetInputMode(InputMode::Alpha);
    CRecordingKeyView view(&m_frame, Links(), m_sounds.On());
    view.show();
    view.repaint();
    QApplication::processEvents();
    // Drops the first full paint, so that only what the strike redraws is counted.
    view.m_painted = QRegion();
    view.StrikeKey(view.Run().Expected());
    QApplication::processEvents();
    // Without this, a view that painted nothing would pass all the checks below.
    EXPECT_FALSE(view.m_painted.isEmpty());
    EXPECT_FALSE(view.m_painted.intersects(kTitleArea)) << "the title stays";
    for (const NamedArea& area : view.Areas())
        EXPECT_FALSE(view.m_painted.intersects(area.rc)) << area.strName.toStdString() << " stays";
    EXPECT_LT(view.m_painted.boundingRect().bottom(), KeyRect(' ').top()) << "the space bar stays";
    // Only the keys struck and next: the keyboard between the line and them is not redrawn.
    int nKeys = 0;
    for (int nRow = 0; nRow < kKeyRows; ++nRow) {
        for (const char* p = RowKeys(nRow); *p; ++p)
            nKeys += view.m_painted.intersects(KeyRect(*p));
    }
    // The struck and the next key make two caps touched, and the limit leaves room for one more.
    EXPECT_LE(nKeys, 3);
}

TEST_F(KeyViewTest, WithoutTextsTheAdaptiveDrillIsExplainedNotEntered) {
    QString told;
    QueueModalAnswer([&](QDialog& dlg) {
        if (auto* pBox = qobject_cast<QMessageBox*>(&dlg)) told = pBox->text();
        PressEnter(dlg);
    });
    auto view = Open(InputMode::Alpha);
    PressQtKey(*view, Qt::Key_F8);
    EXPECT_TRUE(told.contains(QString::fromUtf8("영문 연습글"))) << told.toStdString();
    EXPECT_EQ(view->Session().CurrentStage(), Stage::HomeRow);
    EXPECT_EQ(QueuedModalAnswers(), 0);
}

TEST_F(KeyViewTest, ItsControlsAreNamedAsTheLearnerReadsThem) {
    m_work.Write("e.nrg", "all lads had a salad");
    m_settings.AddText(1, "e", "e.nrg");
    auto view = Open(InputMode::Alpha);
    const auto names = [&] {
        QStringList list;
        for (const NamedArea& area : view->Areas()) list << area.strName;
        return list.join(u',');
    };
    EXPECT_EQ(names(), QString::fromUtf8("한글,English,시작화면,기본자리,윗줄,아랫줄,가운데,전체,"
                                         "윗글쇠,숫자·기호,맞춤 연습"));
    Click(*view, "맞춤 연습");
    ASSERT_TRUE(view->Session().Drill());
    EXPECT_TRUE(names().endsWith(QString::fromUtf8("맞춤 연습,목표 −,목표 +")));
    Click(*view, "목표 +");
    EXPECT_EQ(view->Session().Drill()->State().nTargetKpm, kDefaultTargetKpm + kTargetStep);
    Click(*view, "시작화면");
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
}

// A kill while the drill runs loses no more than a few seconds of it: the state is in the
// file while the screen is still open.
TEST_F(KeyViewTest, TheDrillIsKeptEveryFewSecondsWhileItRuns) {
    m_work.Write("e.nrg", "all lads had a salad");
    m_settings.AddText(1, "e", "e.nrg");
    auto view = Open(InputMode::Alpha);
    view->ChooseStage(Stage::Adaptive);
    // The strikes a state holds: in the file, or in the drill on screen.
    const auto strikes = [](const std::optional<DrillState>& state) {
        int n = 0;
        // Both branches yield one temporary map, a copy of stats in the first case, which the
        // range-for keeps alive through the loop.
        for (const auto& entry : state ? state->stats : std::map<char, KeyStat>{})
            n += entry.second.nSamples;
        return n;
    };
    // A new CDrillFile each time, so the count comes from the file and not from what m_drillFile
    // may hold.
    const auto kept = [&] { return strikes(CDrillFile().Load("en")); };
    const auto onScreen = [&] { return strikes(view->Session().Drill()->State()); };

    for (int i = 0; i < 10; ++i) Press(*view, view->Run().Expected());  // 2.5 s
    EXPECT_EQ(kept(), 0) << "not yet";
    EXPECT_TRUE(view->IsTimerRunning(CKeyView::kKeepTimer));
    // 25 presses in all put the last one at 24 × 250 = 6000 ms after the first.
    for (int i = 0; i < 15; ++i) Press(*view, view->Run().Expected());  // past 5 s
    EXPECT_GT(kept(), 0);

    // The learner stops typing: the screen's timer keeps the last keys once they are due.
    Press(*view, view->Run().Expected());
    view->OnTimer(CKeyView::kKeepTimer);
    EXPECT_LT(kept(), onScreen()) << "not due yet";
    // A whole interval more makes the save due wherever within it the last one fell.
    m_clock.Advance(kDrillSaveMs);
    view->OnTimer(CKeyView::kKeepTimer);
    EXPECT_EQ(kept(), onScreen());
    EXPECT_FALSE(view->IsTimerRunning(CKeyView::kKeepTimer)) << "nothing more to keep";
}
