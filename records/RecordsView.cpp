#include "records/RecordsView.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/nrgs.h"
#include "graphics/BitmapResource.h"
#include "keys/KeyLayout.h"
#include "platform/Clock.h"
#include "platform/HangulComposer.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "records/Chart.h"
#include "records/KeyHeatMap.h"
#include "records/Recorder.h"
#include "records/RecordsExport.h"
#include "records/RecordsLayout.h"
#include "records/RecordsStyle.h"
#include "records/RecordsTables.h"

namespace {

// Bitmap resources: the screen, then the lit 내보내기 and 시작화면 buttons.
constexpr int kScreenPicture = 161, kExportPicture = 162, kHomePicture = 163;

const QRectF kSpeedBox(12, 46, 372, 160);
const QRectF kAccuracyBox(12, 212, 372, 158);
const QRectF kTotalsBox(394, 46, 194, 146);
const QRectF kBestBox(394, 198, 194, 106);
const QRectF kHintBox(394, 344, 194, 32);  // two lines of 11 px under the buttons
const QRectF kHeatBox(12, 46, 576, 260);
const QRectF kHeatNotesBox(12, 312, 372, 58);

const char* const kViewNames[] = {"차트", "자판"};
const char* const kMeasureNames[] = {"정확도", "속도"};

QRect PeriodTabRect(int n) { return QRect(376 + 72 * n, 12, 68, 24); }
QRect ViewTabRect(int n) { return QRect(200 + 72 * n, 12, 68, 24); }
QRect MeasureTabRect(int n) { return QRect(20 + 64 * n, 52, 60, 22); }
// Right-aligned in the heat map's panel.
QRect LayoutTabRect(int n, int nCount) { return QRect(584 - 88 * (nCount - n), 52, 84, 22); }

}  // namespace

CRecordsView::CRecordsView(QWidget* pParent) : CScreenView(pParent), m_model(HangulLayout()) {
    setFocusPolicy(Qt::StrongFocus);
}

void CRecordsView::OnInitialUpdate() {
    AttachBitmapResource(m_dibScreen, kScreenPicture);
    AttachBitmapResource(m_dibExport, kExportPicture);
    AttachBitmapResource(m_dibHome, kHomePicture);
    Reload();
}

std::vector<CRecordsView::Control> CRecordsView::Controls() const {
    std::vector<Control> controls;
    for (int n = 0; n < kPeriods; ++n)
        controls.push_back({Kind::kPeriod, n, {PeriodName(n), PeriodTabRect(n)}});
    for (int n = 0; n < 2; ++n)
        controls.push_back({Kind::kView, n, {QString::fromUtf8(kViewNames[n]), ViewTabRect(n)}});
    if (m_model.IsKeyboardShown()) {
        for (int n = 0; n < 2; ++n) {
            const QString name = QString::fromUtf8(kMeasureNames[n]);
            controls.push_back({Kind::kMeasure, n, {name, MeasureTabRect(n)}});
        }
        const int nCount = int(m_model.HeatLayouts().size());
        for (int n = 0; n < nCount; ++n) {
            const QString name = LayoutName(m_model.HeatLayouts()[size_t(n)]);
            controls.push_back({Kind::kLayout, n, {name, LayoutTabRect(n, nCount)}});
        }
    }
    controls.push_back({Kind::kExport, 0, {QString::fromUtf8("내보내기"), kRecordsExportButton}});
    controls.push_back({Kind::kHome, 0, {QString::fromUtf8("시작화면"), kRecordsHomeButton}});
    return controls;
}

NamedAreas CRecordsView::Areas() const {
    NamedAreas areas;
    for (const Control& control : Controls()) areas.push_back(control.area);
    return areas;
}

bool CRecordsView::IsOn(const Control& control) const {
    switch (control.kind) {
        case Kind::kPeriod:
            return control.n == m_model.Period();
        case Kind::kView:
            return (control.n == 1) == m_model.IsKeyboardShown();
        case Kind::kMeasure:
            return HeatMeasure(control.n) == m_model.Measure();
        case Kind::kLayout:
            return control.n == m_model.HeatLayoutIndex();
        default:
            return false;
    }
}

void CRecordsView::Act(const Control& control) {
    switch (control.kind) {
        case Kind::kPeriod:
            return SetPeriod(control.n);
        case Kind::kView:
            return ShowKeyboard(control.n == 1);
        case Kind::kMeasure:
            return SetMeasure(HeatMeasure(control.n));
        case Kind::kLayout:
            return SetHeatLayout(control.n);
        case Kind::kExport:
            return ChooseAndExport(this);
        case Kind::kHome:
            return PostToFrame(WM_SHOW_START);
    }
}

void CRecordsView::SetPeriod(int nPeriod) {
    m_model.SetPeriod(nPeriod);
    Reload();
}

void CRecordsView::ShowKeyboard(bool bKeyboard) {
    if (bKeyboard == m_model.IsKeyboardShown()) return;
    m_model.ShowKeyboard(bKeyboard);
    Reload();
}

