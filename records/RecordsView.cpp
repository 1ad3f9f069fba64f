#include "records/RecordsView.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "app/nrgs.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "records/Csv.h"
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

int g_nLastPeriod = 0;  // the screen opens on the period it was left on

const char* const kTabNames[CRecordsView::kPeriods] = {"7일", "30일", "전체"};

QString DefaultExportPath() {
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    return QDir::home().filePath(QString::fromUtf8("나래글판-기록-%1.csv").arg(date));
}

}  // namespace

CRecordsView::CRecordsView(QWidget* pParent) : CScreenView(pParent), m_nPeriod(g_nLastPeriod) {
    setFocusPolicy(Qt::StrongFocus);
}

void CRecordsView::OnInitialUpdate() {
    const auto attach = [](CDib& dib, int nId) {
        const std::span<const unsigned char> bitmap = FindBitmapResource(nId);
        dib.AttachMemory(bitmap.data(), bitmap.size());
    };
    attach(m_dibScreen, kScreenPicture);
    attach(m_dibExport, kExportPicture);
    attach(m_dibHome, kHomePicture);
    Reload();
}

QRect CRecordsView::TabRect(int nPeriod) { return QRect(376 + 72 * nPeriod, 12, 68, 24); }

void CRecordsView::SetPeriod(int nPeriod) {
    m_nPeriod = g_nLastPeriod = std::clamp(nPeriod, 0, kPeriods - 1);
    Reload();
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
    m_speedChart = SpeedChart(m_summary);
    m_accuracyChart = AccuracyChart(m_summary);
    if (!m_bReadable) {
        m_speedChart.strEmpty = m_accuracyChart.strEmpty =
            QString::fromUtf8("기록을 읽을 수 없습니다 (기록이 꺼져 있습니다)");
    }
    update();
}

void CRecordsView::paintEvent(QPaintEvent* /*pEvent*/) {
    // Straight onto the window rather than through the 600 x 380 image, so text and lines
    // are drawn at the screen's own resolution.
    QPainter dc(this);
    OnDraw(dc);
}

void CRecordsView::OnDraw(QPainter& dc) {
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    DrawTabs(dc);
    DrawChart(dc, kSpeedBox, m_speedChart);
    DrawChart(dc, kAccuracyBox, m_accuracyChart);
    DrawTotals(dc, kTotalsBox, m_summary);
    DrawBestTexts(dc, kBestBox, m_summary);
    if (m_nHover == kExport) m_dibExport.Draw(dc, kExportRect.topLeft(), kExportRect.size());
    if (m_nHover == kHome) m_dibHome.Draw(dc, kHomeRect.topLeft(), kHomeRect.size());
    dc.setPen(kDimText);
    dc.setFont(RecordsFont(10));
    dc.drawText(kHintBox, Qt::AlignCenter,
                QString::fromUtf8("←→ 기간   E 내보내기   Esc 시작화면"));
}

void CRecordsView::DrawTabs(QPainter& dc) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(RecordsFont(12, true));
    for (int n = 0; n < kPeriods; ++n) {
        const QRectF tab = QRectF(TabRect(n)).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool bOn = n == m_nPeriod;
        dc.setPen(QPen(bOn ? QColor(170, 220, 255) : kPanelEdge, 1));
        dc.setBrush(bOn ? QColor(50, 110, 200, 200) : kPanelFill);
        dc.drawRoundedRect(tab, 5, 5);
        dc.setPen(bOn ? kTitleText : kDimText);
        dc.drawText(tab, Qt::AlignCenter, QString::fromUtf8(kTabNames[n]));
    }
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

void CRecordsView::OnLButtonDown(QPoint point) {
    if (g_bSound) PlaySoundAsync("click.wav");
    for (int n = 0; n < kPeriods; ++n) {
        if (TabRect(n).contains(point)) SetPeriod(n);
    }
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
    ShowMessageBox(QString::fromUtf8("기록을 내보냈습니다.\n%1").arg(path));
    return true;
}
