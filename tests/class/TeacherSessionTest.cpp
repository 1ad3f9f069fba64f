// The teacher's view's rules without its window: what each key and click does to the
// table, the learner chosen and the learner's charts, and the words of either language.
#include <gtest/gtest.h>

#include <Qt>

#include "class/TeacherSession.h"

namespace {

const QDate kToday(2026, 3, 18);

// Twenty learners, 학생00 to 학생19, the first practised this week.
std::vector<TeacherRow> Class() {
    std::vector<TeacherRow> rows;
    for (int n = 0; n < 20; ++n) {
        TeacherRow row;
        row.strLearner = QString::fromUtf8("학생%1").arg(n, 2, 10, QLatin1Char('0'));
        row.strComputer = QStringLiteral("pc%1").arg(n);
        row.lastDay = n == 0 ? kToday : kToday.addDays(-9);
        rows.push_back(row);
    }
    return rows;
}

QString Name(const CTeacherSession& session, int nRow) {
    return nRow < 0 ? QStringLiteral("-") : session.Model().Rows()[size_t(nRow)].strLearner;
}

}  // namespace

TEST(TeacherSessionTest, KeysAndClicksMoveThroughTheClassAndIntoALearner) {
    constexpr int kClick = -1;  // a click on a row in sight, given as n
    const struct {
        int nKey;
        int n;
        TeacherAction action;
        const char* selected;
        const char* open;  ///< whose charts; "" for the table
        int nFirstRow;
        TeacherPeriod period;
    } steps[] = {
        {Qt::Key_Return, 0, TeacherAction::kNone, "-", "", 0, TeacherPeriod::kWeek},
        {Qt::Key_Down, 0, TeacherAction::kRepaint, "학생00", "", 0, TeacherPeriod::kWeek},
        {Qt::Key_PageDown, 0, TeacherAction::kRepaint, "학생13", "", 1, TeacherPeriod::kWeek},
        {Qt::Key_End, 0, TeacherAction::kRepaint, "학생19", "", 7, TeacherPeriod::kWeek},
        {Qt::Key_Home, 0, TeacherAction::kRepaint, "학생00", "", 0, TeacherPeriod::kWeek},
        {Qt::Key_Return, 0, TeacherAction::kReload, "학생00", "학생00", 0, TeacherPeriod::kWeek},
        {Qt::Key_Down, 0, TeacherAction::kReload, "학생01", "학생01", 0, TeacherPeriod::kWeek},
        {Qt::Key_Up, 0, TeacherAction::kReload, "학생00", "학생00", 0, TeacherPeriod::kWeek},
        {Qt::Key_Up, 0, TeacherAction::kNone, "학생00", "학생00", 0, TeacherPeriod::kWeek},
        {Qt::Key_Tab, 0, TeacherAction::kNone, "학생00", "학생00", 0, TeacherPeriod::kWeek},
        {Qt::Key_E, 0, TeacherAction::kExport, "학생00", "학생00", 0, TeacherPeriod::kWeek},
        {Qt::Key_Right, 0, TeacherAction::kReload, "학생00", "학생00", 0, TeacherPeriod::kMonth},
        {Qt::Key_Escape, 0, TeacherAction::kRepaint, "학생00", "", 0, TeacherPeriod::kMonth},
        {kClick, 3, TeacherAction::kReload, "학생03", "학생03", 0, TeacherPeriod::kMonth},
        {Qt::Key_Backspace, 0, TeacherAction::kRepaint, "학생03", "", 0, TeacherPeriod::kMonth},
        {kClick, 13, TeacherAction::kNone, "학생03", "", 0, TeacherPeriod::kMonth},  // out of sight
        {Qt::Key_3, 0, TeacherAction::kReload, "학생03", "", 0, TeacherPeriod::kTerm},
        {Qt::Key_3, 0, TeacherAction::kNone, "학생03", "", 0, TeacherPeriod::kTerm},
        {Qt::Key_Left, 0, TeacherAction::kReload, "학생03", "", 0, TeacherPeriod::kMonth},
        // Names reversed: the chosen learner stays chosen, brought into sight.
        {Qt::Key_Space, 0, TeacherAction::kRepaint, "학생03", "", 4, TeacherPeriod::kMonth},
        {Qt::Key_E, 0, TeacherAction::kExport, "학생03", "", 4, TeacherPeriod::kMonth},
        {Qt::Key_R, 0, TeacherAction::kReload, "학생03", "", 4, TeacherPeriod::kMonth},
        {Qt::Key_Escape, 0, TeacherAction::kLeave, "학생03", "", 4, TeacherPeriod::kMonth},
    };
    CTeacherSession session;
    session.SetRows(Class(), {}, kToday);
    int nStep = 0;
    for (const auto& step : steps) {
        const TeacherAction action =
            step.nKey == kClick ? session.ClickRow(step.n) : session.OnKey(step.nKey);
        const TeacherRow* pOpen = session.OpenLearner();
        EXPECT_EQ(action, step.action) << "step " << nStep;
        EXPECT_EQ(Name(session, session.Selected()), QString::fromUtf8(step.selected))
            << "step " << nStep;
        EXPECT_EQ(pOpen ? pOpen->strLearner : QString(), QString::fromUtf8(step.open))
            << "step " << nStep;
        EXPECT_EQ(session.FirstRow(), step.nFirstRow) << "step " << nStep;
        EXPECT_EQ(session.Model().Period(), step.period) << "step " << nStep;
        ++nStep;
    }
}

