/*
 * Shows a page of three target lines with a typing field under each, and keeps the keys on the
 * field of the run's current row. The run decides which row that is; the fields follow only when
 * FocusActiveRow is called, so a finished line and a new text both end in that call.
 */
#include "long/LongView.h"

#include "long/longDlg.h"
#include "platform/Drawing.h"
#include "platform/Messages.h"
#include "platform/TypingField.h"
#include "records/db/Recorder.h"
#include "start/Catalogue.h"
#include "start/ProgramSounds.h"

CLongView::CLongView(QWidget* pParent, CRecorder* pRecorder)
    : CPracticeView(pParent, kLongLayout,
                    {ProgramCatalogue(), 2, &::ChooseText<CLongDlg>, true,
                     KeepLines(pRecorder, Practice::kLong), ProgramSounds()}) {
    LoadFirstText();
}

CLongView::~CLongView() = default;

void CLongView::OnInitialUpdate() {
    // With rows 80 pixels apart the fields start at y 90, 170 and 250. All must exist before
    // FocusActiveRow, which dereferences each one.
    for (int r = 0; r < kLongRows; ++r)
        m_edit[static_cast<size_t>(r)] =
            MakeField(m_layout.rcField.translated(0, kLongRowHeight * r));
    FocusActiveRow();
    StartPractice();
}

void CLongView::ClearFields() {
    for (CTypingField* field : m_edit) field->SelectAllAndClear();
}

void CLongView::FocusActiveRow() {
    for (int r = 0; r < kLongRows; ++r) Field(r).SetTakesFocus(r == m_run.Row());
}

void CLongView::OnLineDone(bool bRunOver) {
    FocusActiveRow();
    if (bRunOver) KillTimer(m_layout.nTimerId);  // no tick runs while the prompt is up
}

void CLongView::DrawLines(QPainter& dc) {
    for (int r = 0; r < kLongRows; ++r) {
        const QPoint at = m_layout.ptLine + QPoint(0, kLongRowHeight * r);
        TextOut(dc, at.x(), at.y(), m_run.Line(m_run.TopLine() + r));
    }
}

void CLongView::DrawFigures(QPainter& dc) {
    TextOut(dc, m_layout.ptAverage.x(), m_layout.ptAverage.y(), std::to_string(m_run.Average()));
}

void CLongView::OnTextChosen(std::vector<std::string> lines) {
    // The new text starts on its first page; what was counted so far is discarded.
    ClearFields();
    m_run.Load(std::move(lines));
    // Load has put the run back on row 0; called before it, this would leave the focus on the old
    // row.
    FocusActiveRow();
    Invalidate();
}

void CLongView::OnContinueAnswer(bool bContinue) {
    PostToFrame(WM_SHOW_START);
    if (bContinue) PostToFrame(WM_SHOW_LONG);
}
