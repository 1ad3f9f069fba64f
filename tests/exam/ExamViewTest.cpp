// The typing test screen run offscreen on a test clock: a test typed tick by tick with its
// rings, the clock and the result; abandoning only once confirmed; leaving the window; pasted
// text set back; and the certificate written as PDF and PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "exam/ExamLayout.h"
#include "exam/ExamView.h"
#include "keyboard/KeyLayout.h"
#include "platform/Modal.h"
#include "platform/TypingField.h"
#include "testing/DialogAnswers.h"
#include "testing/Fakes.h"

namespace {

void AnswerYes(QDialog& dlg) { static_cast<QMessageBox&>(dlg).button(QMessageBox::Yes)->click(); }

class ExamViewTest : public ::testing::Test {
protected:
    void SetUp() override { m_frame.show(); }

    std::unique_ptr<CExamView> Open() {
        ExamLinks links;
        links.passages = [] {
            return std::vector<PassageEntry>{{"en01.nrg", QStringLiteral("Cats")}};
        };
        links.lines = [](const PassageEntry&) {
            return std::vector<std::string>{"the cat sat", "on the mat", "and slept"};
        };
        links.random = [] { return 0; };
        links.wallMs = [this] { return m_clock.WallMs(); };
        links.strokesOf = StrokesOn(CKeyLayout::English());
        links.record = [this](const ExamRecord& r) { m_records.push_back(r); };
        auto view = std::make_unique<CExamView>(&m_frame, links, ExamChoice{false, 1}, QString(),
                                                m_sounds.On());
        view->OnInitialUpdate();
        view->show();
        Paint();
        return view;
    }

    void Paint() { QApplication::processEvents(); }

    void Tick(CExamView& view, const std::string& text, int nMs = 10) {
        view.Field(view.Session().Run().Row()).SetText(text);
        m_clock.Advance(nMs);
        view.OnTimer(kExamTimerId);
        Paint();
    }

    /// Types text a letter a tick, from what the field holds.
    void Type(CExamView& view, const std::string& text) {
        const size_t nFrom = view.Field(view.Session().Run().Row()).GetText().size();
        for (size_t n = nFrom + 1; n <= text.size(); ++n) Tick(view, text.substr(0, n));
    }

    /// Starts a test and types its first line with a wrong second letter, then waits out
    /// the minute.
    void TypeAMinute(CExamView& view) {
        QTest::keyClick(&view, Qt::Key_Return);
        Paint();
        Type(view, "txe cat sat ");
        Tick(view, "");
        Tick(view, "o");
        while (view.Session().Mode() == ExamMode::kRunning) Tick(view, "o", 1000);
    }

