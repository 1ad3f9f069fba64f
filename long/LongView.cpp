#include "long/LongView.h"

#include "app/nrgs.h"
#include "long/longDlg.h"
#include "platform/Drawing.h"
#include "platform/Messages.h"
#include "platform/TypingField.h"
#include "records/LineRecord.h"
#include "records/Recorder.h"
#include "start/Config.h"

CLongView::CLongView(QWidget* pParent) : CPracticeView(pParent, kLongLayout) {
    auto chosen = ChooseText();
    if (!chosen) return;
    m_run.Load(std::move(chosen->lines));
    m_bReady = true;
}

CLongView::~CLongView() = default;

std::optional<ChosenText> CLongView::ChooseText() {
    const TextSource source{g_longKor, g_longEng, GroupHeader(2), GroupHeader(3),
                            CTypingField::BytesShown(m_layout.rcField.width())};
    auto chosen = ::ChooseText<CLongDlg>(source);
    if (chosen) {
        m_strTitle = chosen->strTitle;
        m_strFile = chosen->strFile;
    }
    return chosen;
}

void CLongView::OnInitialUpdate() {
    for (int r = 0; r < kLongRows; ++r) {
        m_edit[static_cast<size_t>(r)] = new CTypingField(this);
        Field(r).Create(m_layout.rcField.translated(0, kLongRowHeight * r));
        Field(r).SetDefaultCharFormat();
        WatchField(Field(r));
    }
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

void CLongView::OnLineFinished(const FinishedLine& line) {
    RecordFinished(RecordOfLine(line, Practice::kLong, m_strTitle, m_strFile));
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

void CLongView::ChooseAnotherText() {
    m_run.Check().SetPaintRequest(kPaintPlain);
    auto chosen = ChooseText();
    if (!chosen) return;  // nothing chosen: the current text and figures stay
    // The new text starts on its first page; what was counted so far is discarded.
    ClearFields();
    m_run.Load(std::move(chosen->lines));
    FocusActiveRow();
    Invalidate();
}

void CLongView::OnContinueAnswer(bool bContinue) {
    PostToFrame(WM_SHOW_START);
    if (bContinue) PostToFrame(WM_SHOW_LONG);
}
