#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "app/ProgramSettings.h"
#include "app/nrgs.h"
#include "platform/Modal.h"
#include "platform/TypingField.h"
#include "start/AboutDlg.h"
#include "start/SetupDlg.h"
#include "start/nrgsView.h"
#include "testing/Fakes.h"
#include "testing/Settings.h"
#include "testing/StrangeFiles.h"

namespace {

// The start screen with a record of the areas each paint redrew.
class CRecordingStartView : public CNrgsView {
public:
    using CNrgsView::CNrgsView;
    std::vector<QRect> m_painted;

protected:
    void OnDraw(QPainter& dc) override {
        m_painted.push_back(dc.clipBoundingRect().toAlignedRect());
        CNrgsView::OnDraw(dc);
    }
};

struct Button {
    int nCode;
    int left, top, right, bottom;
    QPoint Center() const { return QPoint((left + right) / 2, (top + bottom) / 2); }
    QRect Rect() const { return QRect(left, top, right - left, bottom - top); }
};

const Button kButtons[] = {
    {CNrgsView::kShort, 147, 149, 259, 187}, {CNrgsView::kLong, 268, 149, 384, 188},
    {CNrgsView::kGame, 255, 209, 330, 250},  {CNrgsView::kSetup, 67, 208, 183, 250},
    {CNrgsView::kAbout, 393, 209, 567, 251}, {CNrgsView::kRecords, 488, 149, 568, 188},
    {CNrgsView::kWords, 26, 149, 138, 187},  {CNrgsView::kExam, 393, 149, 473, 188},
};
const QRect kWhole(0, 0, 600, 380);

class StartViewTest : public ::testing::Test {
protected:
    void TearDown() override { SetModalTestMode(true); }

    // Builds the screen (which reads nrgs.cfg) in a shown frame, painted once.
    CRecordingStartView& View() {
        if (!m_pView) {
            m_pView = new CRecordingStartView(&m_frame, m_programSettings);
            m_pView->OnInitialUpdate();
            m_frame.show();
            Flush();
            m_pView->m_painted.clear();
        }
        return *m_pView;
    }
    // Lets queued repaints and posted messages happen.
    static void Flush() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Moves the pointer and returns the areas repainted because of it.
    std::vector<QRect> MoveTo(QPoint point) {
        View().m_painted.clear();
        View().OnMouseMove(point);
        Flush();
        return View().m_painted;
    }

    CTempWorkDir m_dir;
    CSettingsForTest m_settings;
    CSoundRecorder m_sound;
    CProgramSettings m_programSettings;
    CFakeFrame m_frame;
    CRecordingStartView* m_pView = nullptr;
};

TEST_F(StartViewTest, ButtonsHoldTheirRectanglesWithRightAndBottomEdgesOutside) {
    for (const Button& b : kButtons) {
        SCOPED_TRACE(b.nCode);
        const struct {
            QPoint point;
            int nHover;
        } cases[] = {
            {{b.left, b.top}, b.nCode},
            {{b.right - 1, b.bottom - 1}, b.nCode},
            {{b.right, b.top}, CNrgsView::kNone},
            {{b.left, b.bottom}, CNrgsView::kNone},
            {{b.left - 1, b.top}, CNrgsView::kNone},
            {{b.left, b.top - 1}, CNrgsView::kNone},
        };
        for (const auto& c : cases) {
            View().OnMouseMove(c.point);
            EXPECT_EQ(View().Hover(), c.nHover) << c.point.x() << "," << c.point.y();
        }
    }
}

TEST_F(StartViewTest, EnteringRepaintsTheButtonMovingOutsideRepaintsAll) {
    const Button& shortB = kButtons[0];
    const Button& longB = kButtons[1];
    const struct {
        QPoint point;
        int nHover, nLastHover;
        bool bPlain;
        std::vector<QRect> painted;
    } steps[] = {
        {{10, 10}, CNrgsView::kNone, CNrgsView::kNone, true, {kWhole}},
        {shortB.Center(), CNrgsView::kShort, CNrgsView::kNone, false, {shortB.Rect()}},
        {{shortB.left + 1, shortB.top + 1}, CNrgsView::kShort, CNrgsView::kNone, false, {}},
        {{shortB.right, shortB.top}, CNrgsView::kNone, CNrgsView::kShort, true, {kWhole}},
        {longB.Center(), CNrgsView::kLong, CNrgsView::kShort, false, {longB.Rect()}},
        // A jump from one button straight onto another moves the highlight.
        {shortB.Center(),
         CNrgsView::kShort,
         CNrgsView::kShort,
         false,
         {shortB.Rect().united(longB.Rect())}},
        {{599, 379}, CNrgsView::kNone, CNrgsView::kShort, true, {kWhole}},
    };
    int nStep = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(nStep++);
        EXPECT_EQ(MoveTo(s.point), s.painted);
        EXPECT_EQ(View().Hover(), s.nHover);
        EXPECT_EQ(View().LastHover(), s.nLastHover);
        EXPECT_EQ(View().IsPlain(), s.bPlain);
    }
}

