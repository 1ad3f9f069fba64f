#include "records/RecordsView.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "app/nrgs.h"
#include "graphics/BitmapResource.h"
#include "platform/File.h"
#include "platform/HangulComposer.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/Sound.h"
#include "records/Csv.h"
#include "records/KeyHeatMap.h"
#include "records/KeySummary.h"
#include "records/Recorder.h"
#include "records/RecordsCharts.h"
#include "records/RecordsLayout.h"
#include "records/RecordsStyle.h"
#include "records/RecordsTables.h"

namespace {

// Bitmap resources: the screen, then the lit 내보내기 and 시작화면 buttons.
constexpr int kScreenPicture = 161, kExportPicture = 162, kHomePicture = 163;

const QRectF kSpeedBox(12, 46, 372, 160);
const QRectF kAccuracyBox(12, 212, 372, 158);
const QRectF kTotalsBox(394, 46, 194, 128);
const QRectF kBestBox(394, 180, 194, 124);
constexpr QRect kExportRect = kRecordsExportButton;
constexpr QRect kHomeRect = kRecordsHomeButton;
const QRectF kHintBox(394, 346, 194, 24);
const QRectF kHeatBox(12, 46, 576, 260);
const QRectF kHeatNotesBox(12, 312, 372, 58);

// The screen opens as it was left: period, view, measure.
int g_nLastPeriod = 0;
bool g_bLastKeyboard = false;
HeatMeasure g_lastMeasure = HeatMeasure::kAccuracy;

const char* const kTabNames[CRecordsView::kPeriods] = {"7일", "30일", "전체"};
const char* const kViewNames[] = {"차트", "자판"};
const char* const kMeasureNames[] = {"정확도", "속도"};

void DrawTab(QPainter& dc, const QRect& rc, const QString& label, bool bOn) {
    const QRectF tab = QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5);
    dc.setPen(QPen(bOn ? QColor(170, 220, 255) : kPanelEdge, 1));
    dc.setBrush(bOn ? QColor(50, 110, 200, 200) : kPanelFill);
    dc.drawRoundedRect(tab, 5, 5);
    dc.setPen(bOn ? kTitleText : kDimText);
    dc.drawText(tab, Qt::AlignCenter, label);
}

QString DefaultExportPath() {
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    return QDir::home().filePath(QString::fromUtf8("나래글판-기록-%1.csv").arg(date));
}

}  // namespace

CRecordsView::CRecordsView(QWidget* pParent)
    : CScreenView(pParent),
      m_nPeriod(g_nLastPeriod),
      m_bKeyboard(g_bLastKeyboard),
      m_measure(g_lastMeasure),
      m_heatLayouts(::HeatLayouts(KeyFigures(), HangulLayout())) {
    setFocusPolicy(Qt::StrongFocus);
}

void CRecordsView::OnInitialUpdate() {
    AttachBitmapResource(m_dibScreen, kScreenPicture);
    AttachBitmapResource(m_dibExport, kExportPicture);
    AttachBitmapResource(m_dibHome, kHomePicture);
    Reload();
}

QRect CRecordsView::TabRect(int nPeriod) { return QRect(376 + 72 * nPeriod, 12, 68, 24); }

QRect CRecordsView::ViewTabRect(int nView) { return QRect(200 + 72 * nView, 12, 68, 24); }

QRect CRecordsView::MeasureTabRect(int nMeasure) { return QRect(20 + 64 * nMeasure, 52, 60, 22); }

QRect CRecordsView::LayoutTabRect(int nLayout) const {
    const int nFromRight = int(m_heatLayouts.size()) - nLayout;  // right-aligned in the panel
    return QRect(584 - 88 * nFromRight, 52, 84, 22);
}

void CRecordsView::SetPeriod(int nPeriod) {
    m_nPeriod = g_nLastPeriod = std::clamp(nPeriod, 0, kPeriods - 1);
    Reload();
}

void CRecordsView::ShowKeyboard(bool bKeyboard) {
    if (bKeyboard == m_bKeyboard) return;
    m_bKeyboard = g_bLastKeyboard = bKeyboard;
    Reload();
}

void CRecordsView::SetMeasure(HeatMeasure measure) {
    m_measure = g_lastMeasure = measure;
    update();
}

