#include "records/view/RecordsTables.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "records/db/RecordsPeriod.h"
#include "records/view/RecordsStyle.h"

namespace {

constexpr double kRowHeight = 17;

QString Percent(double dAccuracy) {
    return dAccuracy < 0 ? QStringLiteral("-") : QString::number(dAccuracy, 'f', 1) + u'%';
}

DayFigures All(const std::array<DayFigures, RecordsSummary::kPractices>& figures) {
    DayFigures all;
    for (const DayFigures& one : figures) all.Add(one);
    return all;
}

void DrawRow(QPainter& p, const QRectF& row, const QString& name, const QString& today,
             const QString& period) {
    p.setPen(kDimText);
    p.drawText(row.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    p.setPen(kBodyText);
    p.drawText(QRectF(row.left() + 70, row.top(), 52, row.height()),
               Qt::AlignRight | Qt::AlignVCenter, today);
    p.drawText(QRectF(row.left() + 126, row.top(), row.width() - 134, row.height()),
               Qt::AlignRight | Qt::AlignVCenter, period);
}

}  // namespace

void DrawTotals(QPainter& p, const QRectF& box, const RecordsSummary& s) {
    DrawPanel(p, box);
    p.setFont(RecordsFont(12, true));
    QRectF row(box.left(), box.top() + 4, box.width(), kRowHeight);
    DrawRow(p, row, QString::fromUtf8("합계"), QString::fromUtf8("오늘"),
            QString::fromUtf8("기간"));
    p.setFont(RecordsFont(11));
    const DayFigures today = All(s.today), period = All(s.period);
    const QString rows[][3] = {
        {QString::fromUtf8("연습 시간"), PracticeTime(today.nTicks + s.nKeyTicksToday),
         PracticeTime(period.nTicks + s.nKeyTicksPeriod)},
        {QString::fromUtf8("단문 문장"), QString::number(s.today[0].nCount),
         QString::number(s.period[0].nCount)},
        {QString::fromUtf8("장문 줄"), QString::number(s.today[1].nCount),
         QString::number(s.period[1].nCount)},
        {QString::fromUtf8("낱말"), QString::number(s.today[2].nCount),
         QString::number(s.period[2].nCount)},
        {QString::fromUtf8("평균 타수"), QString::number(today.Average()),
         QString::number(period.Average())},
        {QString::fromUtf8("최고 타수"), QString::number(today.nBest),
         QString::number(period.nBest)},
        {QString::fromUtf8("정확도"), Percent(today.Accuracy()), Percent(period.Accuracy())},
    };
    for (const auto& r : rows) {
        row.translate(0, kRowHeight);
        DrawRow(p, row, r[0], r[1], r[2]);
    }
}

void DrawBestTexts(QPainter& p, const QRectF& box, const RecordsSummary& s,
                   const std::vector<GameScore>& gameBest, const GameSetNamer& setName) {
    DrawPanel(p, box);
    p.setFont(RecordsFont(12, true));
    p.setPen(kTitleText);
    p.drawText(
        QRectF(box.left() + 8, box.top() + 4, box.width(), kRowHeight),
        Qt::AlignLeft | Qt::AlignVCenter,
        QString::fromUtf8(gameBest.empty() ? "글별 최고 타수" : "글별 최고 타수 · 게임 점수"));
    p.setFont(RecordsFont(11));
    const QFontMetricsF fm(p.font());
    const int nRows = static_cast<int>((box.height() - kRowHeight - 8) / kRowHeight);
    if (s.best.empty() && gameBest.empty()) {
        p.setPen(kDimText);
        p.drawText(box.adjusted(0, kRowHeight, 0, 0), Qt::AlignCenter,
                   QString::fromUtf8("아직 기록이 없습니다"));
        return;
    }
    QRectF row(box.left() + 8, box.top() + 4, box.width() - 16, kRowHeight);
    // The game's sets take the last rows, so that they show however many texts there are.
    const int nGameRows = std::min(nRows, static_cast<int>(gameBest.size()));
    for (int i = 0; i < nRows - nGameRows && i < static_cast<int>(s.best.size()); ++i) {
        const TextBest& best = s.best[static_cast<size_t>(i)];
        row.translate(0, kRowHeight);
        p.setPen(PracticeColour(static_cast<size_t>(PracticeIndex(best.practice))));
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(best.practice == Practice::kShort ? "단" : "장"));
        p.setPen(kBodyText);
        const QString title = best.strTitle.isEmpty() ? best.strFile : best.strTitle;
        p.drawText(row.adjusted(18, 0, -40, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(title, Qt::ElideRight, row.width() - 58));
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(best.nBest));
    }
    for (int i = 0; i < nGameRows; ++i) {
        const GameScore& best = gameBest[static_cast<size_t>(i)];
        row.translate(0, kRowHeight);
        p.setPen(kTitleText);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("게"));
        p.setPen(kBodyText);
        p.drawText(row.adjusted(18, 0, -40, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(setName(best.set), Qt::ElideRight, row.width() - 58));
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(best.nScore));
    }
}