TEST_F(StartViewTest, HighlightPictureShowsOnlyWhileThePointerIsOnItsButton) {
    for (const Button& b : kButtons) {
        SCOPED_TRACE(b.nCode);
        MoveTo({5, 5});
        const QImage plain = View().OffscreenPicture().copy(b.Rect());
        MoveTo(b.Center());
        EXPECT_TRUE(View().OffscreenPicture().copy(b.Rect()) != plain);
        MoveTo({5, 5});
        EXPECT_TRUE(View().OffscreenPicture().copy(b.Rect()) == plain);
    }
}

TEST_F(StartViewTest, ClicksPlayTheClickSoundAndPostTheirScreenAfterReturning) {
    const struct {
        const char* name;
        QPoint point;
        int bSound;
        std::vector<int> posted;
    } cases[] = {
        {"short", kButtons[0].Center(), 1, {WM_SHOW_SHORT}},
        {"long", kButtons[1].Center(), 1, {WM_SHOW_LONG}},
        {"long, sound off", kButtons[1].Center(), 0, {WM_SHOW_LONG}},
        {"game", kButtons[2].Center(), 1, {WM_SHOW_GAME}},
        {"records", kButtons[5].Center(), 1, {WM_SHOW_RECORDS}},
        {"words", kButtons[6].Center(), 1, {WM_SHOW_WORDS}},
        {"exam", kButtons[7].Center(), 1, {WM_SHOW_EXAM}},
        {"short's right edge", {259, 160}, 1, {}},
        {"long's bottom edge", {320, 188}, 1, {}},
        {"outside", {5, 5}, 1, {}},
        {"outside, sound off", {5, 5}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View();
        g_bSound = c.bSound;
        m_sound.m_played.clear();
        m_frame.m_messages.clear();
        View().OnLButtonDown(c.point);
        EXPECT_TRUE(m_frame.m_messages.empty()) << "posted, never sent";
        Flush();
        EXPECT_EQ(m_frame.m_messages, c.posted);
        EXPECT_EQ(m_sound.m_played,
                  c.bSound ? std::vector<std::string>{"click.wav"} : std::vector<std::string>{});
    }
    EXPECT_EQ(UnansweredModalRuns(), 0);
}

TEST_F(StartViewTest, KeysMoveTheHighlightAsThePointerDoesAndEnterActs) {
    View();
    g_bSound = 1;
    const QImage plain = View().OffscreenPicture();
    // Esc, and Enter with nothing highlighted, do nothing at all.
    for (const int nKey : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        QTest::keyClick(&View(), Qt::Key(nKey));
        Flush();
    }
    EXPECT_TRUE(View().IsPlain());
    EXPECT_TRUE(m_frame.m_messages.empty());
    EXPECT_TRUE(m_sound.m_played.empty());

    const struct {
        Qt::Key key;
        int nHover;
    } steps[] = {
        {Qt::Key_Tab, CNrgsView::kWords},  {Qt::Key_Right, CNrgsView::kShort},
        {Qt::Key_Right, CNrgsView::kLong}, {Qt::Key_Right, CNrgsView::kExam},
        {Qt::Key_Down, CNrgsView::kAbout}, {Qt::Key_Backtab, CNrgsView::kGame},
        {Qt::Key_Up, CNrgsView::kLong},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&View(), step.key);
        Flush();
        EXPECT_EQ(View().Hover(), step.nHover);
        EXPECT_FALSE(View().IsPlain());
    }
    // Drawn as the hover draws it: the short button lit, nothing else changed.
    MoveTo(kButtons[0].Center());
    const QImage hovered = View().OffscreenPicture();
    MoveTo({5, 5});
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Right}) {  // 낱말연습 first, then 단문연습
        QTest::keyClick(&View(), key);
        Flush();
    }
    EXPECT_TRUE(View().OffscreenPicture() == hovered);
    EXPECT_FALSE(View().OffscreenPicture() == plain);

    QTest::keyClick(&View(), Qt::Key_Space);
    Flush();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_SHORT});
    EXPECT_EQ(m_sound.m_played, std::vector<std::string>{"click.wav"});
}

