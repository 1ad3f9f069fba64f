#include "class/TeacherPainting.h"

#include <QPainter>

#include "class/TeacherLayout.h"
#include "class/TeacherSession.h"
#include "records/db/RecordsCharts.h"
#include "records/view/Chart.h"
#include "records/view/RecordsLayout.h"
#include "records/view/RecordsStyle.h"
#include "records/view/RecordsTables.h"

namespace {

const QColor kIdleColour(255, 190, 90);
const QColor kSelectedFill(50, 110, 200, 110);

int ColumnAlignment(int nColumn) {
    const auto column = TeacherColumn(nColumn);
    const bool bLeft = column == TeacherColumn::kLearner || column == TeacherColumn::kWeak;
    return int(bLeft ? Qt::AlignLeft : Qt::AlignHCenter) | int(Qt::AlignVCenter);
}

void DrawNotice(QPainter& dc, const QRectF& box, const QString& notice) {
    dc.setPen(kBodyText);
    dc.setFont(RecordsFont(12));
    dc.drawText(box.adjusted(20, 30, -20, -10), Qt::AlignCenter | Qt::TextWordWrap, notice);
}

void DrawHeadings(QPainter& dc, const CTeacherSession& session) {
    const CTeacherModel& model = session.Model();
    dc.setFont(RecordsFont(10, true));
    for (int n = 0; n < kTeacherColumns; ++n) {
        const bool bSorted = n == static_cast<int>(model.SortColumn());
        QString name = TeacherColumnName(TeacherColumn(n), session.Language());
        if (bSorted) name += QString::fromUtf8(model.IsAscending() ? "▲" : "▼");
        dc.setPen(bSorted ? kTitleText : kDimText);
        dc.drawText(TeacherColumnRect(n, kTeacherHeaderTop, kTeacherHeaderHeight),
                    ColumnAlignment(n), name);
    }
    dc.setPen(kGridColour);
    const double y = kTeacherHeaderTop + kTeacherHeaderHeight;
    dc.drawLine(QPointF(kTeacherTableBox.left() + 6, y), QPointF(kTeacherTableBox.right() - 6, y));
}

void DrawRow(QPainter& dc, const CTeacherModel& model, const TeacherRow& row, double y,
             QColor fill) {
    if (fill.alpha() > 0)
        dc.fillRect(
            QRectF(kTeacherTableBox.left() + 4, y, kTeacherTableBox.width() - 8, kTeacherRowHeight),
            fill);
    const bool bIdle = model.IsIdleThisWeek(row);
    for (int n = 0; n < kTeacherColumns; ++n) {
        QRectF cell = TeacherColumnRect(n, y, kTeacherRowHeight);
        if (n == 0) {
            // A learner who has not practised this week: an amber dot and name.
            if (bIdle) {
                dc.save();
                dc.setRenderHint(QPainter::Antialiasing);
                dc.setPen(Qt::NoPen);
                dc.setBrush(kIdleColour);
                dc.drawEllipse(QPointF(cell.left() + 3, y + kTeacherRowHeight / 2), 2.5, 2.5);
                dc.restore();
            }
            cell.setLeft(cell.left() + 9);
        }
        dc.setPen(n == 0 && bIdle ? kIdleColour : kBodyText);
        dc.drawText(cell, ColumnAlignment(n),
                    dc.fontMetrics().elidedText(model.Cell(row, TeacherColumn(n)), Qt::ElideRight,
                                                int(cell.width()) - 2));
    }
}

void DrawTable(QPainter& dc, const CTeacherSession& session) {
    DrawPanel(dc, kTeacherTableBox);
    DrawHeadings(dc, session);
    const QString notice = session.TableNotice();
    if (!notice.isEmpty()) return DrawNotice(dc, kTeacherTableBox, notice);
    const std::vector<TeacherRow>& rows = session.Model().Rows();
    dc.setFont(RecordsFont(11));
    const int nFirst = session.FirstRow();
    const int nEnd = std::min(int(rows.size()), nFirst + CTeacherSession::kVisibleRows);
    for (int n = nFirst; n < nEnd; ++n) {
        const QColor fill = n == session.Selected() ? kSelectedFill
                            : n % 2 == 1            ? QColor(255, 255, 255, 14)
                                                    : QColor(Qt::transparent);
        DrawRow(dc, session.Model(), rows[size_t(n)],
                kTeacherRowsTop + kTeacherRowHeight * (n - nFirst), fill);
    }
}

// The learner's keys, stages, last test and last day, where the records screen lists the
// best per text.
void DrawLearnerNotes(QPainter& dc, const QRectF& box, const CTeacherModel& model,
                      const TeacherRow& row, UiLanguage language) {
    DrawPanel(dc, box);
    const QString none = TeacherText(TeacherWord::kNone, language);
    const QString lines[] = {
        TeacherText(TeacherWord::kKeysIntroduced, language).arg(row.strKeys.size()),
        TeacherText(TeacherWord::kWeakKeys, language)
            .arg(row.strWeak.isEmpty() ? none : row.strWeak),
        TeacherText(TeacherWord::kStagesPassed, language).arg(row.nStages),
        TeacherText(TeacherWord::kLastGrade, language)
            .arg(row.strGrade.isEmpty() ? none : row.strGrade),
        TeacherText(TeacherWord::kLastDay, language)
            .arg(row.lastDay.isValid() ? model.Cell(row, TeacherColumn::kLastDay) : none),
    };
    QRectF line(box.left() + 8, box.top() + 5, box.width() - 16, 19);
    for (const QString& text : lines) {
        const bool bWeak = &text == &lines[1];
        dc.setFont(RecordsFont(bWeak ? 12 : 11, bWeak));
        dc.setPen(bWeak ? kTitleText : kBodyText);
        dc.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                    dc.fontMetrics().elidedText(text, Qt::ElideRight, int(line.width())));
        line.translate(0, 19);
    }
}

