#pragma once
// The grades of the typing test, from 9급 up to 1급 and 특급: each asks for a net speed (정타수)
// and an accuracy (정확도), the same for Korean and English, whatever the test's length.
#include <QString>
#include <optional>
#include <span>

struct ExamGrade {
    const char* name;   ///< as the learner reads it: "9급" ... "1급", "특급"
    int nCorrectSpeed;  ///< 정타수 at least
    double dAccuracy;   ///< 정확도 at least, per cent
};

/// The grades from the lowest to the highest.
std::span<const ExamGrade> ExamGrades();

/// The highest grade both figures reach; nothing below the lowest.
std::optional<ExamGrade> GradeOf(int nCorrectSpeed, double dAccuracy);

/// What the next grade up asks beyond the figures: none past the highest.
struct GradeGap {
    ExamGrade next;
    int nSpeed = 0;        ///< more 정타수 needed; 0 when reached
    double dAccuracy = 0;  ///< more 정확도 needed, per cent points; 0 when reached
};
std::optional<GradeGap> NextGradeGap(int nCorrectSpeed, double dAccuracy);

/// The grade's name, or "등급 외" below the lowest.
QString GradeName(const std::optional<ExamGrade>& grade);