TEST_F(StartViewTest, ConstructionReadsTheConfiguration) {
    m_dir.Write("nrgs.cfg", "0\r\n12\r\n");
    View();
    EXPECT_EQ(g_bSound, 0);
    EXPECT_EQ(g_nRepeat, 12);
}

// A FIFO or a device as nrgs.cfg: the program starts on the defaults, says so, and leaves
// the name as it found it.
TEST_F(StartViewTest, AConfigurationThatIsNoFileStartsOnTheDefaultsAndSaysSo) {
    for (const StrangeFile kind : kStrangeFiles) {
        CTempWorkDir dir;
        ASSERT_TRUE(MakeStrangeFile(kind, "nrgs.cfg")) << Name(kind);
        QString text;
        QueueModalAnswer([&text](QDialog& box) {
            const auto* pLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            text = pLabel ? pLabel->text() : QStringLiteral("(no message box)");
            box.accept();
        });
        CNrgsView view(&m_frame, m_programSettings);
        EXPECT_EQ(QueuedModalAnswers(), 0) << Name(kind);
        EXPECT_TRUE(text.contains(QString::fromUtf8("기본 설정"))) << text.toStdString();
        EXPECT_EQ(g_nRepeat, 30);
        EXPECT_EQ(g_longKor.lastIndex, 17);
        struct stat info {};
        ASSERT_EQ(lstat("nrgs.cfg", &info), 0);
        EXPECT_EQ(S_ISFIFO(info.st_mode), kind == StrangeFile::Fifo) << Name(kind);
    }
}

// A configuration with non-default settings and a one-entry catalogue.
const std::string kOwnConfig =
    "0\r\n12\r\n[\xb4\xdc\xb9\xae\xc7\xd1\xb1\xdb]\r\na\r\na.nrg\r\n"
    "[\xb4\xdc\xb9\xae\xbf\xb5\xbe\xee]\r\nb\r\nb.nrg\r\n"
    "[\xc0\xe5\xb9\xae\xc7\xd1\xb1\xdb]\r\nc\r\nc.nrg\r\n"
    "[\xc0\xe5\xb9\xae\xbf\xb5\xbe\xee]\r\nd\r\nd.nrg\r\n";

