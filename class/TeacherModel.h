#pragma once
// What the teacher's view shows and its choices: the period, the class's rows sorted by any
// column (the same column again reverses), the learners who have not practised this week,
// and the rows as CSV. Qt Core only; the screen binds it and paints.
#include <QByteArray>
#include <vector>

#include "class/TeacherPeriod.h"
#include "class/TeacherRow.h"
#include "engine/UiLanguage.h"

enum class TeacherColumn {
    kLearner,
    kTime,
    kAverage,
    kBest,
    kAccuracy,
    kKeys,
    kWeak,
    kStages,
    kGrade,
    kLastDay
};
inline constexpr int kTeacherColumns = 10;

class CTeacherModel {
public:
    explicit CTeacherModel(UiLanguage language = UiLanguage::kKorean) : m_language(language) {}
    UiLanguage Language() const { return m_language; }

    /// The rows of the period as loaded on today; the sort is kept.
    void SetRows(std::vector<TeacherRow> rows, QDate today);
    const std::vector<TeacherRow>& Rows() const { return m_rows; }

    TeacherPeriod Period() const { return m_period; }
    void SetPeriod(TeacherPeriod period) { m_period = period; }
    DayRange Range(QDate today) const { return PeriodRange(m_period, today); }

    /// Sorts by the column: ascending first, reversed when it already is the sort.
    void SortBy(TeacherColumn column);
    TeacherColumn SortColumn() const { return m_sort; }
    bool IsAscending() const { return m_bAscending; }

    /// The cell as the screen writes it.
    QString Cell(const TeacherRow& row, TeacherColumn column) const;
    /// The learner has not practised since this week's Monday.
    bool IsIdleThisWeek(const TeacherRow& row) const;
    int IdleCount() const;

    /// The rows as the screen sorts them, as CSV (UTF-8 with a byte order mark, a header in
    /// the screen's language).
    QByteArray Csv() const;

private:
    void Sort();

    UiLanguage m_language;
    std::vector<TeacherRow> m_rows;
    TeacherPeriod m_period = TeacherPeriod::kWeek;
    TeacherColumn m_sort = TeacherColumn::kLearner;
    bool m_bAscending = true;
    QDate m_monday;
};
