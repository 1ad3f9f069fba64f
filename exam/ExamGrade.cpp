#include "exam/ExamGrade.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A learner new to the keyboard reaches 9급 within weeks; 특급 is a fast, careful typist.
// 정타수 counts keys, so an English typist's 정타수 is about five times the net words a
// minute: 9급 is some 16 words a minute, 1급 100, 특급 120.
constexpr std::array<ExamGrade, 10> kGrades{{
    {"9급", 80, 85},
    {"8급", 120, 88},
    {"7급", 160, 90},
    {"6급", 210, 92},
    {"5급", 260, 93},
    {"4급", 310, 94},
    {"3급", 370, 95},
    {"2급", 430, 96},
    {"1급", 500, 97},
    {"특급", 600, 98},
}};

bool Reaches(const ExamGrade& grade, int nCorrectSpeed, double dAccuracy) {
    return nCorrectSpeed >= grade.nCorrectSpeed && dAccuracy >= grade.dAccuracy;
}

}  // namespace

std::span<const ExamGrade> ExamGrades() { return kGrades; }

std::optional<ExamGrade> GradeOf(int nCorrectSpeed, double dAccuracy) {
    std::optional<ExamGrade> reached;
    for (const ExamGrade& grade : kGrades) {
        if (Reaches(grade, nCorrectSpeed, dAccuracy)) reached = grade;
    }
    return reached;
}

std::optional<GradeGap> NextGradeGap(int nCorrectSpeed, double dAccuracy) {
    const std::optional<ExamGrade> now = GradeOf(nCorrectSpeed, dAccuracy);
    const auto next =
        now ? std::find_if(kGrades.begin(), kGrades.end(),
                           [&](const ExamGrade& g) { return g.nCorrectSpeed > now->nCorrectSpeed; })
            : kGrades.begin();
    if (next == kGrades.end()) return std::nullopt;
    GradeGap gap{*next};
    gap.nSpeed = std::max(0, next->nCorrectSpeed - nCorrectSpeed);
    // In tenths, as the accuracy is shown.
    gap.dAccuracy = std::max(0.0, std::round((next->dAccuracy - dAccuracy) * 10) / 10);
    return gap;
}

QString GradeName(const std::optional<ExamGrade>& grade) {
    return QString::fromUtf8(grade ? grade->name : "등급 외");
}