void DrawLearner(QPainter& dc, const CTeacherSession& session, const TeacherRow& row) {
    const UiLanguage language = session.Language();
    const QString notice = session.LearnerNotice();
    if (!notice.isEmpty()) {
        DrawPanel(dc, kRecordsSpeedBox.united(kRecordsAccuracyBox));
        DrawNotice(dc, kRecordsSpeedBox.united(kRecordsAccuracyBox), notice);
    } else {
        const RecordsSummary& summary = session.LearnerSummary();
        DrawChart(dc, kRecordsSpeedBox, SpeedChart(summary, language));
        DrawChart(dc, kRecordsAccuracyBox, AccuracyChart(summary, language));
    }
    DrawTotals(dc, kRecordsTotalsBox, session.LearnerSummary(), language);
    DrawLearnerNotes(dc, kRecordsBestBox, session.Model(), row, language);
}

void DrawFooter(QPainter& dc, const CTeacherSession& session, QDate today) {
    const UiLanguage language = session.Language();
    const CTeacherModel& model = session.Model();
    DrawPanel(dc, kTeacherFooterBox);
    const QRectF inner = kTeacherFooterBox.adjusted(10, 6, -10, -6);
    dc.setFont(RecordsFont(12));
    dc.setPen(kBodyText);
    const DayRange range = model.Range(today);
    dc.drawText(inner, Qt::AlignLeft | Qt::AlignTop,
                TeacherText(TeacherWord::kFooter, language)
                    .arg(model.Rows().size())
                    .arg(TeacherPeriodName(model.Period(), language))
                    .arg(range.from.toString(QStringLiteral("M/d")))
                    .arg(range.to.addDays(-1).toString(QStringLiteral("M/d"))));
    // With no rows (none sent yet, or the server not read) there is nobody to tell of.
    if (model.Rows().empty()) return;
    const int nIdle = model.IdleCount();
    dc.setPen(nIdle ? kIdleColour : kDimText);
    dc.drawText(inner, Qt::AlignLeft | Qt::AlignBottom,
                nIdle ? TeacherText(TeacherWord::kIdle, language).arg(nIdle)
                      : TeacherText(TeacherWord::kAllPractised, language));
}

}  // namespace

void DrawTeacherScreen(QPainter& dc, const CTeacherSession& session, const QString& cls,
                       QDate today) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(RecordsFont(12, true));
    for (int n = 0; n < kTeacherPeriods; ++n)
        DrawTab(dc, TeacherPeriodTabRect(n),
                TeacherPeriodName(TeacherPeriod(n), session.Language()),
                n == static_cast<int>(session.Model().Period()));
    dc.restore();
    const TeacherRow* pLearner = session.OpenLearner();
    // The title: the class, or the learner and their computer.
    dc.setPen(kBodyText);
    dc.setFont(RecordsFont(15, true));
    const QRectF title(96, 16, 270, 24);
    dc.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                pLearner ? QStringLiteral("%1 · %2").arg(cls, pLearner->strLearner) : cls);
    if (pLearner) {
        DrawLearner(dc, session, *pLearner);
    } else {
        DrawTable(dc, session);
        DrawFooter(dc, session, today);
    }
    dc.setPen(kDimText);
    dc.setFont(RecordsFont(11));
    dc.drawText(kTeacherHintBox, Qt::AlignCenter, session.KeyHint());
}
