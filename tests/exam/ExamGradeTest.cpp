// The grade table: both figures must reach a grade, and the next grade says what it lacks.
#include <gtest/gtest.h>

#include "exam/ExamGrade.h"

TEST(ExamGradeTest, BothFiguresMustReachTheGrade) {
    const struct {
        int nCorrectSpeed;
        double dAccuracy;
        const char* grade;
        const char* next;  ///< "" past the highest
        // What is still missing for the next grade, 0 when that figure is already enough: 79 at 99
        // lacks one stroke and no accuracy, not a negative amount.
        int nSpeedShort;
        double dAccuracyShort;
    } cases[] = {
        {0, 0, "등급 외", "9급", 80, 85},   {80, 85, "9급", "8급", 40, 3},
        {79, 99, "등급 외", "9급", 1, 0},   {315, 94.4, "4급", "3급", 55, 0.6},
        {600, 97.9, "1급", "특급", 0, 0.1},  // fast enough for 특급, not careful enough
        {650, 99, "특급", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nCorrectSpeed) + " at " + std::to_string(c.dAccuracy));
        EXPECT_EQ(GradeName(GradeOf(c.nCorrectSpeed, c.dAccuracy)), QString::fromUtf8(c.grade));
        const auto gap = NextGradeGap(c.nCorrectSpeed, c.dAccuracy);
        if (!*c.next) {
            EXPECT_FALSE(gap);
            // There is no gap to look into past the highest grade.
            continue;
        }
        ASSERT_TRUE(gap);
        EXPECT_STREQ(gap->next.name, c.next);
        EXPECT_EQ(gap->nSpeed, c.nSpeedShort);
        // In doubles 98 - 97.9 comes out slightly under 0.1, further off than this comparison
        // allows, so the gap has to be rounded.
        EXPECT_DOUBLE_EQ(gap->dAccuracy, c.dAccuracyShort);
    }
}

// Grades are listed lowest first, and neighbours may not tie in either figure.
TEST(ExamGradeTest, GradesRiseInBothFigures) {
    const auto grades = ExamGrades();
    for (size_t i = 1; i < grades.size(); ++i) {
        EXPECT_GT(grades[i].nCorrectSpeed, grades[i - 1].nCorrectSpeed) << grades[i].name;
        EXPECT_GT(grades[i].dAccuracy, grades[i - 1].dAccuracy) << grades[i].name;
    }
}
