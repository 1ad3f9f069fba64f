// Word practice without a screen: words typed tick by tick, the figures they give, the set
// chooser, the summary and what is recorded.
#include <gtest/gtest.h>

#include "platform/Codec.h"
#include "words/WordLayout.h"
#include "words/WordSession.h"

namespace {

using Texts = std::vector<std::string>;

// Each text in UTF-8 as it stands in the field at one tick, 10 ms apart.
Texts Cp949(std::initializer_list<const char*> texts) {
    Texts bytes;
    for (const char* text : texts) bytes.push_back(ToCp949(QString::fromUtf8(text)));
    return bytes;
}

// Words in turn from a list, as a set would give them.
CWordRun::NextWord Cycle(std::vector<QString> words) {
    return [words, n = size_t{0}](const QString&) mutable { return words[n++ % words.size()]; };
}

// Types the texts into the run; the paint after each tick records a pending mark.
template <typename Run>
void Type(Run& run, const Texts& texts) {
    for (const std::string& text : texts) {
        run.Tick(text, 1);
        if (run.Run()->Check().PaintRequest() == kPaintMark) run.RecordMark();
    }
}

}  // namespace

TEST(WordRunTest, EachFinishedWordGivesItsSpeedAndErrors) {
    struct Case {
        const char* name;
        const char* word;
        Texts typed;
        int nSpeed, nJudged, nErrors;
    };
    const Case cases[] = {
        {"Right", "cat", Cp949({"", "c", "ca", "cat", "cat "}), 4800, 3, 0},
        {"WrongLetter", "cat", Cp949({"", "c", "cx", "cxt", "cxt "}), 4800, 3, 1},
        {"EnterFinishesToo", "cat", Cp949({"", "c", "ca", "cat", "cat\r"}), 4800, 3, 0},
        {"Korean", "한글", Cp949({"", "ㅎ", "하", "한", "한ㄱ", "한그", "한글", "한글 "}), 5250, 2,
         0},
        {"WrongFirstSyllable", "한글",
         Cp949({"", "ㅎ", "하", "핫", "핫ㄱ", "핫그", "핫글", "핫글 "}), 5250, 2, 1},
        // The last syllable is judged by the finishing key alone, and still counts.
        {"WrongLastSyllable", "한글",
         Cp949({"", "ㅎ", "하", "한", "한ㄱ", "한그", "한귿", "한귿 "}), 5250, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWordRun run(kWordLayout.marks, 10, Cycle({QString::fromUtf8(c.word)}));
        for (const std::string& text : c.typed) {
            run.TypeTick(text, 1);
            if (run.Check().PaintRequest() == kPaintMark) run.RecordMark();
        }
        ASSERT_EQ(run.Done(), 1);
        const WordResult& r = run.Results()[0];
        EXPECT_EQ(r.word, QString::fromUtf8(c.word));
        EXPECT_EQ(r.nSpeed, c.nSpeed);
        EXPECT_EQ(r.nJudged, c.nJudged);
        EXPECT_EQ(r.nErrors, c.nErrors);
    }
}

TEST(WordRunTest, RunSumsItsWordsAndEndsAfterItsLength) {
    CWordRun run(kWordLayout.marks, 2, Cycle({"ab", "cd", "ef", "gh", "ij", "kl"}));
    EXPECT_EQ(run.Word(), "ab");
    EXPECT_EQ(run.Upcoming(), (std::vector<QString>{"cd", "ef", "gh", "ij"}));
    EXPECT_EQ(run.Accuracy(), 100);
    // "ab" right over 4 ticks (3 strokes), "cd" with one wrong letter over 9 ticks (3 strokes).
    TickResult last;
    for (const char* text :
         {"", "a", "ab", "ab ", "", "c", "c", "c", "c", "c", "cx", "cx", "cx "}) {
        last = run.TypeTick(text, 1);
        if (run.Check().PaintRequest() == kPaintMark) run.RecordMark();
    }
    EXPECT_TRUE(last.bRunOver);
    EXPECT_TRUE(run.IsOver());
    EXPECT_EQ(run.Results()[0].nSpeed, 4500);
    EXPECT_EQ(run.Results()[1].nSpeed, 2000);
    EXPECT_EQ(run.Speed(), 6 * 6000 / 13);
    EXPECT_EQ(run.Accuracy(), 75);
    EXPECT_FALSE(run.TypeTick("ef ", 1).finished) << "nothing more after the run";
}

namespace {

struct Recorded {
    std::vector<QString> words;
    int nRuns = 0;
    int nLastRunSpeed = 0;
};

WordSessionLinks Links(Recorded& recorded, int nEarlierBest) {
    WordSessionLinks links;
    links.words = [](const WordSetChoice& choice) {
        if (choice.source == EWordSource::WeakWords) return Unweighted({});     // none yet
        if (choice.source == EWordSource::WeakJamo) return Unweighted({"ij"});  // a few
        return Unweighted({"ab", "cd", "ef", "gh", "ij", "kl", "mn", "op", "qr", "st"});
    };
    links.bestRun = [nEarlierBest](const WordSetChoice&) { return nEarlierBest; };
    links.recordWord = [&recorded](const WordSetChoice&, const WordResult& r) {
        recorded.words.push_back(r.word);
    };
    links.recordRun = [&recorded](const WordSetChoice&, int nSpeed, int, int) {
        ++recorded.nRuns;
        recorded.nLastRunSpeed = nSpeed;
    };
    return links;
}

// Types whatever word the run asks for, right, then a space: 4 ticks a two-letter word.
void TypeWords(CWordSession& session, int nWords) {
    for (int i = 0; i < nWords; ++i) {
        const std::string word = ToCp949(session.Run()->Word());
        Type(session, {"", word.substr(0, 1), word, word + " "});
    }
}

}  // namespace

TEST(WordSessionTest, ChooserStartsARunAndTheRunEndsInItsSummary) {
    struct Case {
        const char* name;
        int nEarlierBest;
        bool bBest;
    };
    for (const Case& c : {Case{"FirstRunIsBest", 0, true}, Case{"SlowerThanBefore", 9000, false},
                          Case{"AsFastIsNotBetter", 4500, false}}) {
        SCOPED_TRACE(c.name);
        Recorded recorded;
        CWordSession session(Links(recorded, c.nEarlierBest), 3, {EWordSource::Short, false});
        EXPECT_EQ(session.Mode(), WordMode::kChoosing);
        EXPECT_EQ(session.OnKey(WordKey::kEnter), WordAction::kNewRun);
        EXPECT_EQ(session.Mode(), WordMode::kTyping);
        TypeWords(session, 3);
        EXPECT_EQ(session.Mode(), WordMode::kSummary);
        EXPECT_EQ(recorded.words.size(), 3u);
        EXPECT_EQ(recorded.nRuns, 1);
        const WordRunSummary& s = session.Summary();
        EXPECT_EQ(s.nSpeed, 4500);
        EXPECT_EQ(s.nAccuracy, 100);
        EXPECT_EQ(s.nWords, 3);
        EXPECT_TRUE(s.missed.empty());
        EXPECT_EQ(s.bBest, c.bBest);
        EXPECT_EQ(session.OnKey(WordKey::kEnter), WordAction::kNewRun);
        EXPECT_EQ(session.Run()->Done(), 0);
        EXPECT_EQ(session.OnKey(WordKey::kEscape), WordAction::kLeave);
    }
}

TEST(WordSessionTest, KeysOfTheChooser) {
    Recorded recorded;
    CWordSession session(Links(recorded, 0), 3, {EWordSource::Frequent, true});
    // Up wraps to the last set, left and right switch the language.
    session.OnKey(WordKey::kUp);
    session.OnKey(WordKey::kRight);
    EXPECT_EQ(session.Highlighted(), (WordSetChoice{EWordSource::WeakJamo, false}));
    session.OnKey(WordKey::kDown);
    session.OnKey(WordKey::kLeft);
    EXPECT_EQ(session.Highlighted(), (WordSetChoice{EWordSource::Frequent, true}));
    // Esc before any run leaves the screen.
    EXPECT_EQ(session.OnKey(WordKey::kEscape), WordAction::kLeave);
    session.OnKey(WordKey::kEnter);
    // F2 during a run opens the chooser on the set in use; Esc goes back to the same run.
    TypeWords(session, 1);
    EXPECT_EQ(session.OnKey(WordKey::kChoose), WordAction::kRepaint);
    EXPECT_EQ(session.Mode(), WordMode::kChoosing);
    EXPECT_EQ(session.OnKey(WordKey::kEscape), WordAction::kRepaint);
    EXPECT_EQ(session.Mode(), WordMode::kTyping);
    EXPECT_EQ(session.Run()->Done(), 1);
}

TEST(WordSessionTest, ASetOfTooFewWordsOffersTheFrequentOnes) {
    Recorded recorded;
    CWordSession session(Links(recorded, 0), 3, {EWordSource::WeakWords, true});
    EXPECT_EQ(session.OnKey(WordKey::kEnter), WordAction::kNewRun);
    EXPECT_EQ(session.Set(), (WordSetChoice{EWordSource::Frequent, true}));
    EXPECT_TRUE(session.Notice().contains(QString::fromUtf8("아직")));
    session.OnKey(WordKey::kChoose);
    session.OnKey(WordKey::kDown);
    session.OnKey(WordKey::kEnter);
    EXPECT_EQ(session.Set(), (WordSetChoice{EWordSource::Short, true}));
    EXPECT_TRUE(session.Notice().isEmpty());
    // A few weak words keep their set, mixed with frequent words, and say so.
    session.OnKey(WordKey::kChoose);
    session.OnKey(WordKey::kUp);
    session.OnKey(WordKey::kUp);
    session.OnKey(WordKey::kEnter);
    EXPECT_EQ(session.Set(), (WordSetChoice{EWordSource::WeakJamo, true}));
    EXPECT_TRUE(session.Notice().contains(QString::fromUtf8("섞어")))
        << session.Notice().toStdString();
}

TEST(WordSessionTest, AFewWordsAreFilledUpWithFrequentOnesTheSetLacks) {
    using W = std::vector<WeightedWord>;
    const W frequent = {{"the", 1}, {"and", 1}, {"sky", 1}, {"sun", 1}};
    EXPECT_EQ(FilledUp({{"sky", 6}}, frequent, 3), (W{{"sky", 6}, {"the", 1}, {"and", 1}}));
    EXPECT_EQ(FilledUp({{"sky", 6}, {"sea", 5}}, frequent, 2), (W{{"sky", 6}, {"sea", 5}}));
    EXPECT_EQ(FilledUp({{"sky", 6}}, {{"sky", 1}}, 3), (W{{"sky", 6}}));
}

TEST(WordSessionTest, SummaryNamesTheSlowestAndMissedWords) {
    CWordRun run(kWordLayout.marks, 4, Cycle({"ab", "cd", "ab", "ef"}));
    for (const char* text : {"", "a", "ab", "ab ",                            // 4500
                             "", "c", "c",  "c",   "cd", "cd ",               // 3000
                             "", "a", "a",  "a",   "a",  "a",   "ab", "ab ",  // 2250
                             "", "x", "xf", "xf "}) {                         // 4500, missed
        run.TypeTick(text, 1);
        if (run.Check().PaintRequest() == kPaintMark) run.RecordMark();
    }
    const WordRunSummary s = SummaryOf(run, 0, 2);
    ASSERT_EQ(s.slowest.size(), 2u);
    EXPECT_EQ(s.slowest[0].word, "ab");
    EXPECT_EQ(s.slowest[0].nSpeed, 2250);
    EXPECT_EQ(s.slowest[1].word, "cd");
    ASSERT_EQ(s.missed.size(), 1u);
    EXPECT_EQ(s.missed[0].word, "ef");
    EXPECT_EQ(s.nAccuracy, 87);
    EXPECT_FALSE(s.bBest) << "the first run, but too careless to be the set's best";
}

TEST(WordSessionTest, AWordMissedTwiceIsNamedOnce) {
    CWordRun run(kWordLayout.marks, 2, Cycle({"ef"}));
    for (const char* text : {"", "x", "xf", "xf ", "", "x", "xf", "xf "}) {
        run.TypeTick(text, 1);
        if (run.Check().PaintRequest() == kPaintMark) run.RecordMark();
    }
    const WordRunSummary s = SummaryOf(run, 0, 5);
    ASSERT_EQ(s.missed.size(), 1u);
    EXPECT_EQ(s.missed[0].word, "ef");
}
