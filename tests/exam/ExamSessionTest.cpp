// The typing test without its screen, on tick units of 10 ms: the clock from the first key to
// the end of the test's length, what is counted, the passages given, and the honesty rules.
#include <gtest/gtest.h>

#include <map>

#include "exam/ExamInput.h"
#include "exam/ExamLayout.h"
#include "exam/ExamSession.h"
#include "keyboard/KeyLayout.h"

namespace {

// Two English passages of two short lines and one Korean, so a test soon carries on.
const std::map<std::string, std::vector<std::string>> kTexts = {
    {"en01.nrg", {"ab", "cd"}},
    {"en02.nrg", {"ef", "gh"}},
    {"ko01.nrg", {"\xc7\xd1\xb1\xdb"}},  // 한글
};

struct Kept {
    std::vector<ExamRecord> records;
    std::vector<std::string> had;
    std::vector<std::string> recent;
};

ExamLinks Links(Kept& kept) {
    ExamLinks links;
    links.passages = [] {
        return std::vector<PassageEntry>{{"en01.nrg", QStringLiteral("One")},
                                         {"en02.nrg", QStringLiteral("Two")},
                                         {"ko01.nrg", QString::fromUtf8("하나")}};
    };
    links.lines = [](const PassageEntry& p) { return kTexts.at(p.file); };
    links.recent = [&kept] { return kept.recent; };
    links.had = [&kept](const std::string& file) { kept.had.push_back(file); };
    links.random = [] { return 0; };
    links.wallMs = [] { return int64_t{1'773'489'600'000}; };
    links.strokesOf = StrokesOn(CKeyLayout::Hangul("2"));
    links.record = [&kept](const ExamRecord& r) { kept.records.push_back(r); };
    return links;
}

const ExamChoice kEnglishMinute{false, 1};

// Each text a tick of one unit (10 ms) after the last.
void Type(CExamSession& session, std::initializer_list<const char*> texts) {
    for (const char* text : texts) session.Tick(text, 1);
}

// Ticks of a second with the text unchanged until the test is over; the ticks it took.
int WaitForTheEnd(CExamSession& session, const char* text) {
    int nTicks = 0;
    for (; session.Mode() == ExamMode::kRunning && nTicks < 1000; ++nTicks) session.Tick(text, 100);
    return nTicks;
}

}  // namespace

TEST(ExamSessionTest, TheClockStartsWithTheFirstLetterAndTheFiguresComeFromWhatWasTyped) {
    Kept kept;
    CExamSession session(Links(kept), kEnglishMinute);
    EXPECT_EQ(session.OnKey(ExamKey::kEnter), ExamAction::kNewTest);
    ASSERT_EQ(session.Mode(), ExamMode::kReady);
    EXPECT_EQ(session.Run().TargetLine(), "ab");
    EXPECT_EQ(session.Title(), QStringLiteral("One"));

    session.Tick("", 500);  // waiting costs no time
    const ExamTickResult space = session.Tick(" ", 1);
    EXPECT_EQ(space.setField, std::string()) << "a space before the first letter is dropped";
    EXPECT_EQ(session.Mode(), ExamMode::kReady);
    EXPECT_EQ(session.SecondsLeft(), 60);
    EXPECT_TRUE(kept.had.empty()) << "a passage only looked at is not had";

    session.Tick("a", 40);  // the first letter: the clock starts at it
    EXPECT_EQ(session.Mode(), ExamMode::kRunning);
    EXPECT_EQ(session.ElapsedTicks(), 0);
    EXPECT_EQ(kept.had, (std::vector<std::string>{"en01.nrg", "en02.nrg"}));
    Type(session, {"ab", "ab ", ""});  // line 1 right: 3 strokes; the next row's field empty
    EXPECT_EQ(session.Run().TargetLine(), "cd");
    // Line 2 with a wrong letter, and one right letter of line 3 when the time is up.
    const ExamTickResult wrong = session.Tick("x", 1);
    EXPECT_TRUE(wrong.tick.repaint) << "a ring under the wrong letter";
    session.RecordMark();
    Type(session, {"xd", "xd ", "", "e"});
    EXPECT_EQ(session.SecondsLeft(), 60);  // 0.06 s gone: still the whole minute, rounded up
    EXPECT_EQ(WaitForTheEnd(session, "e"), 60);
    ASSERT_EQ(session.Mode(), ExamMode::kResult);

    // 7 strokes; 7 characters with the two lines' ends, 6 right taking 6 strokes.
    const ExamFigures& f = session.Outcome().figures;
    EXPECT_EQ(f.nSpeed, 7);
    EXPECT_EQ(f.nCorrectSpeed, 6);
    EXPECT_DOUBLE_EQ(f.dAccuracy, 85.7);
    EXPECT_EQ(f.nWpm, 1);
    EXPECT_EQ(f.nNetWpm, 0);
    ASSERT_EQ(kept.records.size(), 1u);
    const ExamRecord& r = kept.records[0];
    EXPECT_EQ(r.strLang, "en");
    EXPECT_EQ(r.nMinutes, 1);
    EXPECT_EQ(r.nStrokes, 7);
    EXPECT_EQ(r.nCorrectStrokes, 6);
    EXPECT_EQ(r.nTyped, 7);
    EXPECT_EQ(r.nCorrect, 6);
    EXPECT_EQ(r.grade, QString::fromUtf8("등급 외"));
    EXPECT_EQ(r.passages, QStringLiteral("en01.nrg,en02.nrg"));
    EXPECT_FALSE(r.bLeft);
    EXPECT_TRUE(session.MayCertify());

    // Keys after the end change nothing.
    session.Tick("ef ", 1);
    EXPECT_EQ(kept.records.size(), 1u);
    EXPECT_EQ(session.Outcome().figures.nSpeed, 7);
}