    CTempWorkDir m_work;
    CTestClock m_clock;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
    std::vector<ExamRecord> m_records;
};

TEST_F(ExamViewTest, ATestRingsItsErrorsRunsItsMinuteAndShowsItsResult) {
    auto view = Open();
    EXPECT_EQ(view->Session().Mode(), ExamMode::kChoosing);
    EXPECT_FALSE(view->Field(0).isVisible());
    QTest::keyClick(view.get(), Qt::Key_Return);
    Paint();
    ASSERT_EQ(view->Session().Mode(), ExamMode::kReady);
    EXPECT_TRUE(view->Field(0).isVisible());
    EXPECT_TRUE(view->IsTimerRunning(kExamTimerId));

    Tick(*view, "t");
    Tick(*view, "tx");  // h mistyped: its ring under the second letter, and the error sound
    const MarkRect ring{kLongLayout.marks.nMarkLeft + 10 + 2, kLongLayout.marks.nMarkTop, 0, 0};
    EXPECT_EQ(view->OffscreenPicture().pixelColor(ring.left, ring.top), Qt::black);
    EXPECT_EQ(m_sounds.m_played, std::vector<std::string>{"error.wav"});
    Type(*view, "txe cat sat ");
    Tick(*view, "");
    EXPECT_EQ(view->Session().Run().Row(), 1);
    EXPECT_TRUE(view->Field(1).hasFocus());
    while (view->Session().Mode() == ExamMode::kRunning) Tick(*view, "o", 1000);

    ASSERT_EQ(view->Session().Mode(), ExamMode::kResult);
    EXPECT_FALSE(view->Field(0).isVisible());
    EXPECT_FALSE(view->IsTimerRunning(kExamTimerId));
    ASSERT_EQ(m_records.size(), 1u);
    EXPECT_EQ(m_records[0].nStrokes, 13);  // the line's 12 keys and o
    EXPECT_EQ(m_records[0].nTyped, 12 + 1);
    EXPECT_EQ(m_records[0].nCorrect, 11 + 1);
    // Keys after the end go nowhere; Enter starts another test.
    QTest::keyClick(view.get(), Qt::Key_Return);
    Paint();
    EXPECT_EQ(view->Session().Mode(), ExamMode::kReady);
    EXPECT_TRUE(view->Field(0).GetText().empty());
}

TEST_F(ExamViewTest, EscAbandonsOnlyWhenTheLearnerSaysYes) {
    auto view = Open();
    QTest::keyClick(view.get(), Qt::Key_Return);
    Paint();
    Tick(*view, "t");
    QueueModalAnswer(PressEscape);  // 아니오
    QTest::keyClick(&view->Field(0), Qt::Key_Escape);
    Paint();
    EXPECT_EQ(view->Session().Mode(), ExamMode::kRunning);
    QueueModalAnswer(AnswerYes);
    QTest::keyClick(&view->Field(0), Qt::Key_Escape);
    Paint();
    EXPECT_EQ(view->Session().Mode(), ExamMode::kChoosing);
    EXPECT_TRUE(m_records.empty());
    EXPECT_EQ(QueuedModalAnswers(), 0);
    // 시작화면 during a test asks too, and leaves once answered yes.
    QTest::keyClick(view.get(), Qt::Key_Return);
    Tick(*view, "t");
    QueueModalAnswer(AnswerYes);
    view->OnLButtonDown(kExamHomeButton.center());
    Paint();
    EXPECT_EQ(m_frame.m_messages, std::vector<int>{WM_SHOW_START});
    EXPECT_TRUE(m_records.empty());
}

TEST_F(ExamViewTest, LeavingTheWindowEndsTheTestAndPastedTextIsSetBack) {
    auto view = Open();
    QTest::keyClick(view.get(), Qt::Key_Return);
    Tick(*view, "t");
    Tick(*view, "the cat sat on the mat");
    EXPECT_EQ(view->Field(0).GetText(), "t");
    view->OnLeftWindow();
    Paint();
    ASSERT_EQ(view->Session().Mode(), ExamMode::kResult);
    ASSERT_EQ(m_records.size(), 1u);
    EXPECT_TRUE(m_records[0].bLeft);
    QTest::keyClick(view.get(), Qt::Key_F3);
    EXPECT_EQ(view->Session().Mode(), ExamMode::kResult) << "no certificate for a test left";
}

TEST_F(ExamViewTest, TheCertificateIsWrittenAsPdfAndPngWithTheNameTyped) {
    auto view = Open();
    TypeAMinute(*view);
    view->OnLButtonDown(kExamCertificateButton.center());
    Paint();
    ASSERT_EQ(view->Session().Mode(), ExamMode::kCertificate);
    EXPECT_TRUE(view->NameField().isVisible());
    EXPECT_TRUE(view->NameField().hasFocus());

    // Enter without a name: the learner is asked for one, nothing is written.
    QueueModalAnswer(PressEnter);
    QTest::keyClick(&view->NameField(), Qt::Key_Return);
    Paint();
    EXPECT_EQ(QueuedModalAnswers(), 0);
    EXPECT_TRUE(view->NameField().GetText().empty()) << "Enter types nothing into the name";

    QTest::keyClicks(&view->NameField(), QStringLiteral("Ada Lovelace"));
    Paint();
    EXPECT_EQ(view->Session().Name(), QStringLiteral("Ada Lovelace"));
    const QString pdf = m_work.Path() + QStringLiteral("/certificate.pdf");
    QueueModalAnswer(PressEnter);  // the message that says where it went
    ASSERT_TRUE(view->SaveCertificateAs(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    const QImage png(m_work.Path() + QStringLiteral("/certificate.png"));
    EXPECT_EQ(png.size(), QSize(1240, 1754));
    EXPECT_EQ(png.pixelColor(620, 20), QColor::fromRgb(kCertificatePaperRgb));

    // A folder that cannot be written: told, and false.
    QueueModalAnswer(PressEnter);
    EXPECT_FALSE(view->SaveCertificateAs(QStringLiteral("/nonexistent/folder/c.pdf")));
    QTest::keyClick(&view->NameField(), Qt::Key_Escape);
    EXPECT_EQ(view->Session().Mode(), ExamMode::kResult);
}

}  // namespace
