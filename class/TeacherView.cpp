/*
 * Turns window events into requests to the session and carries out the TeacherAction that comes
 * back: repaint, read again, export or leave. Clicks find their target in a list of controls built
 * from the session's current state, while keys and the wheel go to the session directly. Reads are
 * started through the loader, whose answers are stored in the session before a repaint is asked
 * for. A timer repeats the read while the view is open.
 */
#include "class/TeacherView.h"

#include <QDateTime>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include "class/TeacherLayout.h"
#include "class/TeacherLoader.h"
#include "class/TeacherPainting.h"
#include "graphics/BitmapResource.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Modal.h"

namespace {

constexpr int kReloadTimer = 1;
// One minute between automatic reads.
constexpr int kReloadMs = 60000;

// Goes through CurrentClock rather than asking Qt for the date, so period ranges, painting and the
// export's file name all follow the program's own clock.
QDate Today() { return QDateTime::fromMSecsSinceEpoch(CurrentClock().WallMs()).date(); }

}  // namespace

CTeacherView::CTeacherView(const ClassConfig& config, UiLanguage language, QWidget* pParent)
    : CScreenView(pParent),
      m_strClass(config.strClass),
      m_session(language),
      m_pLoader(std::make_unique<CTeacherLoader>(config.server)) {
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(TeacherText(TeacherWord::kWindowTitle, language).arg(m_strClass));
}

// Defined here because the header only forward-declares CTeacherLoader, and unique_ptr needs the
// complete type to delete it.
CTeacherView::~CTeacherView() = default;

void CTeacherView::OnInitialUpdate() {
    const TeacherPictures& pictures = TeacherPicturesOf(m_session.Language());
    AttachBitmapResource(m_dibScreen, pictures.nScreen);
    AttachBitmapResource(m_dibExport, pictures.nExport);
    AttachBitmapResource(m_dibClose, pictures.nClose);
    // The first read starts at once; the timer alone would leave the table waiting a full minute.
    Reload();
    SetTimer(kReloadTimer, kReloadMs);
}

void CTeacherView::OnTimer(int nId) {
    // A tick that falls during a read is dropped, so a slow server does not gather overlapping
    // timed reads.
    if (nId == kReloadTimer && !m_session.IsLoading()) Reload();
}

// Reads the rows again, and the charts of the learner shown.
void CTeacherView::Reload() {
    // Only queues a paint, so the screen is drawn after StartLoading has run and shows the loading
    // state.
    update();
    m_session.StartLoading();
    const DayRange range = m_session.Model().Range(Today());
    m_pLoader->LoadRows(m_strClass, range, [this](std::vector<TeacherRow> rows, QString problem) {
        SetRows(std::move(rows), problem);
    });
    // Asked for by key, not by row number, because the rows may be replaced or sorted differently
    // while the charts are open.
    if (const auto learner = m_session.OpenLearnerKey())
        m_pLoader->LoadLearner(*learner, ChartSpan(range, Today()),
                               [this](RecordsSummary summary, QString problem) {
                                   m_session.SetLearnerSummary(std::move(summary), problem);
                                   update();
                               });
}

void CTeacherView::SetRows(std::vector<TeacherRow> rows, const QString& problem) {
    m_session.SetRows(std::move(rows), problem, Today());
    update();
}

void CTeacherView::Do(TeacherAction action) {
    switch (action) {
        case TeacherAction::kNone:
            return;
        case TeacherAction::kRepaint:
            return update();
        case TeacherAction::kReload:
            return Reload();
        case TeacherAction::kExport:
            return Export();
        case TeacherAction::kLeave:
            return Leave();
    }
}

void CTeacherView::Leave() {
    if (parentWidget())
        PostToFrame(WM_SHOW_RECORDS);
    else
        close();
}

