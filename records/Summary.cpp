#include "records/Summary.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

constexpr int kBestTexts = 50;

bool ReadFirstDay(QSqlDatabase& db, int64_t nToday, int64_t& nFirstDay) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT MIN(day) FROM day_total"))) return false;
    nFirstDay = query.next() && !query.isNull(0) ? query.value(0).toLongLong() : nToday;
    return true;
}

DayFigures ReadDay(const QSqlQuery& query) {
    DayFigures day;
    day.nDay = query.value(1).toLongLong();
    day.nCount = query.value(2).toInt();
    day.nSpeedSum = query.value(3).toLongLong();
    day.nBest = query.value(4).toInt();
    day.nJudged = query.value(5).toLongLong();
    day.nErrors = query.value(6).toLongLong();
    day.nTicks = query.value(7).toLongLong();
    return day;
}

bool ReadDays(QSqlDatabase& db, RecordsSummary& summary) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT practice, day, count, speed_sum, best, judged, errors, ticks"
                       " FROM day_total WHERE day >= ? ORDER BY day"));
    query.addBindValue(QVariant::fromValue<qint64>(summary.nFirstDay));
    if (!query.exec()) return false;
    while (query.next()) {
        const int nPractice = PracticeIndex(static_cast<Practice>(query.value(0).toInt()));
        if (nPractice < 0) continue;  // a practice of a later version
        const auto nIndex = static_cast<size_t>(nPractice);
        const DayFigures day = ReadDay(query);
        summary.days[nIndex].push_back(day);
        summary.period[nIndex].Add(day);
        if (day.nDay == summary.nToday) summary.today[nIndex].Add(day);
    }
    return true;
}

bool ReadBest(QSqlDatabase& db, bool bAllTime, RecordsSummary& summary) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (bAllTime) {
        query.prepare(
            QStringLiteral("SELECT practice, title, file, best, count FROM text_total"
                           " ORDER BY best DESC LIMIT ?"));
    } else {
        query.prepare(
            QStringLiteral("SELECT practice, MAX(title), file, MAX(best), SUM(count) FROM text_day"
                           " WHERE day >= ? GROUP BY practice, file ORDER BY 4 DESC LIMIT ?"));
        query.addBindValue(QVariant::fromValue<qint64>(summary.nFirstDay));
    }
    query.addBindValue(kBestTexts);
    if (!query.exec()) return false;
    while (query.next()) {
        TextBest best;
        best.practice = static_cast<Practice>(query.value(0).toInt());
        if (PracticeIndex(best.practice) < 0) continue;
        best.strTitle = query.value(1).toString();
        best.strFile = query.value(2).toString();
        best.nBest = query.value(3).toInt();
        best.nCount = query.value(4).toInt();
        summary.best.push_back(best);
    }
    return true;
}

}  // namespace

int DayFigures::Average() const { return nCount > 0 ? static_cast<int>(nSpeedSum / nCount) : 0; }

double DayFigures::Accuracy() const {
    if (nJudged <= 0) return -1;
    return std::clamp(1.0 - static_cast<double>(nErrors) / static_cast<double>(nJudged), 0.0, 1.0);
}

void DayFigures::Add(const DayFigures& other) {
    nCount += other.nCount;
    nSpeedSum += other.nSpeedSum;
    nBest = std::max(nBest, other.nBest);
    nJudged += other.nJudged;
    nErrors += other.nErrors;
    nTicks += other.nTicks;
}

int PracticeIndex(Practice practice) {
    switch (practice) {
        case Practice::kShort:
            return 0;
        case Practice::kLong:
            return 1;
    }
    return -1;
}

bool LoadSummary(QSqlDatabase& db, int64_t nToday, int nDays, RecordsSummary& summary) {
    summary = RecordsSummary();
    summary.nToday = nToday;
    summary.nFirstDay = nToday - nDays + 1;
    if (nDays <= 0 && !ReadFirstDay(db, nToday, summary.nFirstDay)) return false;
    return ReadDays(db, summary) && ReadBest(db, nDays <= 0, summary);
}

std::vector<DayFigures> GroupDays(const std::vector<DayFigures>& days, int64_t nFirstDay,
                                  int nSpanDays) {
    std::vector<DayFigures> spans;
    const int64_t nSpan = std::max(1, nSpanDays);
    for (const DayFigures& day : days) {
        const int64_t nStart = nFirstDay + (day.nDay - nFirstDay) / nSpan * nSpan;
        if (spans.empty() || spans.back().nDay != nStart) {
            spans.push_back(DayFigures());
            spans.back().nDay = nStart;
        }
        spans.back().Add(day);
    }
    return spans;
}
