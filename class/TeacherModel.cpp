#include "class/TeacherModel.h"

#include <algorithm>
#include <variant>

#include "class/TeacherTexts.h"
#include "records/db/Csv.h"
#include "records/db/RecordsPeriod.h"

namespace {

// A grade as a rank: 9급 lowest, 1급, then 특급; none below all.
int GradeRank(const QString& grade) {
    if (grade.isEmpty()) return -1;
    if (grade.startsWith(QString::fromUtf8("특"))) return 10;
    return 10 - grade.left(grade.size() - 1).toInt();
}

// What a column sorts by.
std::variant<double, QString> Key(const TeacherRow& row, TeacherColumn column) {
    switch (column) {
        case TeacherColumn::kLearner:
            return row.strLearner;
        case TeacherColumn::kTime:
            return row.dSeconds;
        case TeacherColumn::kAverage:
            return double(row.Average());
        case TeacherColumn::kBest:
            return double(row.nBest);
        case TeacherColumn::kAccuracy:
            return row.Accuracy();
        case TeacherColumn::kKeys:
            return double(row.strKeys.size());
        case TeacherColumn::kWeak:
            return row.strWeak;
        case TeacherColumn::kStages:
            return double(row.nStages);
        case TeacherColumn::kGrade:
            return double(GradeRank(row.strGrade));
        case TeacherColumn::kLastDay:
            return double(row.lastDay.isValid() ? row.lastDay.toJulianDay() : 0);
    }
    return 0.0;
}

QString Percent(double accuracy) {
    return accuracy < 0 ? QStringLiteral("-") : QString::number(accuracy, 'f', 1) + u'%';
}

}  // namespace

void CTeacherModel::SetRows(std::vector<TeacherRow> rows, QDate today) {
    m_rows = std::move(rows);
    m_monday = PeriodRange(TeacherPeriod::kWeek, today).from;
    Sort();
}

void CTeacherModel::SortBy(TeacherColumn column) {
    m_bAscending = column != m_sort || !m_bAscending;
    m_sort = column;
    Sort();
}

void CTeacherModel::Sort() {
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this](const TeacherRow& a, const TeacherRow& b) {
                         const auto ka = Key(a, m_sort), kb = Key(b, m_sort);
                         if (ka == kb) return a.strLearner < b.strLearner;
                         return m_bAscending ? ka < kb : kb < ka;
                     });
}

QString CTeacherModel::Cell(const TeacherRow& row, TeacherColumn column) const {
    switch (column) {
        case TeacherColumn::kLearner:
            return row.strLearner;
        case TeacherColumn::kTime:
            return row.dSeconds > 0
                       ? PracticeTime(static_cast<int64_t>(row.dSeconds * 100), m_language)
                       : QStringLiteral("-");
        case TeacherColumn::kAverage:
            return row.Average() > 0 ? QString::number(row.Average()) : QStringLiteral("-");
        case TeacherColumn::kBest:
            return row.nBest > 0 ? QString::number(row.nBest) : QStringLiteral("-");
        case TeacherColumn::kAccuracy:
            return Percent(row.Accuracy());
        case TeacherColumn::kKeys:
            return row.strKeys.isEmpty() ? QStringLiteral("-")
                                         : QString::number(row.strKeys.size());
        case TeacherColumn::kWeak:
            return row.strWeak.left(3);
        case TeacherColumn::kStages:
            return QString::number(row.nStages);
        case TeacherColumn::kGrade:
            return row.strGrade.isEmpty() ? QStringLiteral("-") : row.strGrade;
        case TeacherColumn::kLastDay:
            return row.lastDay.isValid() ? row.lastDay.toString(QStringLiteral("M/d"))
                                         : QStringLiteral("-");
    }
    return {};
}

bool CTeacherModel::IsIdleThisWeek(const TeacherRow& row) const {
    return !row.lastDay.isValid() || row.lastDay < m_monday;
}

int CTeacherModel::IdleCount() const {
    return int(std::count_if(m_rows.begin(), m_rows.end(),
                             [this](const TeacherRow& row) { return IsIdleThisWeek(row); }));
}

QByteArray CTeacherModel::Csv() const {
    QByteArray csv("\xEF\xBB\xBF");
    csv += TeacherText(TeacherWord::kCsvHeader, m_language).toUtf8() + "\r\n";
    for (const TeacherRow& row : m_rows) {
        const double accuracy = row.Accuracy();
        const QStringList cells = {
            row.strLearner,
            row.strComputer,
            QString::number(qRound64(row.dSeconds)),
            QString::number(row.Average()),
            QString::number(row.nBest),
            accuracy < 0 ? QString() : QString::number(accuracy, 'f', 1),
            row.strKeys,
            row.strWeak,
            QString::number(row.nStages),
            row.strGrade,
            row.lastDay.toString(Qt::ISODate),
            TeacherText(IsIdleThisWeek(row) ? TeacherWord::kNo : TeacherWord::kYes, m_language),
        };
        QStringList quoted;
        for (const QString& cell : cells) quoted << CsvCell(cell);
        csv += quoted.join(u',').toUtf8() + "\r\n";
    }
    return csv;
}
