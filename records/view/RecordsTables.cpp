/*
 * Paints two tables of figures, each on its own panel and in rows of one fixed height. The totals
 * table merges the practices' figures into one column for today and one for the period. The other
 * table first gathers tests, texts and games into a single list, sharing out the rows that fit the
 * box, and then paints that list in one loop. Nothing is kept between calls, but the painter's
 * font and pen are left changed.
 */
#include "records/view/RecordsTables.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "records/db/RecordsPeriod.h"
#include "records/view/RecordsStyle.h"

namespace {

constexpr double kRowHeight = 17;

// A negative accuracy means there is no figure and gives a dash; 97.26 gives "97.3%".
QString Percent(double dAccuracy) {
    return dAccuracy < 0 ? QStringLiteral("-") : QString::number(dAccuracy, 'f', 1) + u'%';
}

// Merges the figures before anything is worked out from them, so the average and the accuracy come
// from the combined figures and not from a mean of the practices' own results.
DayFigures All(const std::array<DayFigures, RecordsSummary::kPractices>& figures) {
    DayFigures all;
    for (const DayFigures& one : figures) all.Add(one);
    return all;
}

// Offsets are from the row's left edge: the name starts at 8, today's figure ends at 122 (70 +
// 52), and the period's runs from 126 to 8 short of the right edge.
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

void DrawTotals(QPainter& p, const QRectF& box, const RecordsSummary& s, UiLanguage language) {
    const auto words = [language](const char* ko, const char* en) {
        return InLanguage(language, ko, en);
    };
    DrawPanel(p, box);
    p.setFont(RecordsFont(12, true));
    // Starts on the heading; the loop below moves it down before each row. With 4 pixels above,
    // the heading and seven rows of 17 end 140 pixels below the box's top.
    QRectF row(box.left(), box.top() + 4, box.width(), kRowHeight);
    DrawRow(p, row, words("합계", "Totals"), words("오늘", "Today"), words("기간", "Period"));
    p.setFont(RecordsFont(11));
    const DayFigures today = All(s.today), period = All(s.period);
    // Only the practice time adds the key, game and test ticks, which are held outside the
    // per-practice figures. The average, best and accuracy rows leave those activities out.
    const QString rows[][3] = {
        {words("연습 시간", "Practice"),
         PracticeTime(today.nTicks + s.nKeyTicksToday + s.nGameTicksToday + s.nExamTicksToday,
                      language),
         PracticeTime(period.nTicks + s.nKeyTicksPeriod + s.nGameTicksPeriod + s.nExamTicksPeriod,
                      language)},
        {words("단문 문장", "Sentences"), QString::number(s.today[0].nCount),
         QString::number(s.period[0].nCount)},
        {words("장문 줄", "Lines"), QString::number(s.today[1].nCount),
         QString::number(s.period[1].nCount)},
        {words("낱말", "Words"), QString::number(s.today[2].nCount),
         QString::number(s.period[2].nCount)},
        {words("평균 타수", "Average"), QString::number(today.Average()),
         QString::number(period.Average())},
        {words("최고 타수", "Best"), QString::number(today.nBest), QString::number(period.nBest)},
        {words("정확도", "Accuracy"), Percent(today.Accuracy()), Percent(period.Accuracy())},
    };
    for (const auto& r : rows) {
        row.translate(0, kRowHeight);
        DrawRow(p, row, r[0], r[1], r[2]);
    }
}

namespace {

// A row of the best table: a tag in its colour, a name and a figure at the right.
struct BestRow {
    QString tag;
    QColor tagColour;
    QString name;
    QString figure;
};

// The tests' rows: the last, then the best of each language, 정타수 at the right.
std::vector<BestRow> ExamRows(const ExamSummary& exams) {
    // Any language code but "en" is shown as 한글. The two strings are filled in together; each
    // later arg then takes the lowest marker left, so the minutes go to %3 and the grade to %4.
    const auto row = [](const char* what, const ExamRecord& r) {
        const QString language =
            r.strLang == "en" ? QString::fromUtf8("영문") : QString::fromUtf8("한글");
        return BestRow{QString::fromUtf8("검"), kTitleText,
                       QString::fromUtf8("%1 · %2 %3분 · %4")
                           .arg(QString::fromUtf8(what), language)
                           .arg(r.nMinutes)
                           .arg(r.grade),
                       QString::fromUtf8("정타 %1").arg(r.nCorrectSpeed)};
    };
    std::vector<BestRow> rows;
    if (exams.last) rows.push_back(row("최근", *exams.last));
    for (const ExamRecord& best : exams.best) rows.push_back(row("최고", best));
    return rows;
}

}  // namespace

void DrawBestTexts(QPainter& p, const QRectF& box, const RecordsSummary& s,
                   const std::vector<GameScore>& gameBest, const GameSetNamer& setName,
                   const ExamSummary& exams) {
    DrawPanel(p, box);
    p.setFont(RecordsFont(12, true));
    p.setPen(kTitleText);
    const QString title =
        QString::fromUtf8(gameBest.empty() ? "글별 최고 타수" : "글별 최고 타수 · 게임 점수");
    p.drawText(QRectF(box.left() + 8, box.top() + 4, box.width(), kRowHeight),
               Qt::AlignLeft | Qt::AlignVCenter,
               exams.last ? QString::fromUtf8("검정 · ") + title : title);
    p.setFont(RecordsFont(11));
    const QFontMetricsF fm(p.font());
    // Whole rows that fit under the heading: a box 161 high gives (161 - 17 - 8) / 17 = 8. A part
    // row is dropped.
    const int nRows = static_cast<int>((box.height() - kRowHeight - 8) / kRowHeight);
    std::vector<BestRow> tests = ExamRows(exams);
    if (s.best.empty() && gameBest.empty() && tests.empty()) {
        p.setPen(kDimText);
        p.drawText(box.adjusted(0, kRowHeight, 0, 0), Qt::AlignCenter,
                   QString::fromUtf8("아직 기록이 없습니다"));
        return;
    }
    // The tests take the first rows and the game's sets the last, so that both show however
    // many texts there are.
    std::vector<BestRow> rows(tests.begin(),
                              tests.begin() + std::min<ptrdiff_t>(nRows, ptrdiff_t(tests.size())));
    // With 8 rows, 3 tests and 2 game sets, 2 rows are held back here, so the loop below stops at
    // 6 rows and takes 3 texts. With 5 or more sets no text is shown.
    const int nGameRows =
        std::min(nRows - static_cast<int>(rows.size()), static_cast<int>(gameBest.size()));
    for (size_t i = 0; static_cast<int>(rows.size()) < nRows - nGameRows && i < s.best.size();
         ++i) {
        const TextBest& best = s.best[i];
        rows.push_back({QString::fromUtf8(best.practice == Practice::kShort ? "단" : "장"),
                        PracticeColour(static_cast<size_t>(PracticeIndex(best.practice))),
                        best.strTitle.isEmpty() ? best.strFile : best.strTitle,
                        QString::number(best.nBest)});
    }
    for (int i = 0; i < nGameRows; ++i) {
        const GameScore& best = gameBest[static_cast<size_t>(i)];
        // A game's row names the game and its set, its points at the right.
        rows.push_back({QString(), kTitleText, QString::fromUtf8("게임 · ") + setName(best.set),
                        QString::fromUtf8("%1점").arg(best.nScore)});
    }
    // Starts level with the title, since the loop moves down before it paints.
    QRectF row(box.left() + 8, box.top() + 4, box.width() - 16, kRowHeight);
    for (const BestRow& r : rows) {
        row.translate(0, kRowHeight);
        p.setPen(r.tagColour);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, r.tag);
        p.setPen(kBodyText);
        // The name gives way to the figure, a space kept between them.
        const qreal dNameWidth = row.width() - 18 - fm.horizontalAdvance(r.figure) - 8;
        p.drawText(row.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(r.name, Qt::ElideRight, dNameWidth));
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, r.figure);
    }
}
