/*
 * Runs the records screen: it paints what the model holds and turns clicks and keys into changes
 * of the model, an export or a message to the frame. Controls() builds the list of tabs and
 * buttons afresh from the model's state, and naming, painting and clicking all read that list, so
 * they agree on what is there. A change of period or view goes through Reload, which has the model
 * read the records again; a change of measure or layout only repaints.
 */
#include "records/view/RecordsView.h"

#include <QKeyEvent>
#include <QPainter>

#include "graphics/BitmapResource.h"
#include "keyboard/KeyLayout.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "records/db/Recorder.h"
#include "records/view/Chart.h"
#include "records/view/KeyHeatMap.h"
#include "records/view/RecordsExport.h"
#include "records/view/RecordsLayout.h"
#include "records/view/RecordsStyle.h"

namespace {

// Bitmap resources: the screen, then the lit 내보내기 and 시작화면 buttons.
constexpr int kScreenPicture = 161, kExportPicture = 162, kHomePicture = 163;

const char* const kViewNames[] = {"차트", "자판"};
const char* const kMeasureNames[] = {"정확도", "속도"};

}  // namespace

// The model is built from m_links, not from the moved-out parameter, which relies on m_links being
// declared before m_model. pChoices is dereferenced here, so it must not be null.
CRecordsView::CRecordsView(QWidget* pParent, RecordsScreenLinks links, const CSounds& sounds)
    : CScreenView(pParent),
      m_links(std::move(links)),
      m_sounds(sounds),
      m_model(m_links.strHangulLayout, *m_links.pChoices) {
    setFocusPolicy(Qt::StrongFocus);
}

void CRecordsView::OnInitialUpdate() {
    AttachBitmapResource(m_dibScreen, kScreenPicture);
    AttachBitmapResource(m_dibExport, kExportPicture);
    AttachBitmapResource(m_dibHome, kHomePicture);
    Reload();
}

// The measure and layout tabs are listed only while the keyboard is shown, so a click on the
// charts can't reach them. A control added here is named and clickable at once, but it also needs
// a case in Act, and one in IsOn if it can be lit.
std::vector<CRecordsView::Control> CRecordsView::Controls() const {
    std::vector<Control> controls;
    for (int n = 0; n < kPeriods; ++n)
        controls.push_back({Kind::kPeriod, n, {PeriodName(n), PeriodTabRect(n)}});
    for (int n = 0; n < 2; ++n)
        controls.push_back({Kind::kView, n, {QString::fromUtf8(kViewNames[n]), ViewTabRect(n)}});
    if (m_links.bClassTab)
        controls.push_back({Kind::kClass, 0, {QString::fromUtf8("반"), kRecordsClassTab}});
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

// The class tab and the two buttons start something and hold no state, so they are never lit.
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
        case Kind::kClass:
            return PostToFrame(WM_SHOW_CLASS);
        case Kind::kExport:
            return ChooseAndExport(this, m_links.pRecorder, m_links.strLearner);
        case Kind::kHome:
            return PostToFrame(WM_SHOW_START);
    }
}

void CRecordsView::SetPeriod(int nPeriod) {
    m_model.SetPeriod(nPeriod);
    Reload();
}

// Choosing the view already shown stops here without reading the records. SetPeriod has no such
// check: choosing the current period again reloads.
void CRecordsView::ShowKeyboard(bool bKeyboard) {
    if (bKeyboard == m_model.IsKeyboardShown()) return;
    m_model.ShowKeyboard(bKeyboard);
    Reload();
}

// The heat map is painted from tallies the model already holds, so a repaint is enough.
void CRecordsView::SetMeasure(HeatMeasure measure) {
    m_model.SetMeasure(measure);
    update();
}

void CRecordsView::SetHeatLayout(int nLayout) {
    m_model.SetHeatLayout(nLayout);
    update();
}

// Today's date is taken at each reload, so a screen left open past midnight moves to the new day
// at the next one.
void CRecordsView::Reload() {
    m_model.Reload(m_links.pRecorder, LocalToday());
    update();
}

