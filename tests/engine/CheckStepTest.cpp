/*
 * Feeds a scripted line the successive contents of the typing field, one text per tick, and checks
 * which character is judged, where its error mark lands and which counts survive a deletion. A
 * character is judged by how far the text grew since the previous tick, so the order of the texts
 * matters as much as the last one. Positions come from bytes: each byte is 8 pixels wide, a Hangul
 * syllable takes two, and the strip begins at x 75.
 */
#include <gtest/gtest.h>

#include "long/LongLayout.h"
#include "testing/ScriptedLine.h"

namespace {

// Code page 949 bytes of the syllables and jamo used below.
const std::string kHieut = "\xA4\xBE";   // ㅎ
const std::string kHa = "\xC7\xCF";      // 하
const std::string kHan = "\xC7\xD1";     // 한
const std::string kGiyeok = "\xA4\xA1";  // ㄱ
const std::string kGeul = "\xB1\xDB";    // 글
const std::string kGa = "\xB0\xA1";      // 가
const std::string kNa = "\xB3\xAA";      // 나
const std::string kDa = "\xB4\xD9";      // 다
const std::string kNieun = "\xA4\xA4";   // ㄴ

TEST(CheckStepTest, WrongLetterAfterRightOneIsMarkedUnderIt) {
    CScriptedLine line("ax");
    line.Tick("a");
    // A single byte is compared as soon as it arrives, without waiting for the next key.
    EXPECT_EQ(line.State().nCompared, 1);
    EXPECT_EQ(line.PaintRequest(), kPaintPlain);
    line.Tick("ab");
    EXPECT_EQ(line.PaintRequest(), kPaintMark);
    EXPECT_EQ(line.MarkX(), 10);
    ASSERT_FALSE(line.m_invalidated.empty());
    // Strip origin 75 plus the mark offset 10, which is 8 * 2 bytes - 6.
    EXPECT_EQ(line.m_invalidated.back().left, 85);
    EXPECT_EQ(line.m_invalidated.back().top, 128);
    // The tick only requests the mark, so MarkCount is read after a paint. Tests that use Type
    // read it without painting themselves.
    line.Paint();
    EXPECT_EQ(line.MarkCount(), 1);
    EXPECT_EQ(line.m_nErrors, 1);
}

TEST(CheckStepTest, SyllableIsJudgedOnlyWhenTheNextCharacterBegins) {
    CScriptedLine line(kHan + kGeul + " x");
    // The three stages of 한 are all two bytes long, so the text does not grow between them and
    // nothing is judged.
    for (const auto& text : {kHieut, kHa, kHan}) {
        line.Tick(text);
        EXPECT_EQ(line.State().nCompared, 0) << "composing the first syllable";
    }
    // ㄱ adds two bytes, which closes 한 and judges it. Completing ㄱ to 글 keeps the length at four,
    // so the count stays at 1.
    line.Tick(kHan + kGiyeok);
    EXPECT_EQ(line.State().nCompared, 1);
    line.Tick(kHan + kGeul);
    EXPECT_EQ(line.State().nCompared, 1);
    line.Tick(kHan + kGeul + " ");  // the space judges 글, not itself
    EXPECT_EQ(line.State().nCompared, 2);
    EXPECT_EQ(line.PaintRequest(), kPaintPlain);
    line.Tick(kHan + kGeul + " y");  // a byte after a byte is judged at once
    EXPECT_EQ(line.MarkX(), 8 * 6 - 6);
    EXPECT_EQ(line.PaintRequest(), kPaintMark);
}

// The mark sits 5 pixels into a two-byte character and 2 into a single byte, whatever judged it.
// For 나 at the start, three bytes typed give 24 - 19 = 5, and four bytes less the two just begun
// give 16 - 11 = 5.
TEST(CheckStepTest, MarkOffsetsFollowTheCharacterWidths) {
    struct Case {
        std::string target, typed1, typed2;
        int nMarkX;
    } cases[] = {
        {kGa + "a", kNa, kNa + "a", 8 * 3 - 19},           // two-byte judged by a byte
        {kGa + kNa, kDa, kDa + kGiyeok, 8 * 2 - 11},       // two-byte judged by two-byte
        {"a" + kGa, "b", "b" + kGiyeok, 8 * (3 - 2) - 6},  // a byte judged by a two-byte
    };
    for (const auto& c : cases) {
        CScriptedLine line(c.target);
        line.Tick(c.typed1);
        line.Tick(c.typed2);
        EXPECT_EQ(line.PaintRequest(), kPaintMark);
        EXPECT_EQ(line.MarkX(), c.nMarkX);
    }
}

TEST(CheckStepTest, GrowthByThreeBytesOrMoreIsNotJudged) {
    CScriptedLine line("xyz");
    line.Tick("abc");
    EXPECT_EQ(line.State().nCompared, 0);
    // The length is still remembered, so the next growth is measured from 3 and not from 0.
    EXPECT_EQ(line.State().nPrevLen, 3);
    EXPECT_EQ(line.PaintRequest(), kPaintPlain);
}

TEST(CheckStepTest, OneByteDeletionWithdrawsTheMarkItsJudgementMade) {
    CScriptedLine line(kGa + " ");
    line.Type({kNa, kNa + " "});  // 나 judged wrong when the space follows
    ASSERT_EQ(line.MarkCount(), 1);
    line.Type({kNa});
    EXPECT_EQ(line.MarkCount(), 0);
    EXPECT_EQ(line.State().nCompared, 0);
    // Only the withdrawn mark's place is repainted: offset 8 * 3 - 19 = 5 from the strip's left
    // edge.
    EXPECT_EQ(line.m_invalidated.back().left, 75 + 5);
    EXPECT_EQ(line.m_nErrors, 1) << "a corrected error still counts";
}

TEST(CheckStepTest, TwoByteDeletionsKeepTheMarkUntilTheMarkedCharacterGoes) {
    CScriptedLine line(kGa + kNa + kDa);
    line.Type({kGa, kGa + kDa, kGa + kDa + kNieun});  // 다 judged wrong against 나
    ASSERT_EQ(line.MarkCount(), 1);
    // 다 starts at byte 2, so its mark is at 16 + 5 = 21.
    EXPECT_EQ(line.NewestMark(), 8 * 4 - 11);
    line.Type({kGa + kDa});  // deletes ㄴ: the mark stays, the deletion is pending
    EXPECT_EQ(line.MarkCount(), 1);
    EXPECT_TRUE(line.DelPending());
    EXPECT_EQ(line.State().nCompared, 2);
    line.Type({kGa});  // deletes the marked 다 itself
    EXPECT_EQ(line.MarkCount(), 0);
    EXPECT_EQ(line.State().nCompared, 1);
    line.Paint();
    EXPECT_FALSE(line.DelPending()) << "a plain paint with no mark left forgets it";
}

// Every letter is right, so there is no mark to withdraw when the text shrinks.
TEST(CheckStepTest, DeletingWithAnEmptyLedgerOnlyLowersTheCount) {
    CScriptedLine line("abc");
    line.Type({
        "a",
        "ab",
        "a",
        "",
    });
    EXPECT_EQ(line.State().nCompared, 0);
    EXPECT_EQ(line.MarkCount(), 0);
}

TEST(CheckStepTest, EmptyFieldResetsTheLineAndRepaintsTheWholeStrip) {
    CScriptedLine line("abc");
    line.Type({"x", "xy"});
    ASSERT_EQ(line.MarkCount(), 2);
    // Drops the areas recorded while typing, so that the size check below sees only what the reset
    // invalidates.
    line.m_invalidated.clear();
    line.Tick("");
    EXPECT_EQ(line.MarkCount(), 0);
    EXPECT_EQ(line.State().nCompared, 0);
    EXPECT_EQ(line.Keys(), 0);
    EXPECT_EQ(line.Ticks(), 1) << "the tick is counted after the reset";
    ASSERT_EQ(line.m_invalidated.size(), 1u);
    EXPECT_EQ(line.m_invalidated[0].left, 75 - 3) << "the leftmost ring a mark offset gives";
    EXPECT_EQ(line.m_invalidated[0].right, 75 + 450);
}

TEST(CheckStepTest, LineFinishesWhenTheTextOutgrowsTheTarget) {
    CScriptedLine line("ab");
    line.Type({"a", "ab"});
    EXPECT_EQ(line.m_nFinished, 0) << "typed to exactly its length";
    line.Tick("ab\r");
    EXPECT_EQ(line.m_nFinished, 1);
    // The key that finishes the line is counted as well: a, b and the return make 3.
    EXPECT_EQ(line.Keys(), 3);
}

TEST(CheckStepTest, LedgerNeverStoresPastItsSlots) {
    for (const auto& screen : {kShortLayout.marks, kLongLayout.marks}) {
        // Longer than the 110 letters typed, so the line cannot finish in the middle of the loop.
        const std::string target(120, 'a');
        CScriptedLine line(target, screen);
        std::string typed;
        for (int i = 0; i < 110; ++i) {
            typed += 'x';
            line.Type({typed});
        }
        EXPECT_EQ(line.State().nCompared, 110);
        // Marks and errors both stop at one more than nRecordLimit, while nCompared goes on to
        // 110. That sum has to stay within kLedgerSlots for either layout.
        EXPECT_EQ(line.MarkCount(), screen.nRecordLimit + 1);
        EXPECT_EQ(line.m_nErrors, screen.nRecordLimit + 1);
        EXPECT_LE(line.MarkCount(), CCheckStep::kLedgerSlots);
        while (!typed.empty()) {  // deleting everything back must not read past the slots
            typed.pop_back();
            line.Type({typed});
        }
        EXPECT_EQ(line.MarkCount(), 0);
    }
}

}  // namespace