void CRecordsView::SetMeasure(HeatMeasure measure) {
    m_model.SetMeasure(measure);
    update();
}

void CRecordsView::SetHeatLayout(int nLayout) {
    m_model.SetHeatLayout(nLayout);
    update();
}

void CRecordsView::Reload() {
    m_model.Reload(Recorder(), LocalToday());
    update();
}

void CRecordsView::OnDraw(QPainter& dc) {
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    if (m_model.IsKeyboardShown())
        DrawKeyboard(dc);
    else
        DrawCharts(dc);
    DrawTabs(dc);
    const QRect& rcExport = kRecordsExportButton;
    const QRect& rcHome = kRecordsHomeButton;
    if (m_hover == Kind::kExport) m_dibExport.Draw(dc, rcExport.topLeft(), rcExport.size());
    if (m_hover == Kind::kHome) m_dibHome.Draw(dc, rcHome.topLeft(), rcHome.size());
    // The keys to press, unless there is something to say of the file.
    dc.setPen(m_model.Notice().isEmpty() ? kDimText : kTitleText);
    dc.setFont(RecordsFont(11));
    const char* hint = m_model.IsKeyboardShown() ? "←→ 기간   Tab 차트\nE 내보내기   Esc 시작화면"
                                                 : "←→ 기간   Tab 자판\nE 내보내기   Esc 시작화면";
    dc.drawText(kHintBox, Qt::AlignCenter | Qt::TextWordWrap,
                m_model.Notice().isEmpty() ? QString::fromUtf8(hint) : m_model.Notice());
}

void CRecordsView::DrawCharts(QPainter& dc) {
    DrawChart(dc, kSpeedBox, m_model.SpeedChart());
    DrawChart(dc, kAccuracyBox, m_model.AccuracyChart());
    DrawTotals(dc, kTotalsBox, m_model.Summary());
    DrawBestTexts(dc, kBestBox, m_model.Summary(), m_model.GameBest());
}

void CRecordsView::DrawKeyboard(QPainter& dc) {
    DrawPanel(dc, kHeatBox);
    DrawPanel(dc, kHeatNotesBox);
    const std::string& layout = m_model.HeatLayout();
    const auto it = m_model.Keys().layouts.find(layout);
    const auto keys =
        it == m_model.Keys().layouts.end() ? std::map<char, KeyTally>() : ByPlace(it->second);
    DrawHeatMap(dc, layout, keys, m_model.Measure());
    if (m_model.Unreadable().isEmpty()) {
        DrawHeatNotes(dc, kHeatNotesBox, layout, keys);
    } else {
        dc.setPen(kBodyText);
        dc.setFont(RecordsFont(12));
        dc.drawText(kHeatNotesBox, Qt::AlignCenter, m_model.Unreadable());
    }
}

// The tabs of the period, the view, and on the heat map the measure and the layout.
void CRecordsView::DrawTabs(QPainter& dc) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(RecordsFont(12, true));
    for (const Control& control : Controls()) {
        if (control.kind != Kind::kExport && control.kind != Kind::kHome)
            DrawTab(dc, control.area.rc, control.area.strName, IsOn(control));
    }
    dc.restore();
}

void CRecordsView::OnMouseMove(QPoint point) {
    Kind hover = Kind::kPeriod;
    if (kRecordsExportButton.contains(point)) hover = Kind::kExport;
    if (kRecordsHomeButton.contains(point)) hover = Kind::kHome;
    if (hover == m_hover) return;
    m_hover = hover;
    update(kRecordsExportButton.united(kRecordsHomeButton));
}

void CRecordsView::OnLButtonDown(QPoint point) {
    if (g_bSound) PlaySoundAsync("click.wav");
    for (const Control& control : Controls()) {
        if (control.area.rc.contains(point)) return Act(control);
    }
}

void CRecordsView::keyPressEvent(QKeyEvent* pEvent) {
    const bool bKeyboard = m_model.IsKeyboardShown();
    switch (pEvent->key()) {
        case Qt::Key_Escape:
            return PostToFrame(WM_SHOW_START);
        case Qt::Key_Left:
        case Qt::Key_Right:
            return SetPeriod(m_model.Period() + (pEvent->key() == Qt::Key_Right ? 1 : -1));
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
            return SetPeriod(pEvent->key() - Qt::Key_1);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return ShowKeyboard(!bKeyboard);
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (bKeyboard)
                SetMeasure(m_model.Measure() == HeatMeasure::kAccuracy ? HeatMeasure::kSpeed
                                                                       : HeatMeasure::kAccuracy);
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (bKeyboard)
                SetHeatLayout(m_model.HeatLayoutIndex() +
                              (pEvent->key() == Qt::Key_PageDown ? 1 : -1));
            return;
        case Qt::Key_E:
            return ChooseAndExport(this);
        default:
            CScreenView::keyPressEvent(pEvent);
    }
}

void CRecordsView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    setFocus();
}