// Built afresh on each call, so hit testing and Areas() agree with what the session shows now. The
// period tabs, export and close are present on both screens; headings and rows only while no
// learner is open.
std::vector<CTeacherView::Control> CTeacherView::Controls() const {
    const UiLanguage language = m_session.Language();
    std::vector<Control> controls;
    for (int n = 0; n < kTeacherPeriods; ++n)
        controls.push_back(
            {Kind::kPeriod,
             n,
             {TeacherPeriodName(TeacherPeriod(n), language), TeacherPeriodTabRect(n)}});
    if (!m_session.OpenLearner()) {
        for (int n = 0; n < kTeacherColumns; ++n) {
            const QRectF heading = TeacherColumnRect(n, kTeacherHeaderTop, kTeacherHeaderHeight);
            controls.push_back(
                {Kind::kColumn,
                 n,
                 {TeacherColumnName(TeacherColumn(n), language), heading.toAlignedRect()}});
        }
        const auto& rows = m_session.Model().Rows();
        // The last page may be short: with 20 rows and the first in sight at 10, min(13, 10) gives
        // 10. With no rows the count is 0 and the loop adds nothing.
        const int nInSight =
            std::min(CTeacherSession::kVisibleRows, int(rows.size()) - m_session.FirstRow());
        for (int n = 0; n < nInSight; ++n) {
            // Inset by 4 on each side of the table box, hence the width less 8.
            const QRectF row(kTeacherTableBox.left() + 4, kTeacherRowsTop + kTeacherRowHeight * n,
                             kTeacherTableBox.width() - 8, kTeacherRowHeight);
            // n counts from the top row in sight, as ClickRow expects, while the name is looked up
            // at FirstRow() + n.
            controls.push_back(
                {Kind::kRow,
                 n,
                 {rows[size_t(m_session.FirstRow() + n)].strLearner, row.toAlignedRect()}});
        }
    }
    controls.push_back(
        {Kind::kExport, 0, {TeacherText(TeacherWord::kExport, language), kTeacherExportButton}});
    controls.push_back(
        {Kind::kClose, 0, {TeacherText(TeacherWord::kClose, language), kTeacherCloseButton}});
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
            return Do(m_session.ChoosePeriod(TeacherPeriod(control.n)));
        case Kind::kColumn:
            return Do(m_session.SortBy(TeacherColumn(control.n)));
        case Kind::kRow:
            return Do(m_session.ClickRow(control.n));
        case Kind::kExport:
            // Needs no answer from the session, since exporting changes nothing it keeps.
            return Export();
        case Kind::kClose:
            // 닫기 on a learner's charts goes back to the class, as Esc does.
            return Do(m_session.OpenLearner() ? m_session.CloseLearner() : TeacherAction::kLeave);
        case Kind::kNone:
            return;
    }
}

void CTeacherView::OnMouseMove(QPoint point) {
    Kind hover = Kind::kNone;
    if (kTeacherExportButton.contains(point)) hover = Kind::kExport;
    if (kTeacherCloseButton.contains(point)) hover = Kind::kClose;
    // Mouse moves arrive constantly; without this each one would repaint the buttons.
    if (hover == m_hover) return;
    m_hover = hover;
    // Covers both buttons, because the pointer can pass from one to the other in a single move and
    // the old highlight must go too.
    update(kTeacherExportButton.united(kTeacherCloseButton));
}

void CTeacherView::OnLButtonDown(QPoint point) {
    // The first control containing the point wins, and the loop ends there. The list is a copy, so
    // the control stays valid even when Act changes the session's rows or screen.
    for (const Control& control : Controls())
        if (control.area.rc.contains(point)) return Act(control);
}

void CTeacherView::keyPressEvent(QKeyEvent* pEvent) {
    const TeacherAction action = m_session.OnKey(pEvent->key());
    // Keys the session has no use for go on to the base class instead of being swallowed.
    if (action == TeacherAction::kNone) return CScreenView::keyPressEvent(pEvent);
    Do(action);
}

void CTeacherView::wheelEvent(QWheelEvent* pEvent) {
    // Qt gives a positive delta for wheel up, while Scroll counts rows downward, so the sign is
    // turned round.
    Do(m_session.Scroll(pEvent->angleDelta().y() > 0 ? -3 : 3));
}

void CTeacherView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    // Lets the keys work as soon as the view appears, without a click first.
    setFocus();
}

// The rows as sorted, to a CSV file the teacher names; the dialog asks before replacing one.
void CTeacherView::Export() {
    const UiLanguage language = m_session.Language();
    // Class 3-1 on 10 March 2025 suggests "3-1-2025-03-10.csv" in the documents folder. Both
    // values go into one arg() call, so a % in the class name is not taken for a marker.
    const QString suggested =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
        QStringLiteral("/%1-%2.csv").arg(m_strClass, Today().toString(Qt::ISODate));
    QFileDialog dlg(this, TeacherText(TeacherWord::kExportTitle, language), suggested,
                    TeacherText(TeacherWord::kCsvFiles, language));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    ScaleToShownScreen(dlg);
    // A cancelled dialog ends the export silently, with no message.
    if (RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString path = dlg.selectedFiles().constFirst();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    // Taken after the dialog closes, so the file holds the rows as they stand then.
    const QByteArray csv = m_session.Model().Csv();
    // Each step runs only if the one before succeeded, and a short write counts as failure.
    // commit() must come last, as it puts the file in place.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.flush() &&
        file.commit())
        return ShowMessageBox(TeacherText(TeacherWord::kExported, language).arg(path),
                              MessageKind::Information);
    ShowMessageBox(TeacherText(TeacherWord::kNotExported, language).arg(path, file.errorString()));
}

// Drawn back to front: the background covers the whole screen, then the picture of the hovered
// button, then the session's contents over both.
void CTeacherView::OnDraw(QPainter& dc) {
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    if (m_hover == Kind::kExport)
        m_dibExport.Draw(dc, kTeacherExportButton.topLeft(), kTeacherExportButton.size());
    if (m_hover == Kind::kClose)
        m_dibClose.Draw(dc, kTeacherCloseButton.topLeft(), kTeacherCloseButton.size());
    DrawTeacherScreen(dc, m_session, m_strClass, Today());
}
