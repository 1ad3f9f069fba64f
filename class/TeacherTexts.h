#pragma once
// Every word the teacher's view writes, in Korean or in English: its headings, periods,
// marks and messages, and its CSV file's header. One place, so both languages stay alike.
#include <QString>

#include "engine/UiLanguage.h"

enum class TeacherPeriod;
enum class TeacherColumn;

enum class TeacherWord {
    kWindowTitle,     ///< %1 the class
    kLoading,         ///< the class's rows are on their way
    kNoRecords,       ///< the class has sent nothing yet
    kUnreachable,     ///< the server could not be reached or refused; the reason follows
    kFooter,          ///< %1 learners, %2 the period, %3 ~ %4 its days
    kIdle,            ///< %1 learners not practised this week
    kAllPractised,    ///< every learner practised this week
    kTableKeys,       ///< the keys of the table, two lines
    kLearnerKeys,     ///< the keys of a learner's charts, two lines
    kLearnerLoading,  ///< a learner's charts are on their way
    kKeysIntroduced,  ///< %1 keys
    kWeakKeys,        ///< the weakest keys: %1
    kStagesPassed,    ///< %1 stages
    kLastGrade,       ///< %1 the grade
    kLastDay,         ///< %1 the day
    kNone,            ///< in place of a missing grade or day
    kExport,          ///< the button
    kClose,           ///< the button: out of the view, or back from a learner
    kExportTitle,     ///< the file dialog's title
    kCsvFiles,        ///< the file dialog's filter
    kExported,        ///< %1 the file
    kNotExported,     ///< %1 the file, %2 why
    kCsvHeader,       ///< the CSV file's first line
    kYes,
    kNo,
};

QString TeacherText(TeacherWord word, UiLanguage language);
/// The column's heading, short enough for the screen.
QString TeacherColumnName(TeacherColumn column, UiLanguage language = UiLanguage::kKorean);
/// The period's tab: "이번 주", "이번 달", "이번 학기" (Week, Month, Term).
QString TeacherPeriodName(TeacherPeriod period, UiLanguage language = UiLanguage::kKorean);
