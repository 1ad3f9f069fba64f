#include "class/TeacherView.h"

#include <QDateTime>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include "class/TeacherLayout.h"
#include "class/TeacherLoader.h"
#include "graphics/BitmapResource.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "records/view/RecordsStyle.h"

namespace {

// Bitmap resources: the screen, then the lit 내보내기 and 닫기 buttons.
constexpr int kScreenPicture = 165, kExportPicture = 166, kClosePicture = 167;
constexpr int kReloadTimer = 1;
constexpr int kReloadMs = 60000;

const QRectF kTableBox(12, 46, 576, 260);
const QRectF kFooterBox(12, 312, 372, 58);
const QRectF kHintBox(394, 344, 194, 32);
constexpr double kHeaderTop = 50, kHeaderHeight = 20, kRowHeight = 17;
constexpr int kVisibleRows = 13;
// Each column's width, from the left edge at x 18.
constexpr double kColumnWidths[kTeacherColumns] = {90, 64, 52, 52, 54, 52, 56, 36, 42, 62};
const QColor kIdleColour(255, 190, 90);

QRect PeriodTabRect(int n) { return QRect(376 + 72 * n, 12, 68, 24); }

QRectF ColumnRect(int nColumn, double y, double height) {
    double x = 18;
    for (int n = 0; n < nColumn; ++n) x += kColumnWidths[n];
    return QRectF(x, y, kColumnWidths[nColumn], height);
}

int ColumnAlignment(int nColumn) {
    const auto column = TeacherColumn(nColumn);
    const bool bLeft = column == TeacherColumn::kLearner || column == TeacherColumn::kWeak;
    return int(bLeft ? Qt::AlignLeft : Qt::AlignHCenter) | int(Qt::AlignVCenter);
}

QDate Today() { return QDateTime::fromMSecsSinceEpoch(CurrentClock().WallMs()).date(); }

}  // namespace

CTeacherView::CTeacherView(const ClassConfig& config, bool bLoad, QWidget* pParent)
    : CScreenView(pParent), m_strClass(config.strClass) {
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromUtf8("나래글판 - 반 %1").arg(m_strClass));
    if (bLoad)
        m_pLoader = std::make_unique<CTeacherLoader>(
            config.server, [this](std::vector<TeacherRow> rows, QString problem) {
                SetRows(std::move(rows), problem);
            });
}

CTeacherView::~CTeacherView() = default;

void CTeacherView::OnInitialUpdate() {
    AttachBitmapResource(m_dibScreen, kScreenPicture);
    AttachBitmapResource(m_dibExport, kExportPicture);
    AttachBitmapResource(m_dibClose, kClosePicture);
    Reload();
    SetTimer(kReloadTimer, kReloadMs);
}

void CTeacherView::OnTimer(int nId) {
    if (nId == kReloadTimer && !m_bLoading) Reload();
}

void CTeacherView::Reload() {
    if (!m_pLoader) return;
    m_bLoading = true;
    m_pLoader->Load(m_strClass, m_model.Range(Today()));
    update();
}

void CTeacherView::SetRows(std::vector<TeacherRow> rows, const QString& problem) {
    m_bLoading = false;
    m_strProblem = problem;
    if (problem.isEmpty()) m_model.SetRows(std::move(rows), Today());
    Scroll(0);
    update();
}

void CTeacherView::SetPeriod(TeacherPeriod period) {
    if (period == m_model.Period()) return;
    m_model.SetPeriod(period);
    Reload();
}

void CTeacherView::SortBy(TeacherColumn column) {
    m_model.SortBy(column);
    update();
}

void CTeacherView::Scroll(int nRows) {
    const int nLast = std::max(0, int(m_model.Rows().size()) - kVisibleRows);
    m_nFirstRow = std::clamp(m_nFirstRow + nRows, 0, nLast);
    update();
}

std::vector<CTeacherView::Control> CTeacherView::Controls() const {
    std::vector<Control> controls;
    for (int n = 0; n < kTeacherPeriods; ++n)
        controls.push_back(
            {Kind::kPeriod, n, {TeacherPeriodName(TeacherPeriod(n)), PeriodTabRect(n)}});
    for (int n = 0; n < kTeacherColumns; ++n)
        controls.push_back({Kind::kColumn,
                            n,
                            {TeacherColumnName(TeacherColumn(n)),
                             ColumnRect(n, kHeaderTop, kHeaderHeight).toAlignedRect()}});
    controls.push_back({Kind::kExport, 0, {QString::fromUtf8("내보내기"), kTeacherExportButton}});
    controls.push_back({Kind::kClose, 0, {QString::fromUtf8("닫기"), kTeacherCloseButton}});
    return controls;
}

