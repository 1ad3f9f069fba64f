// Word practice without a screen: the set chooser, the run, the summary, the keys carried
// over to the next word, and what is recorded.
#include <gtest/gtest.h>

#include <optional>

#include "words/WordLayout.h"
#include "words/WordScript.h"
#include "words/WordSession.h"

namespace {

struct Recorded {
    std::vector<QString> words;
    int nRuns = 0;
    int nLastRunSpeed = 0;
    std::optional<WordSetChoice> inUse;  ///< the set of the last run started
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
    links.setInUse = [&recorded](const WordSetChoice& set) { recorded.inUse = set; };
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
        EXPECT_FALSE(recorded.inUse);
        EXPECT_EQ(session.OnKey(WordKey::kEnter), WordAction::kNewRun);
        EXPECT_EQ(session.Mode(), WordMode::kTyping);
        EXPECT_EQ(recorded.inUse, (WordSetChoice{EWordSource::Short, false}));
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
    EXPECT_EQ(recorded.inUse, session.Set()) << "the set typed is the one the chooser opens on";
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

// A fast learner's keys after the one that finished a word, in the same tick, start the next
// word: the field holds them, and they are judged as that word's.
TEST(WordSessionTest, KeysTypedWithTheOneThatFinishedAWordStartTheNextOne) {
    struct Row {
        const char* name;
        const char* finishing;  // the field at the tick that finishes the first "ab"
        const char* carried;
        Texts next;  // the ticks after it, to the end of the second "ab"
        int nSecondErrors;
    };
    const Texts kWholeWord = {"", "a", "ab", "ab "};
    const Row rows[] = {
        {"Letters", "ab ab", "ab", {"ab "}, 0},
        {"AWrongLetter", "ab ax", "ax", {"ax "}, 1},
        {"NothingAfterTheSpace", "ab ", "", kWholeWord, 0},
        {"ASyllableUnderCompositionIsDropped", "ab \xB0\xA1", "", kWholeWord, 0},  // 가
        {"ASecondSpaceKeepsNothing", "ab  a", "", kWholeWord, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WordSessionLinks links;
        links.words = [](const WordSetChoice&) { return Unweighted({"ab"}); };
        std::vector<int> errors;
        links.recordWord = [&errors](const WordSetChoice&, const WordResult& result) {
            errors.push_back(result.nErrors);
        };
        CWordSession session(links, 3, {EWordSource::Frequent, false});
        session.OnKey(WordKey::kEnter);
        Type(session, {"", "a", "ab"});
        EXPECT_TRUE(session.Tick(r.finishing, 1).bClearFields);
        if (session.Run()->Check().PaintRequest() == kPaintMark) session.RecordMark();  // painted
        EXPECT_EQ(session.Carried(), r.carried);
        Type(session, r.next);
        EXPECT_EQ(errors, (std::vector<int>{0, r.nSecondErrors}));
        EXPECT_TRUE(session.Carried().empty());
    }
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

// A Space pressed twice, or before any letter, ends no word: the field is emptied of it, and
// the letters typed after it in the same tick stay for the word.
TEST(WordSessionTest, ASpaceBeforeAnyLetterEndsNothing) {
    Recorded recorded;
    CWordSession session(Links(recorded, 0), 3, {EWordSource::Short, false});
    session.OnKey(WordKey::kEnter);
    const std::string word = ToCp949(session.Run()->Word());
    const std::string first = word.substr(0, 1);
    using Row = std::pair<std::string, std::string>;  // the field at a tick, what it keeps
    for (const auto& [typed, carried] : {Row{" ", ""}, Row{"\r", ""}, Row{"  " + first, first}}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(session.Tick(typed, 1).bClearFields);
        EXPECT_EQ(session.Carried(), carried);
        EXPECT_TRUE(recorded.words.empty());
    }
    Type(session, {first, word, word + " "});
    EXPECT_EQ(recorded.words.size(), 1u);
    EXPECT_EQ(session.Run()->Results()[0].nErrors, 0);
}

// Every missed word is named, and F3 practises only them: each about twice, its words
// recorded but the run neither recorded as a run of the set nor its best; Enter goes back.
TEST(WordSessionTest, AKeyPractisesOnlyTheMissedWords) {
    Recorded recorded;
    CWordSession session(Links(recorded, 0), 8, {EWordSource::Short, false});
    session.OnKey(WordKey::kEnter);
    std::vector<QString> missed;
    for (int i = 0; i < 8; ++i) {
        const QString word = session.Run()->Word();
        if (i % 4 != 0) missed.push_back(word);  // six of eight, missed by a Space too soon
        Type(session, i % 4 == 0 ? Texts{"", ToCp949(word), ToCp949(word) + " "} : Texts{"", "x "});
    }
    ASSERT_EQ(session.Mode(), WordMode::kSummary);
    std::vector<QString> named;
    for (const WordResult& r : session.Summary().missed) named.push_back(r.word);
    std::vector<QString> unique;
    for (const QString& w : missed)
        if (std::find(unique.begin(), unique.end(), w) == unique.end()) unique.push_back(w);
    EXPECT_EQ(named, unique);
    EXPECT_EQ(session.OnKey(WordKey::kAllMissed), WordAction::kRepaint);
    EXPECT_TRUE(session.ShowsAllMissed());

    EXPECT_EQ(session.OnKey(WordKey::kMissedRun), WordAction::kNewRun);
    EXPECT_TRUE(session.IsMissedRun());
    EXPECT_FALSE(session.ShowsAllMissed());
    EXPECT_EQ(session.Run()->Length(), std::min(8, 2 * static_cast<int>(unique.size())));
    const size_t nWordsBefore = recorded.words.size();
    while (session.Mode() == WordMode::kTyping) {
        const QString word = session.Run()->Word();
        EXPECT_NE(std::find(unique.begin(), unique.end(), word), unique.end())
            << word.toStdString();
        Type(session, {"", ToCp949(word), ToCp949(word) + " "});
    }
    EXPECT_EQ(recorded.words.size(), nWordsBefore + static_cast<size_t>(session.Run()->Length()));
    EXPECT_EQ(recorded.nRuns, 1) << "the missed words' run is not a run of the set";
    EXPECT_FALSE(session.Summary().bBest);
    EXPECT_EQ(session.OnKey(WordKey::kMissedRun), WordAction::kNone) << "none missed this time";
    EXPECT_EQ(session.OnKey(WordKey::kEnter), WordAction::kNewRun);
    EXPECT_FALSE(session.IsMissedRun());
    EXPECT_EQ(session.Run()->Length(), 8);
}