void CRecordsView::SetHeatLayout(int nLayout) {
    const int nCount = int(m_heatLayouts.size());
    m_nHeatLayout = (nLayout % nCount + nCount) % nCount;
    update();
}

void CRecordsView::Reload() {
    CRecorder* pRecorder = Recorder();
    CRecordsDb* pDb = pRecorder ? pRecorder->Database() : nullptr;
    const int64_t nToday = LocalDay(QDateTime::currentMSecsSinceEpoch());
    m_bReadable = pDb && LoadSummary(pDb->Database(), nToday, kPeriodDays[m_nPeriod], m_summary);
    if (!m_bReadable) {
        m_summary = RecordsSummary();
        m_summary.nToday = nToday;
        m_summary.nFirstDay = nToday - std::max(kPeriodDays[m_nPeriod], 1) + 1;
    }
    if (m_bKeyboard) ReloadKeys(pDb, nToday);
    m_speedChart = SpeedChart(m_summary);
    m_accuracyChart = AccuracyChart(m_summary);
    if (!m_bReadable) {
        m_speedChart.strEmpty = m_accuracyChart.strEmpty =
            QString::fromUtf8("기록을 읽을 수 없습니다 (기록이 꺼져 있습니다)");
    }
    update();
}

// The key figures are read only while the heat map is shown: the charts do not wait for them.
void CRecordsView::ReloadKeys(CRecordsDb* pDb, int64_t nToday) {
    const int nDays = kPeriodDays[m_nPeriod];
    const int64_t nFirstDay = nDays > 0 ? nToday - nDays + 1 : 0;
    if (!pDb || !LoadKeyFigures(pDb->Database(), nFirstDay, nToday, m_keyFigures))
        m_keyFigures = KeyFigures();
    const std::string shown = HeatLayout();
    m_heatLayouts = ::HeatLayouts(m_keyFigures, HangulLayout());
    const auto it = std::find(m_heatLayouts.begin(), m_heatLayouts.end(), shown);
    m_nHeatLayout = it == m_heatLayouts.end() ? 0 : int(it - m_heatLayouts.begin());
}

void CRecordsView::OnDraw(QPainter& dc) {
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    DrawTabs(dc);
    if (m_bKeyboard)
        DrawKeyboard(dc);
    else
        DrawCharts(dc);
    if (m_nHover == kExport) m_dibExport.Draw(dc, kExportRect.topLeft(), kExportRect.size());
    if (m_nHover == kHome) m_dibHome.Draw(dc, kHomeRect.topLeft(), kHomeRect.size());
    dc.setPen(kDimText);
    dc.setFont(RecordsFont(10));
    dc.drawText(kHintBox, Qt::AlignCenter,
                QString::fromUtf8(m_bKeyboard ? "←→ 기간   E 내보내기   Esc 시작화면"
                                              : "←→ 기간  Tab 자판  E 내보내기  Esc 시작화면"));
}

void CRecordsView::DrawCharts(QPainter& dc) {
    DrawChart(dc, kSpeedBox, m_speedChart);
    DrawChart(dc, kAccuracyBox, m_accuracyChart);
    DrawTotals(dc, kTotalsBox, m_summary);
    DrawBestTexts(dc, kBestBox, m_summary);
}

void CRecordsView::DrawKeyboard(QPainter& dc) {
    DrawPanel(dc, kHeatBox);
    DrawPanel(dc, kHeatNotesBox);
    const auto keys = ByPlace(m_keyFigures.layouts[HeatLayout()]);
    DrawHeatMap(dc, HeatLayout(), keys, m_measure);
    if (m_bReadable) {
        DrawHeatNotes(dc, kHeatNotesBox, HeatLayout(), keys);
    } else {
        dc.setPen(kBodyText);
        dc.setFont(RecordsFont(12));
        dc.drawText(kHeatNotesBox, Qt::AlignCenter,
                    QString::fromUtf8("기록을 읽을 수 없습니다 (기록이 꺼져 있습니다)"));
    }
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(RecordsFont(12, true));
    for (int n = 0; n < 2; ++n) {
        DrawTab(dc, MeasureTabRect(n), QString::fromUtf8(kMeasureNames[n]),
                HeatMeasure(n) == m_measure);
    }
    for (int n = 0; n < int(m_heatLayouts.size()); ++n)
        DrawTab(dc, LayoutTabRect(n), LayoutName(m_heatLayouts[size_t(n)]), n == m_nHeatLayout);
    dc.restore();
}