std::string ReadConfigFile() {
    QFile file("nrgs.cfg");
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// Dates the file back, so that a rewrite shows in its modification time.
void AgeConfigFile() {
    QFile file("nrgs.cfg");
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

bool ConfigFileIsFresh() {
    return QFileInfo("nrgs.cfg").lastModified() > QDateTime::currentDateTime().addSecs(-60);
}

TEST_F(StartViewTest, CancellingTheSettingsLeavesTheFileUntouched) {
    m_dir.Write("nrgs.cfg", kOwnConfig);
    View().OnMouseMove(kButtons[3].Center());
    AgeConfigFile();
    bool bShown = false;
    QueueModalAnswer([&](QDialog& dlg) {
        auto& setup = dynamic_cast<CSetupDlg&>(dlg);
        bShown = setup.m_strRepeat == "12" && setup.m_bSound == 0;
        static_cast<QLineEdit*>(setup.GetDlgItem(1001))->setText("7");
        dlg.reject();
    });
    View().OnLButtonDown(kButtons[3].Center());
    EXPECT_TRUE(bShown);
    EXPECT_EQ(View().Hover(), CNrgsView::kSetup);  // back on the button that opened it
    EXPECT_EQ(g_nRepeat, 12);
    EXPECT_FALSE(ConfigFileIsFresh());
    EXPECT_EQ(ReadConfigFile(), kOwnConfig);
}

TEST_F(StartViewTest, ConfirmedSettingsAreTakenAndSaved) {
    m_dir.Write("nrgs.cfg", kOwnConfig);
    View();
    g_bSound = 1;  // the dialog starts from the settings in force
    QueueModalAnswer([](QDialog& dlg) {
        auto& setup = dynamic_cast<CSetupDlg&>(dlg);
        EXPECT_TRUE(static_cast<QCheckBox*>(setup.GetDlgItem(1000))->isChecked());
        static_cast<QCheckBox*>(setup.GetDlgItem(1000))->setChecked(false);
        static_cast<QLineEdit*>(setup.GetDlgItem(1001))->setText(" 7");
        dlg.accept();
    });
    View().OnLButtonDown(kButtons[3].Center());
    EXPECT_EQ(g_bSound, 0);
    EXPECT_EQ(g_nRepeat, 7);
    EXPECT_EQ(ReadConfigFile(), "0\r\n7\r\n" + kOwnConfig.substr(7));
}

TEST_F(StartViewTest, AboutShowsItsPictureAndWritesNothing) {
    View().OnMouseMove(kButtons[4].Center());
    AgeConfigFile();
    bool bAbout = false;
    QueueModalAnswer([&](QDialog& dlg) {
        bAbout = dynamic_cast<CAboutDlg*>(&dlg) != nullptr;
        dlg.reject();
    });
    View().OnLButtonDown(kButtons[4].Center());
    EXPECT_TRUE(bAbout);
    EXPECT_EQ(View().Hover(), CNrgsView::kAbout);
    EXPECT_FALSE(ConfigFileIsFresh());
}

TEST_F(StartViewTest, TheKeyboardIsAButtonToKeyPositionPractice) {
    const QRect keys(64, 270, 472, 110);
    EXPECT_EQ(View().ButtonRect(CNrgsView::kKeys), keys);
    MoveTo({5, 5});
    const QImage plain = View().OffscreenPicture().copy(keys);
    EXPECT_EQ(MoveTo({300, 330}), std::vector<QRect>{keys});
    EXPECT_EQ(View().Hover(), CNrgsView::kKeys);
    EXPECT_TRUE(View().OffscreenPicture().copy(keys) != plain) << "the keyboard lights up";
    MoveTo({63, 330});
    EXPECT_EQ(View().Hover(), CNrgsView::kNone);
    EXPECT_TRUE(View().OffscreenPicture().copy(keys) == plain);
    m_frame.m_messages.clear();
    View().OnLButtonDown({300, 330});
    Flush();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_KEYS});
}

TEST_F(StartViewTest, TheKeyboardButtonIsTheLastRowOfTheKeyboardHighlight) {
    View();
    g_bSound = 0;
    const struct {
        Qt::Key key;
        int nHover;
    } steps[] = {
        {Qt::Key_Tab, CNrgsView::kWords},     {Qt::Key_Right, CNrgsView::kShort},
        {Qt::Key_Down, CNrgsView::kSetup},    {Qt::Key_Down, CNrgsView::kKeys},
        {Qt::Key_Down, CNrgsView::kKeys},     {Qt::Key_Up, CNrgsView::kGame},
        {Qt::Key_Backtab, CNrgsView::kSetup}, {Qt::Key_Backtab, CNrgsView::kRecords},
        {Qt::Key_Backtab, CNrgsView::kExam},  {Qt::Key_Backtab, CNrgsView::kLong},
        {Qt::Key_Backtab, CNrgsView::kShort}, {Qt::Key_Backtab, CNrgsView::kWords},
        {Qt::Key_Backtab, CNrgsView::kKeys},  {Qt::Key_Tab, CNrgsView::kWords},
        {Qt::Key_Left, CNrgsView::kKeys},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&View(), step.key);
        Flush();
        EXPECT_EQ(View().Hover(), step.nHover) << "key " << static_cast<int>(step.key);
    }
    QTest::keyClick(&View(), Qt::Key_Return);
    Flush();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_KEYS});
}

}  // namespace