NamedAreas CTeacherView::Areas() const {
    NamedAreas areas;
    for (const Control& control : Controls()) areas.push_back(control.area);
    return areas;
}

void CTeacherView::Act(const Control& control) {
    switch (control.kind) {
        case Kind::kPeriod:
            return SetPeriod(TeacherPeriod(control.n));
        case Kind::kColumn:
            return SortBy(TeacherColumn(control.n));
        case Kind::kExport:
            return Export();
        case Kind::kClose:
            close();
            return;
        case Kind::kNone:
            return;
    }
}

void CTeacherView::OnMouseMove(QPoint point) {
    Kind hover = Kind::kNone;
    for (const Control& control : Controls())
        if ((control.kind == Kind::kExport || control.kind == Kind::kClose) &&
            control.area.rc.contains(point))
            hover = control.kind;
    if (hover == m_hover) return;
    m_hover = hover;
    update(kTeacherExportButton.united(kTeacherCloseButton));
}

void CTeacherView::OnLButtonDown(QPoint point) {
    for (const Control& control : Controls())
        if (control.area.rc.contains(point)) return Act(control);
}

void CTeacherView::keyPressEvent(QKeyEvent* pEvent) {
    const int nSort = static_cast<int>(m_model.SortColumn());
    const int nPeriod = static_cast<int>(m_model.Period());
    switch (pEvent->key()) {
        case Qt::Key_Escape:
            close();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int nStep = pEvent->key() == Qt::Key_Left ? kTeacherPeriods - 1 : 1;
            return SetPeriod(TeacherPeriod((nPeriod + nStep) % kTeacherPeriods));
        }
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
            return SetPeriod(TeacherPeriod(pEvent->key() - Qt::Key_1));
        case Qt::Key_Tab:
            return SortBy(TeacherColumn((nSort + 1) % kTeacherColumns));
        case Qt::Key_Backtab:
            return SortBy(TeacherColumn((nSort + kTeacherColumns - 1) % kTeacherColumns));
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return SortBy(m_model.SortColumn());
        case Qt::Key_Up:
            return Scroll(-1);
        case Qt::Key_Down:
            return Scroll(1);
        case Qt::Key_PageUp:
            return Scroll(-kVisibleRows);
        case Qt::Key_PageDown:
            return Scroll(kVisibleRows);
        case Qt::Key_E:
            return Export();
        case Qt::Key_R:
            return Reload();
        default:
            CScreenView::keyPressEvent(pEvent);
    }
}

void CTeacherView::wheelEvent(QWheelEvent* pEvent) {
    Scroll(pEvent->angleDelta().y() > 0 ? -3 : 3);
}