TEST(ExamSessionTest, WhatReachesTheFieldAfterTheTimeIsUpIsNotCounted) {
    const struct {
        const char* name;
        int nLastTick;  ///< units of the tick that brings the last text, from 5990
        int nStrokes;
    } cases[] = {{"OnTheLastTick", 10, 3}, {"PastTheEnd", 11, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kept kept;
        CExamSession session(Links(kept), kEnglishMinute);
        session.OnKey(ExamKey::kEnter);
        Type(session, {"a"});
        for (int n = 0; n < 599; ++n) session.Tick("a", 10);  // 5990 units
        session.Tick("ab", 0);
        const ExamTickResult last = session.Tick("ab ", c.nLastTick);
        EXPECT_TRUE(last.bOver);
        ASSERT_EQ(kept.records.size(), 1u);
        EXPECT_EQ(kept.records[0].nStrokes, c.nStrokes);
    }
}

TEST(ExamSessionTest, AFastTypistCarriesOnWithAnotherPassageNeverAtTheEnd) {
    Kept kept;
    kept.recent = {"en02.nrg"};  // had last time: given after the other
    CExamSession session(Links(kept), kEnglishMinute);
    session.OnKey(ExamKey::kEnter);
    EXPECT_EQ(session.Title(), QStringLiteral("One"));
    for (int nLine = 0; nLine < 12; ++nLine) {
        const std::string line = session.Run().TargetLine();
        ASSERT_FALSE(line.empty()) << "line " << nLine;
        const ExamTickResult end = session.Tick(line + " ", 1);
        ASSERT_TRUE(end.tick.finished);
        EXPECT_FALSE(end.tick.bRunOver);
        if (nLine == 1) {
            EXPECT_EQ(session.Title(), QStringLiteral("Two"));
        }
    }
    EXPECT_GE(kept.had.size(), 6u);
    EXPECT_EQ(kept.had[0], "en01.nrg");
    WaitForTheEnd(session, "");
    ASSERT_EQ(kept.records.size(), 1u);
    EXPECT_EQ(kept.records[0].nCorrect, 12 * 3);
    EXPECT_TRUE(kept.records[0].passages.startsWith(QStringLiteral("en01.nrg,en02.nrg,en01.nrg")));
}

TEST(ExamSessionTest, PastedTextIsRefusedAndTheFieldSetBack) {
    Kept kept;
    CExamSession session(Links(kept), kEnglishMinute);
    session.OnKey(ExamKey::kEnter);
    Type(session, {"a"});
    const ExamTickResult pasted = session.Tick("abcdef", 1);
    EXPECT_EQ(pasted.setField, std::string("a"));
    EXPECT_FALSE(session.Notice().isEmpty());
    const ExamTickResult typed = session.Tick("ab", 1);  // typed on: counted as ever
    EXPECT_FALSE(typed.setField);
    EXPECT_EQ(session.ElapsedTicks(), 2);
    WaitForTheEnd(session, "ab");
    EXPECT_EQ(kept.records[0].nStrokes, 2);
}

TEST(ExamSessionTest, LeavingTheWindowEndsTheTestWithANoteAndNoCertificate) {
    Kept kept;
    CExamSession session(Links(kept), {true, 3});
    session.OnKey(ExamKey::kEnter);
    session.OnLeftWindow();  // before the first key: nothing to end
    EXPECT_EQ(session.Mode(), ExamMode::kReady);
    Type(session, {"\xc7\xd1"});  // 한
    session.Tick("\xc7\xd1", 3000);
    session.OnLeftWindow();
    ASSERT_EQ(session.Mode(), ExamMode::kResult);
    EXPECT_EQ(session.Outcome().end, ExamEnd::kLeftWindow);
    ASSERT_EQ(kept.records.size(), 1u);
    EXPECT_TRUE(kept.records[0].bLeft);
    EXPECT_EQ(kept.records[0].strLang, "ko");
    EXPECT_EQ(kept.records[0].nSpeed, 0) << "one stroke over the whole three minutes";
    EXPECT_FALSE(session.MayCertify());
    EXPECT_EQ(session.OnKey(ExamKey::kCertificate), ExamAction::kNone);
}

TEST(ExamSessionTest, EscAbandonsOnlyOnceConfirmedAndKeepsNothing) {
    Kept kept;
    CExamSession session(Links(kept), kEnglishMinute);
    session.OnKey(ExamKey::kEnter);
    EXPECT_EQ(session.OnKey(ExamKey::kEscape), ExamAction::kRepaint) << "not started: no question";
    EXPECT_EQ(session.Mode(), ExamMode::kChoosing);
    session.OnKey(ExamKey::kEnter);
    Type(session, {"a"});
    EXPECT_EQ(session.OnKey(ExamKey::kEscape), ExamAction::kAskAbandon);
    EXPECT_EQ(session.OnKey(ExamKey::kChoose), ExamAction::kAskAbandon);
    session.Tick("a", 500);  // the clock runs on while the learner is asked
    EXPECT_EQ(session.ElapsedTicks(), 500);
    EXPECT_TRUE(session.Abandon());
    EXPECT_EQ(session.Mode(), ExamMode::kChoosing);
    EXPECT_TRUE(kept.records.empty());

    // A test whose time runs out while the learner is asked ends and is kept.
    session.OnKey(ExamKey::kEnter);
    Type(session, {"a"});
    EXPECT_EQ(session.OnKey(ExamKey::kEscape), ExamAction::kAskAbandon);
    WaitForTheEnd(session, "a");
    EXPECT_FALSE(session.Abandon());
    EXPECT_EQ(session.Mode(), ExamMode::kResult);
    EXPECT_EQ(kept.records.size(), 1u);
}

TEST(ExamSessionTest, KeysOfTheChooserTheResultAndTheCertificate) {
    Kept kept;
    ExamChoice remembered;
    ExamLinks links = Links(kept);
    links.chosen = [&remembered](const ExamChoice& choice) { remembered = choice; };
    CExamSession session(links, {true, 4}, QString::fromUtf8("홍길동"));
    EXPECT_EQ(session.Choice(), (ExamChoice{true, 1})) << "an unknown length becomes 1 minute";
    const struct {
        ExamKey key;
        ExamChoice after;
    } keys[] = {{ExamKey::kDown, {true, 3}},   {ExamKey::kDown, {true, 5}},
                {ExamKey::kDown, {true, 1}},   {ExamKey::kUp, {true, 5}},
                {ExamKey::kRight, {false, 5}}, {ExamKey::kLeft, {true, 5}}};
    for (const auto& k : keys) {
        EXPECT_EQ(session.OnKey(k.key), ExamAction::kRepaint);
        EXPECT_EQ(session.Choice(), k.after);
    }
    EXPECT_EQ(session.Pick({false, 1}), ExamAction::kRepaint);
    EXPECT_EQ(session.OnKey(ExamKey::kEnter), ExamAction::kNewTest);
    EXPECT_EQ(remembered, (ExamChoice{false, 1}));
    Type(session, {"a"});
    WaitForTheEnd(session, "a");

    EXPECT_EQ(session.OnKey(ExamKey::kCertificate), ExamAction::kRepaint);
    EXPECT_EQ(session.Mode(), ExamMode::kCertificate);
    EXPECT_EQ(session.OnKey(ExamKey::kEnter), ExamAction::kSave);
    EXPECT_EQ(session.OnKey(ExamKey::kPrint), ExamAction::kPrint);
    const ExamCertificate certificate = session.Certificate();
    EXPECT_EQ(certificate.name, QString::fromUtf8("홍길동"));
    EXPECT_EQ(certificate.nMinutes, 1);
    EXPECT_FALSE(certificate.bKorean);
    EXPECT_EQ(certificate.figures.nSpeed, 1);
    EXPECT_EQ(session.OnKey(ExamKey::kEscape), ExamAction::kRepaint);
    EXPECT_EQ(session.Mode(), ExamMode::kResult);

    // Another test: the passage given last is had lately, so the other comes.
    EXPECT_EQ(session.OnKey(ExamKey::kEnter), ExamAction::kNewTest);
    EXPECT_EQ(session.Mode(), ExamMode::kReady);
    EXPECT_EQ(session.Outcome().figures.nSpeed, 0);
    EXPECT_EQ(session.OnKey(ExamKey::kChoose), ExamAction::kRepaint);
    EXPECT_EQ(session.OnKey(ExamKey::kEscape), ExamAction::kLeave);
}

TEST(ExamSessionTest, WithoutPassagesTheChooserSaysSo) {
    Kept kept;
    ExamLinks links = Links(kept);
    links.passages = [] { return std::vector<PassageEntry>{}; };
    CExamSession session(links, kEnglishMinute);
    EXPECT_EQ(session.OnKey(ExamKey::kEnter), ExamAction::kRepaint);
    EXPECT_EQ(session.Mode(), ExamMode::kChoosing);
    EXPECT_FALSE(session.Notice().isEmpty());
}

// Each click as the session stands, from the chooser through a test to its certificate: what
// it asks of the screen and where the session is after it. The panel's two buttons are there
// in every mode; 시작화면 during a test asks first.
TEST(ExamSessionTest, AClickAsksWhatItsChoiceOrButtonStandsFor) {
    Kept kept;
    CExamSession session(Links(kept), kEnglishMinute);
    const QPoint nowhere(20, 20);
    const struct {
        const char* what;
        QPoint at;
        ExamAction action;
        ExamMode after;
    } clicks[] = {
        {"한글", kExamKoreanChoice.center(), ExamAction::kRepaint, ExamMode::kChoosing},
        {"5분", kExamMinuteChoices[2].center(), ExamAction::kRepaint, ExamMode::kChoosing},
        {"English", kExamEnglishChoice.center(), ExamAction::kRepaint, ExamMode::kChoosing},
        {"1분", kExamMinuteChoices[0].center(), ExamAction::kRepaint, ExamMode::kChoosing},
        {"검정선택 in the chooser", kExamSelectButton.center(), ExamAction::kNone,
         ExamMode::kChoosing},
        {"nowhere", nowhere, ExamAction::kNone, ExamMode::kChoosing},
        {"시작화면 in the chooser", kExamHomeButton.center(), ExamAction::kLeave,
         ExamMode::kChoosing},
    };
    for (const auto& c : clicks) {
        EXPECT_EQ(ClickExam(session, c.at), c.action) << c.what;
        EXPECT_EQ(session.Mode(), c.after) << c.what;
    }
    EXPECT_EQ(session.Choice(), kEnglishMinute);

    session.OnKey(ExamKey::kEnter);
    EXPECT_EQ(ClickExam(session, kExamHomeButton.center()), ExamAction::kLeave) << "not started";
    EXPECT_EQ(ClickExam(session, kExamSelectButton.center()), ExamAction::kRepaint);
    EXPECT_EQ(session.Mode(), ExamMode::kChoosing);

    session.OnKey(ExamKey::kEnter);
    Type(session, {"a"});
    EXPECT_EQ(ClickExam(session, kExamKoreanChoice.center()), ExamAction::kNone);
    EXPECT_EQ(ClickExam(session, kExamSelectButton.center()), ExamAction::kAskAbandon);
    EXPECT_EQ(ClickExam(session, kExamHomeButton.center()), ExamAction::kAskAbandonAndLeave);
    EXPECT_EQ(session.Mode(), ExamMode::kRunning);

    WaitForTheEnd(session, "a");
    EXPECT_EQ(ClickExam(session, kExamCertificateButton.center()), ExamAction::kRepaint);
    EXPECT_EQ(session.Mode(), ExamMode::kCertificate);
    EXPECT_EQ(ClickExam(session, kCertificateSaveButton.center()), ExamAction::kSave);
    EXPECT_EQ(ClickExam(session, kCertificatePrintButton.center()), ExamAction::kPrint);
    EXPECT_EQ(ClickExam(session, kCertificateBackButton.center()), ExamAction::kRepaint);
    EXPECT_EQ(session.Mode(), ExamMode::kResult);
    EXPECT_EQ(ClickExam(session, kExamHomeButton.center()), ExamAction::kLeave);
}