namespace {

// What assistive technology reads of the start screen: one named button per painted one,
// and the one under the keyboard highlight focused.
TEST_F(StartViewTest, AScreenReaderNamesTheButtonsAndTheOneHighlighted) {
    QAccessibleInterface* pScreen = QAccessible::queryAccessibleInterface(&View());
    ASSERT_TRUE(pScreen);
    QStringList names;
    for (int i = 0; i < pScreen->childCount(); ++i) {
        QAccessibleInterface* pChild = pScreen->child(i);
        ASSERT_TRUE(pChild);
        if (pChild->role() != QAccessible::Button) continue;
        names << pChild->text(QAccessible::Name);
        EXPECT_EQ(pScreen->indexOfChild(pChild), i);
        EXPECT_EQ(pChild->parent(), pScreen);
    }
    EXPECT_EQ(
        names.join(QLatin1Char('|')),
        QString::fromUtf8(
            "단문연습|장문연습|게임|환경설정|나래글판 정보|기록|자리연습|낱말연습|타자 검정"));

    const QRect rcSetup = kButtons[3].Rect();
    EXPECT_EQ(pScreen->child(3)->rect(),
              QRect(View().mapToGlobal(rcSetup.topLeft()), rcSetup.size()));
    const QAccessibleInterface* pNone = pScreen->focusChild();  // nothing highlighted yet
    EXPECT_TRUE(!pNone || pNone->role() != QAccessible::Button);
    View().setFocus();
    for (int i = 0; i < 6; ++i)
        View().OnKeyDown(Qt::Key_Tab);  // 낱말, 단문, 장문, 검정, 기록, 환경설정
    ASSERT_EQ(View().Hover(), CNrgsView::kSetup);
    QAccessibleInterface* pFocused = pScreen->focusChild();
    ASSERT_TRUE(pFocused);
    EXPECT_EQ(pFocused->text(QAccessible::Name), QString::fromUtf8("환경설정"));
}

TEST_F(StartViewTest, TheChosenScreenSizeIsKeptInTheProgramsOwnSettingsAndAskedOfTheFrame) {
    m_dir.Write("nrgs.cfg", kOwnConfig);
    QSignalSpy asked(&View(), &CNrgsView::screenSizeChosen);
    QueueModalAnswer([](QDialog& dlg) {
        auto* pSizes = dlg.findChild<QComboBox*>();
        ASSERT_TRUE(pSizes);
        ASSERT_EQ(pSizes->count(), 5);
        EXPECT_EQ(pSizes->currentText(), QStringLiteral("100%"));  // the size in use
        EXPECT_EQ(pSizes->itemText(4), QString::fromUtf8("맞춤"));
        pSizes->setCurrentIndex(2);
        dlg.accept();
    });
    View().OnLButtonDown(kButtons[3].Center());
    QFile file(QStringLiteral("settings.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("screen-size=150\n"));
    EXPECT_EQ(ReadConfigFile(), kOwnConfig);  // the catalogue keeps its bytes
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.takeFirst().at(0).toInt(), 150);
}

TEST_F(StartViewTest, TheWordRunLengthIsKeptInTheProgramsOwnSettings) {
    m_dir.Write("nrgs.cfg", kOwnConfig);
    const auto answer = [](const char* typed) {
        return [typed](QDialog& dlg) {
            auto* pWords = static_cast<QLineEdit*>(dynamic_cast<CSetupDlg&>(dlg).GetDlgItem(1003));
            ASSERT_TRUE(pWords);
            EXPECT_EQ(pWords->text(), QStringLiteral("50"));  // the default
            pWords->setText(QString::fromLatin1(typed));
            dlg.accept();
        };
    };
    QueueModalAnswer(answer("50"));
    View().OnLButtonDown(kButtons[3].Center());
    EXPECT_FALSE(QFile::exists(QStringLiteral("settings.ini"))) << "unchanged, nothing written";
    QueueModalAnswer(answer("20"));
    View().OnLButtonDown(kButtons[3].Center());
    QFile file(QStringLiteral("settings.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("word-run=20\n"));
    EXPECT_EQ(m_programSettings.WordRunLength(), 20);
    EXPECT_EQ(ReadConfigFile(), kOwnConfig);
}

// 환경설정 lets the system input method compose Hangul: kept in the program's own settings, and
// the fields made afterwards take its text.
TEST_F(StartViewTest, TheSystemInputMethodChoiceIsKeptAndFollowed) {
    m_dir.Write("nrgs.cfg", kOwnConfig);
    CTypingField::SetSystemInputMethod(false);
    QueueModalAnswer([](QDialog& dlg) {
        auto* pCheck = qobject_cast<QCheckBox*>(dynamic_cast<CSetupDlg&>(dlg).GetDlgItem(1004));
        ASSERT_TRUE(pCheck);
        EXPECT_FALSE(pCheck->isChecked());
        pCheck->setChecked(true);
        dlg.accept();
    });
    View().OnLButtonDown(kButtons[3].Center());
    EXPECT_TRUE(m_programSettings.SystemInputMethod());
    EXPECT_TRUE(CTypingField::UsesSystemInputMethod());
    QFile file(QStringLiteral("settings.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("system-input-method=1\n"));
    CTypingField::SetSystemInputMethod(false);
}

}  // namespace