void CTeacherView::Export() {
    const QString suggested =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
        QStringLiteral("/%1-%2.csv").arg(m_strClass, Today().toString(Qt::ISODate));
    QFileDialog dlg(this, QString::fromUtf8("반 기록 내보내기"), suggested,
                    QString::fromUtf8("CSV 파일 (*.csv)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    ScaleToShownScreen(dlg);
    if (RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString path = dlg.selectedFiles().constFirst();
    QSaveFile file(path);
    const QByteArray csv = m_model.Csv();
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.flush() &&
        file.commit())
        return ShowMessageBox(QString::fromUtf8("반 기록을 내보냈습니다.\n%1").arg(path),
                              MessageKind::Information);
    ShowMessageBox(QString::fromUtf8("반 기록을 내보내지 못했습니다.\n%1\n(%2)")
                       .arg(path, file.errorString()));
}

void CTeacherView::OnDraw(QPainter& dc) {
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    if (m_hover == Kind::kExport)
        m_dibExport.Draw(dc, kTeacherExportButton.topLeft(), kTeacherExportButton.size());
    if (m_hover == Kind::kClose)
        m_dibClose.Draw(dc, kTeacherCloseButton.topLeft(), kTeacherCloseButton.size());
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(RecordsFont(12, true));
    for (int n = 0; n < kTeacherPeriods; ++n)
        DrawTab(dc, PeriodTabRect(n), TeacherPeriodName(TeacherPeriod(n)),
                n == static_cast<int>(m_model.Period()));
    dc.restore();
    dc.setPen(kBodyText);
    dc.setFont(RecordsFont(15, true));
    dc.drawText(QRectF(96, 16, 270, 24), Qt::AlignLeft | Qt::AlignVCenter, m_strClass);
    DrawTable(dc);
    DrawFooter(dc);
}

void CTeacherView::DrawTable(QPainter& dc) {
    DrawPanel(dc, kTableBox);
    dc.setFont(RecordsFont(10, true));
    for (int n = 0; n < kTeacherColumns; ++n) {
        const bool bSorted = n == static_cast<int>(m_model.SortColumn());
        QString name = TeacherColumnName(TeacherColumn(n));
        if (bSorted) name += QString::fromUtf8(m_model.IsAscending() ? "▲" : "▼");
        dc.setPen(bSorted ? kTitleText : kDimText);
        dc.drawText(ColumnRect(n, kHeaderTop, kHeaderHeight), ColumnAlignment(n), name);
    }
    dc.setPen(kGridColour);
    dc.drawLine(QPointF(kTableBox.left() + 6, kHeaderTop + kHeaderHeight),
                QPointF(kTableBox.right() - 6, kHeaderTop + kHeaderHeight));
    const std::vector<TeacherRow>& rows = m_model.Rows();
    QString notice;
    if (!m_strProblem.isEmpty())
        notice = QString::fromUtf8("서버에서 반 기록을 가져오지 못했습니다.\n") + m_strProblem;
    else if (rows.empty())
        notice = QString::fromUtf8(m_bLoading ? "반 기록을 불러오고 있습니다..."
                                              : "아직 이 반에서 보낸 기록이 없습니다.");
    if (!notice.isEmpty()) {
        dc.setPen(kBodyText);
        dc.setFont(RecordsFont(12));
        dc.drawText(kTableBox.adjusted(20, 30, -20, -10), Qt::AlignCenter | Qt::TextWordWrap,
                    notice);
        return;
    }
    dc.setFont(RecordsFont(11));
    const int nEnd = std::min(int(rows.size()), m_nFirstRow + kVisibleRows);
    for (int n = m_nFirstRow; n < nEnd; ++n)
        DrawRow(dc, rows[size_t(n)],
                kHeaderTop + kHeaderHeight + 2 + kRowHeight * (n - m_nFirstRow), n % 2 == 1);
}

void CTeacherView::DrawRow(QPainter& dc, const TeacherRow& row, double y, bool bStripe) {
    if (bStripe)
        dc.fillRect(QRectF(kTableBox.left() + 4, y, kTableBox.width() - 8, kRowHeight),
                    QColor(255, 255, 255, 14));
    const bool bIdle = m_model.IsIdleThisWeek(row);
    for (int n = 0; n < kTeacherColumns; ++n) {
        QRectF cell = ColumnRect(n, y, kRowHeight);
        if (n == 0) {
            // A learner who has not practised this week: an amber dot and name.
            if (bIdle) {
                dc.save();
                dc.setRenderHint(QPainter::Antialiasing);
                dc.setPen(Qt::NoPen);
                dc.setBrush(kIdleColour);
                dc.drawEllipse(QPointF(cell.left() + 3, y + kRowHeight / 2), 2.5, 2.5);
                dc.restore();
            }
            cell.setLeft(cell.left() + 9);
        }
        dc.setPen(n == 0 && bIdle ? kIdleColour : kBodyText);
        dc.drawText(cell, ColumnAlignment(n),
                    dc.fontMetrics().elidedText(m_model.Cell(row, TeacherColumn(n)), Qt::ElideRight,
                                                int(cell.width()) - 2));
    }
}

void CTeacherView::DrawFooter(QPainter& dc) {
    DrawPanel(dc, kFooterBox);
    const QRectF inner = kFooterBox.adjusted(10, 6, -10, -6);
    dc.setFont(RecordsFont(12));
    dc.setPen(kBodyText);
    const DayRange range = m_model.Range(Today());
    dc.drawText(inner, Qt::AlignLeft | Qt::AlignTop,
                QString::fromUtf8("학생 %1명 · %2 (%3 ~ %4)")
                    .arg(m_model.Rows().size())
                    .arg(TeacherPeriodName(m_model.Period()))
                    .arg(range.from.toString(QStringLiteral("M/d")))
                    .arg(range.to.addDays(-1).toString(QStringLiteral("M/d"))));
    dc.setPen(m_model.IdleCount() ? kIdleColour : kDimText);
    dc.drawText(
        inner, Qt::AlignLeft | Qt::AlignBottom,
        m_model.IdleCount()
            ? QString::fromUtf8("● 이번 주에 연습하지 않은 학생 %1명").arg(m_model.IdleCount())
            : QString::fromUtf8("모두 이번 주에 연습했습니다."));
    dc.setPen(kDimText);
    dc.setFont(RecordsFont(11));
    dc.drawText(kHintBox, Qt::AlignCenter,
                QString::fromUtf8("←→ 기간   Tab 정렬   E 내보내기\nR 새로 고침   Esc 닫기"));
}
