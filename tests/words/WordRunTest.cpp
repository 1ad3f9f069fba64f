// A run of word practice: words typed tick by tick and the figures they give.
#include <gtest/gtest.h>

#include "words/WordLayout.h"
#include "words/WordScript.h"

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
        // Space ends a word however much of it was typed: what is missing counts, and a
        // syllable still composing is judged as it stands.
        {"ShortEndedBySpace", "이야기를", Cp949({"", "ㅇ", "이", "잇", "잇 "}), 4800, 4, 4},
        {"RightButShortEndedByEnter", "cats", Cp949({"", "c", "ca", "ca\r"}), 4500, 4, 2},
        // Letters past the word are rung as they come, and the word still waits for Space.
        {"LetterPastTheWord", "cat", Cp949({"", "c", "ca", "cat", "cats", "cats "}), 5000, 4, 1},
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