// The screen picture covers everything, so it goes first. The export and home pictures are added
// only while the mouse is over them.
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
    QString hint = m_model.KeyHint();
    if (m_links.bClassTab) {  // a teacher's C, named at the end of the first row
        // The class key goes before the first line break, or at the end if there is none: "A\nB"
        // becomes "A   C 반\nB".
        const qsizetype nBreak = hint.indexOf(u'\n');
        hint.insert(nBreak < 0 ? hint.size() : nBreak, QString::fromUtf8("   C 반"));
    }
    dc.setPen(m_model.Notice().isEmpty() ? kDimText : kTitleText);
    dc.setFont(RecordsFont(11));
    dc.drawText(kRecordsHintBox, Qt::AlignCenter | Qt::TextWordWrap,
                m_model.Notice().isEmpty() ? hint : m_model.Notice());
}

void CRecordsView::DrawCharts(QPainter& dc) {
    DrawChart(dc, kRecordsSpeedBox, m_model.SpeedChart());
    DrawChart(dc, kRecordsAccuracyBox, m_model.AccuracyChart());
    DrawTotals(dc, kRecordsTotalsBox, m_model.Summary());
    DrawBestTexts(dc, kRecordsBestBox, m_model.Summary(), m_model.GameBest(), m_links.gameSetName,
                  m_model.Exams());
}

void CRecordsView::DrawKeyboard(QPainter& dc) {
    DrawPanel(dc, kRecordsHeatBox);
    DrawPanel(dc, kRecordsHeatNotesBox);
    const std::string& layout = m_model.HeatLayout();
    const auto it = m_model.Keys().layouts.find(layout);
    // A layout with no tallies gets an empty map, so the keyboard is still drawn. If some records
    // can't be read, only the notes beside it give way to the message.
    const auto keys =
        it == m_model.Keys().layouts.end() ? std::map<char, KeyTally>() : ByPlace(it->second);
    DrawHeatMap(dc, layout, keys, m_model.Measure());
    if (m_model.Unreadable().isEmpty()) {
        DrawHeatNotes(dc, kRecordsHeatNotesBox, layout, keys, m_model.HeatMapKeyHint());
    } else {
        dc.setPen(kBodyText);
        dc.setFont(RecordsFont(12));
        dc.drawText(kRecordsHeatNotesBox, Qt::AlignCenter, m_model.Unreadable());
    }
}

// The tabs of the period, the view, and on the heat map the measure and the layout.
void CRecordsView::DrawTabs(QPainter& dc) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(RecordsFont(12, true));
    for (const Control& control : Controls()) {
        // Both buttons are left out, since OnDraw paints them from pictures; the class tab does go
        // through here.
        if (control.kind != Kind::kExport && control.kind != Kind::kHome)
            DrawTab(dc, control.area.rc, control.area.strName, IsOn(control));
    }
    dc.restore();
}

void CRecordsView::OnMouseMove(QPoint point) {
    Kind hover = Kind::kPeriod;
    if (kRecordsExportButton.contains(point)) hover = Kind::kExport;
    if (kRecordsHomeButton.contains(point)) hover = Kind::kHome;
    // Moves that don't change the lit button cost no repaint. The area below spans both buttons,
    // so the one just left is cleared as well.
    if (hover == m_hover) return;
    m_hover = hover;
    update(kRecordsExportButton.united(kRecordsHomeButton));
}

// The click sounds wherever the mouse is pressed, even outside every control.
void CRecordsView::OnLButtonDown(QPoint point) {
    m_sounds.Play("click.wav");
    for (const Control& control : Controls()) {
        // The first control that holds the point wins. The list lives until Act returns, so
        // control stays valid even when Act changes the model.
        if (control.area.rc.contains(point)) return Act(control);
    }
}

void CRecordsView::keyPressEvent(QKeyEvent* pEvent) {
    // Checked before the model sees the key, so on a teacher's computer C always opens the class.
    if (m_links.bClassTab && pEvent->key() == Qt::Key_C) return PostToFrame(WM_SHOW_CLASS);
    // The model handles the key itself and answers with what is left for the screen to do; a key
    // it has no use for goes to the base class.
    switch (m_model.OnKey(pEvent->key())) {
        case RecordsAction::kNone:
            return CScreenView::keyPressEvent(pEvent);
        case RecordsAction::kReload:
            return Reload();
        case RecordsAction::kRepaint:
            return update();
        case RecordsAction::kExport:
            return ChooseAndExport(this, m_links.pRecorder, m_links.strLearner);
        case RecordsAction::kLeave:
            return PostToFrame(WM_SHOW_START);
    }
}

void CRecordsView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    // Takes the keyboard each time the screen appears, so its keys work without a click first.
    setFocus();
}