void CRecordsView::DrawTabs(QPainter& dc) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(RecordsFont(12, true));
    for (int n = 0; n < kPeriods; ++n)
        DrawTab(dc, TabRect(n), QString::fromUtf8(kTabNames[n]), n == m_nPeriod);
    for (int n = 0; n < 2; ++n)
        DrawTab(dc, ViewTabRect(n), QString::fromUtf8(kViewNames[n]), (n == 1) == m_bKeyboard);
    dc.restore();
}

int CRecordsView::ButtonAt(QPoint point) const {
    if (kExportRect.contains(point)) return kExport;
    if (kHomeRect.contains(point)) return kHome;
    return kNone;
}

void CRecordsView::OnMouseMove(QPoint point) {
    const int nHover = ButtonAt(point);
    if (nHover == m_nHover) return;
    m_nHover = nHover;
    update(kExportRect.united(kHomeRect));
}

void CRecordsView::ClickTab(QPoint point) {
    for (int n = 0; n < kPeriods; ++n) {
        if (TabRect(n).contains(point)) SetPeriod(n);
    }
    for (int n = 0; n < 2; ++n) {
        if (ViewTabRect(n).contains(point)) ShowKeyboard(n == 1);
    }
    if (!m_bKeyboard) return;
    for (int n = 0; n < 2; ++n) {
        if (MeasureTabRect(n).contains(point)) SetMeasure(HeatMeasure(n));
    }
    for (int n = 0; n < int(m_heatLayouts.size()); ++n) {
        if (LayoutTabRect(n).contains(point)) SetHeatLayout(n);
    }
}

void CRecordsView::OnLButtonDown(QPoint point) {
    if (g_bSound) PlaySoundAsync("click.wav");
    ClickTab(point);
    switch (ButtonAt(point)) {
        case kExport:
            Export();
            break;
        case kHome:
            PostToFrame(WM_SHOW_START);
            break;
        default:
            break;
    }
}

void CRecordsView::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
        case Qt::Key_Escape:
            PostToFrame(WM_SHOW_START);
            break;
        case Qt::Key_Left:
            SetPeriod(m_nPeriod - 1);
            break;
        case Qt::Key_Right:
            SetPeriod(m_nPeriod + 1);
            break;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
            SetPeriod(pEvent->key() - Qt::Key_1);
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            ShowKeyboard(!m_bKeyboard);
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (m_bKeyboard)
                SetMeasure(m_measure == HeatMeasure::kAccuracy ? HeatMeasure::kSpeed
                                                               : HeatMeasure::kAccuracy);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (m_bKeyboard)
                SetHeatLayout(m_nHeatLayout + (pEvent->key() == Qt::Key_PageDown ? 1 : -1));
            break;
        case Qt::Key_E:
            Export();
            break;
        default:
            CScreenView::keyPressEvent(pEvent);
    }
}

void CRecordsView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    setFocus();
}

void CRecordsView::Export() {
    QFileDialog dlg(this, QString::fromUtf8("기록 내보내기"), DefaultExportPath(),
                    QString::fromUtf8("CSV 파일 (*.csv)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    if (RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    ExportTo(dlg.selectedFiles().constFirst());
}

bool CRecordsView::ExportTo(const QString& path) {
    CRecorder* pRecorder = Recorder();
    CRecordsDb* pDb = pRecorder ? pRecorder->Database() : nullptr;
    QByteArray csv;
    std::string reason;
    if (!pDb || !RecordsCsv(pDb->Database(), csv)) {
        ShowMessageBox(QString::fromUtf8("기록을 읽을 수 없어 내보내지 못했습니다."));
        return false;
    }
    if (!ReplaceFile(path.toStdString(), csv.toStdString(), &reason)) {
        ShowMessageBox(QString::fromUtf8("기록을 내보내지 못했습니다.\n%1\n(%2)")
                           .arg(path, QString::fromStdString(reason)));
        return false;
    }
    ShowMessageBox(QString::fromUtf8("기록을 내보냈습니다.\n%1").arg(path),
                   MessageKind::Information);
    return true;
}
