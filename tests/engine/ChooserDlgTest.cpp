/*
 * Drives the short and long text choosers through the same tests, since both are CChooserDlg and
 * differ here only in list ids and catalogue groups. RunChooser makes a dialog, fills it from two
 * groups, registers the user's actions and shows it; the tests then read the choice from the
 * returned dialog. The first suite checks contents, focus and empty groups, and the second plays
 * lists of steps against expected answers.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "long/longDlg.h"
#include "platform/Codec.h"
#include "short/SchooseDlg.h"
#include "start/Config.h"
#include "testing/DialogDriver.h"

namespace {

// One of the twin choosers, with its list ids and its catalogue groups.
struct ChooserKind {
    const char* name;
    // A factory rather than a dialog, so that each run starts from a new one with nothing
    // selected.
    std::function<std::unique_ptr<CChooserDlg>()> make;
    int nKorList;
    int nEngList;
    size_t nKorGroup;  // index into ConfigData::groups
    size_t nEngGroup;
};

// GoogleTest finds this overload by argument type and prints the name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const ChooserKind& kind, std::ostream* os) { *os << kind.name; }

const ChooserKind kShort{"Short", [] { return std::make_unique<CSchooseDlg>(); }, 1004, 1005, 0, 1};
const ChooserKind kLong{"Long", [] { return std::make_unique<CLongDlg>(); }, 1002, 1003, 2, 3};

// Has to run before the dialog is shown, because the lists are expected to hold these titles by
// the time the answer looks at them. The last index is passed on as it is, so an empty group hands
// over -1 and copies no title.
void FillFrom(CChooserDlg& dlg, const TextGroup& kor, const TextGroup& eng) {
    dlg.m_nKorLast = kor.lastIndex;
    dlg.m_nEngLast = eng.lastIndex;
    for (size_t i = 0; i < kor.Count(); ++i) dlg.m_strKor[i] = kor.titles[i];
    for (size_t i = 0; i < eng.Count(); ++i) dlg.m_strEng[i] = eng.titles[i];
}

QStringList Rows(const QListWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows;
}

// Catalogue titles are code page 949 bytes while list rows are QString, so they are converted
// before the two are compared.
QStringList Titles(const TextGroup& group) {
    QStringList titles;
    for (size_t i = 0; i < group.Count(); ++i) titles << FromCp949(group.titles[i]);
    return titles;
}

// Runs a chooser over two groups; the answer drives it while it is shown.
template <typename Body>
std::unique_ptr<CChooserDlg> RunChooser(const ChooserKind& kind, const TextGroup& kor,
                                        const TextGroup& eng, Body body) {
    // The answer is registered before DoModal because the modal call returns only once the dialog
    // has closed. The dialog itself is handed back, since the choice is read from its members
    // afterwards.
    auto dlg = kind.make();
    FillFrom(*dlg, kor, eng);
    Answer<CChooserDlg>(body);
    dlg->DoModal();
    return dlg;
}

class ChooserTest : public ::testing::TestWithParam<ChooserKind> {
protected:
    // Kor() and Eng() return references into this member, so they stay valid for the whole test
    // body.
    const ConfigData m_config = ParseConfig(kDefaultConfig);
    const TextGroup& Kor() const { return m_config.groups[GetParam().nKorGroup]; }
    const TextGroup& Eng() const { return m_config.groups[GetParam().nEngGroup]; }
};

TEST_P(ChooserTest, ShowsTitlesInCatalogueOrderAndEnterChoosesTheFirstKorean) {
    const ChooserKind& kind = GetParam();
    auto dlg = RunChooser(kind, Kor(), Eng(), [&](CChooserDlg& d) {
        EXPECT_EQ(Rows(*ListOf(d, kind.nKorList)), Titles(Kor()));
        EXPECT_EQ(Rows(*ListOf(d, kind.nEngList)), Titles(Eng()));
        // Focus starts on the OK button and not in a list, so the Enter below confirms without any
        // row having been picked.
        EXPECT_EQ(d.focusWidget(), d.GetDlgItem(IDOK));
        PressKey(d, Qt::Key_Return);
    });
    EXPECT_TRUE(dlg->m_bChosen);
    EXPECT_TRUE(dlg->m_bKorean);
    // Confirming with no selection falls back to Korean entry 0; the English index keeps its -1.
    EXPECT_EQ(dlg->m_nKorSel, 0);
    EXPECT_EQ(dlg->m_nEngSel, -1);
}

// Tab shows the first title focused in the list it reaches; the first Down goes from there
// to the second title, not past it, and Enter chooses that one.
TEST_P(ChooserTest, TheFirstDownInAListChoosesTheSecondTitle) {
    const ChooserKind& kind = GetParam();
    auto dlg = RunChooser(kind, Kor(), Eng(), [&](CChooserDlg& d) {
        // Tab is pressed until this list has the focus, so the test does not depend on how many
        // controls come before it.
        QListWidget* pKor = ListOf(d, kind.nKorList);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));  // focus changes reach the lists
        while (d.focusWidget() != pKor) PressKey(d, Qt::Key_Tab);
        EXPECT_EQ(pKor->currentRow(), 0);
        PressKey(d, Qt::Key_Down);
        EXPECT_EQ(pKor->currentRow(), 1);
        PressKey(d, Qt::Key_Return);
    });
    EXPECT_TRUE(dlg->m_bKorean);
    EXPECT_EQ(dlg->m_nKorSel, 1);
}

TEST_P(ChooserTest, EmptyGroupShowsAnEmptyList) {
    const ChooserKind& kind = GetParam();
    TextGroup empty;
    // The last index is one less than the number of titles, so -1 stands for none.
    empty.lastIndex = -1;

    auto noEnglish = RunChooser(kind, Kor(), empty, [&](CChooserDlg& d) {
        EXPECT_EQ(ListOf(d, kind.nEngList)->count(), 0);
        PressKey(d, Qt::Key_Return);
    });
    EXPECT_TRUE(noEnglish->m_bChosen);
    EXPECT_TRUE(noEnglish->m_bKorean);
    EXPECT_EQ(noEnglish->m_nKorSel, 0);

    // Nothing selected names the first Korean entry, which an empty group does not have.
    auto noKorean = RunChooser(kind, empty, Eng(), [&](CChooserDlg& d) {
        EXPECT_EQ(ListOf(d, kind.nKorList)->count(), 0);
        PressKey(d, Qt::Key_Return);
    });
    // The fallback index is still 0 here, so m_nKorSel means something only when m_bChosen is
    // true. The English titles on offer are not used instead.
    EXPECT_FALSE(noKorean->m_bChosen);
    EXPECT_TRUE(noKorean->m_bKorean);
    EXPECT_EQ(noKorean->m_nKorSel, 0);
}

INSTANTIATE_TEST_SUITE_P(Twins, ChooserTest, ::testing::Values(kShort, kLong),
                         [](const auto& row) { return std::string(row.param.name); });

// What the user does in the dialog: 'K' and 'E' name the Korean and the English list.
struct Step {
    // Only kSelect and kDoubleClick use the list and the row; the other kinds can leave both at
    // their defaults.
    enum Kind { kSelect, kDoubleClick, kEnter, kOk, kEsc, kCancel } kind;
    char list = 'K';
    int nRow = 0;
};

struct AnswerCase {
    const char* name;
    std::vector<Step> steps;
    // When this is false the three expectations after it are not compared.
    bool bChosen;
    bool bKorean;
    int nKorSel;
    int nEngSel;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

void Perform(CChooserDlg& dlg, const ChooserKind& kind, const Step& step) {
    // Looked up for every step, even those that do not use it, which is why Step::list needs a
    // valid default.
    QListWidget* pList = ListOf(dlg, step.list == 'K' ? kind.nKorList : kind.nEngList);
    switch (step.kind) {
        case Step::kSelect:
            ClickRow(*pList, step.nRow);
            break;
        case Step::kDoubleClick:
            // A double click also confirms: the cases that end with one have no Enter or OK after
            // it.
            DoubleClickRow(*pList, step.nRow);
            break;
        case Step::kEnter:
            PressKey(dlg, Qt::Key_Return);
            break;
        case Step::kOk:
            QTest::mouseClick(dlg.GetDlgItem(IDOK), Qt::LeftButton);
            break;
        case Step::kEsc:
            PressKey(dlg, Qt::Key_Escape);
            break;
        case Step::kCancel:
            QTest::mouseClick(dlg.GetDlgItem(IDCANCEL), Qt::LeftButton);
            break;
    }
}

class ChooserAnswerTest : public ::testing::TestWithParam<std::tuple<ChooserKind, AnswerCase>> {};

TEST_P(ChooserAnswerTest, AnswersWhatTheUserChose) {
    const auto& [kind, c] = GetParam();
    const ConfigData config = ParseConfig(kDefaultConfig);
    auto dlg = RunChooser(kind, config.groups[kind.nKorGroup], config.groups[kind.nEngGroup],
                          [&](CChooserDlg& d) {
                              for (const Step& step : c.steps) Perform(d, kind, step);
                          });
    EXPECT_EQ(dlg->m_bChosen, c.bChosen);
    // After a cancel only the flag is checked; the selection members are left unspecified.
    if (!c.bChosen) return;
    EXPECT_EQ(dlg->m_bKorean, c.bKorean);
    EXPECT_EQ(dlg->m_nKorSel, c.nKorSel);
    EXPECT_EQ(dlg->m_nEngSel, c.nEngSel);
}

// Each list keeps its own selection, and the list touched last decides the language. In
// BothSelectedEnglishLast, Korean row 1 and then English row 0 are clicked, so the answer is
// English while the indexes stay 1 and 0. The rows used mean that every default group needs at
// least two titles.
const AnswerCase kAnswers[] = {
    {"EnglishThenOk", {{Step::kSelect, 'E', 1}, {Step::kOk}}, true, false, -1, 1},
    {"KoreanThenEnter", {{Step::kSelect, 'K', 1}, {Step::kEnter}}, true, true, 1, -1},
    {"DoubleClickEnglish", {{Step::kDoubleClick, 'E', 0}}, true, false, -1, 0},
    {"DoubleClickKorean", {{Step::kDoubleClick, 'K', 1}}, true, true, 1, -1},
    {"BothSelectedEnglishLast",
     {{Step::kSelect, 'K', 1}, {Step::kSelect, 'E', 0}, {Step::kEnter}},
     true,
     false,
     1,
     0},
    {"BothSelectedKoreanLast",
     {{Step::kSelect, 'E', 0}, {Step::kSelect, 'K', 1}, {Step::kOk}},
     true,
     true,
     1,
     0},
    {"DoubleClickAfterSelectingInTheOtherList",
     {{Step::kSelect, 'E', 1}, {Step::kDoubleClick, 'K', 0}},
     true,
     true,
     0,
     1},
    {"ClickingAgainInTheFirstListMakesItLast",
     {{Step::kSelect, 'K', 1}, {Step::kSelect, 'E', 0}, {Step::kSelect, 'K', 1}, {Step::kEnter}},
     true,
     true,
     1,
     0},
    {"EscChoosesNothing", {{Step::kSelect, 'E', 1}, {Step::kEsc}}, false, true, -1, -1},
    {"CancelAsEsc", {{Step::kSelect, 'K', 1}, {Step::kCancel}}, false, true, -1, -1},
};

// Two choosers times ten cases make twenty tests, with names such as ShortEnglishThenOk.
INSTANTIATE_TEST_SUITE_P(Twins, ChooserAnswerTest,
                         ::testing::Combine(::testing::Values(kShort, kLong),
                                            ::testing::ValuesIn(kAnswers)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    std::get<1>(row.param).name;
                         });

}  // namespace