// A learner's charts wait for the server's answer, and its reload keeps them open; the
// table's rows loaded again keep the learner chosen though the rows came in a new order.
TEST(TeacherSessionTest, ALearnerStaysChosenThroughReloads) {
    CTeacherSession session(UiLanguage::kEnglish);
    session.SetRows(Class(), {}, kToday);
    ASSERT_EQ(session.ClickRow(5), TeacherAction::kReload);
    EXPECT_EQ(session.LearnerNotice(), QString::fromUtf8("Loading 학생05's records..."));
    RecordsSummary summary;
    summary.nGameTicksPeriod = 100;
    session.SetLearnerSummary(summary, {});
    EXPECT_TRUE(session.LearnerNotice().isEmpty());
    std::vector<TeacherRow> reversed = Class();
    std::reverse(reversed.begin(), reversed.end());
    session.SetRows(reversed, {}, kToday);
    ASSERT_NE(session.OpenLearner(), nullptr);
    EXPECT_EQ(session.OpenLearner()->strLearner, QString::fromUtf8("학생05"));
    EXPECT_EQ(session.LearnerSummary().nGameTicksPeriod, 100);
    session.SetRows({}, QStringLiteral("timeout"), kToday);
    EXPECT_TRUE(session.TableNotice().startsWith(QStringLiteral("Could not read")));
    EXPECT_TRUE(session.TableNotice().endsWith(QStringLiteral("timeout")));
    EXPECT_EQ(session.Model().IdleCount(), 19);  // the rows shown stay
}

TEST(TeacherSessionTest, EnglishHasEveryWord) {
    CTeacherModel model(UiLanguage::kEnglish);
    TeacherRow row = Class()[0];
    row.dSeconds = 3900;
    model.SetRows({row}, kToday);
    EXPECT_EQ(model.Cell(row, TeacherColumn::kTime), QStringLiteral("1 h 5 min"));
    const QString csv = QString::fromUtf8(model.Csv());
    EXPECT_TRUE(csv.startsWith(QString::fromUtf8("\uFEFFLearner,Computer,"))) << csv.toStdString();
    EXPECT_TRUE(csv.trimmed().endsWith(QStringLiteral(",yes")));
    // No English word is left Korean: every text of the view has no Hangul in English.
    const auto hasHangul = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; });
    };
    for (int n = 0; n <= static_cast<int>(TeacherWord::kNo); ++n)
        EXPECT_FALSE(hasHangul(TeacherText(TeacherWord(n), UiLanguage::kEnglish))) << n;
    for (int n = 0; n < kTeacherColumns; ++n)
        EXPECT_FALSE(hasHangul(TeacherColumnName(TeacherColumn(n), UiLanguage::kEnglish)));
    for (int n = 0; n < kTeacherPeriods; ++n)
        EXPECT_FALSE(hasHangul(TeacherPeriodName(TeacherPeriod(n), UiLanguage::kEnglish)));
}
