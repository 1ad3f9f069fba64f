#include "long/LongView.h"

#include "app/nrgs.h"
#include "engine/MboxDlg.h"
#include "engine/TextChoice.h"
#include "long/longDlg.h"
#include "platform/Drawing.h"
#include "platform/Messages.h"
#include "platform/TypingField.h"
#include "records/LineRecord.h"
#include "records/Recorder.h"

namespace {

constexpr int kRowHeight = 80;

const PracticeLayout kLongLayout{
    {68, 113, 468, 60, 58},               // marks under the active field, 59 at most a line
    1,                                    // timer
    139, 140, 141,                        // screen, 문장선택 and 시작화면 pictures
    RectFromEdges(398, 316, 487, 350),    // 문장선택
    RectFromEdges(504, 315, 593, 349),    // 시작화면
    RectFromEdges(398, 315, 593, 349),    // the strip under both buttons
};

}  // namespace

CLongView::CLongView(QWidget* pParent) : CPracticeView(pParent, kLongLayout) {
    m_bReady = ChooseText();
}

CLongView::~CLongView() = default;

bool CLongView::ChooseText() {
    auto chosen = ::ChooseText<CLongDlg>(g_longKor, g_longEng, m_taja);
    if (!chosen) return false;
    m_strTitle = chosen->strTitle;
    m_strFile = chosen->strFile;
    LoadLines(std::move(chosen->lines));
    return true;
}

void CLongView::LoadLines(std::vector<std::string> lines) {
    m_strLines = std::move(lines);  // the whole table: no line of an earlier text remains
    m_nLastLine = static_cast<int>(m_strLines.size()) - 1;
}

const std::string& CLongView::Line(int n) const {
    static const std::string kEmpty;
    return n >= 0 && n < static_cast<int>(m_strLines.size()) ? m_strLines[n] : kEmpty;
}

void CLongView::OnInitialUpdate() {
    for (int r = 0; r < kRows; ++r) {
        m_edit[r] = new CTypingField(this);
        m_edit[r]->Create(QRect(68, 90 + kRowHeight * r, 463, 16));
        m_edit[r]->SetDefaultCharFormat();
    }
    m_nTargetLen = static_cast<int>(Line(m_nCurLine).size());
    StartPractice();
}

void CLongView::DrawLines(QPainter& dc) {
    for (int r = 0; r < kRows; ++r) TextOut(dc, 68, 65 + kRowHeight * r, Line(m_nTopLine + r));
}

void CLongView::OnMarkRecorded(bool bCounted) {
    if (bCounted) ++m_nErrors;  // for the records only: the screen shows no error count
}

void CLongView::DrawFigures(QPainter& dc) { TextOut(dc, 260, 330, std::to_string(m_nAverage)); }

void CLongView::NextLine() {
    // Records hook: the finished line, written once this tick has returned.
    RecordFinished(RecordOfLine(*this, Practice::kLong, m_strTitle, m_strFile, m_nErrors,
                                Line(m_nCurLine).empty()));
    m_nErrors = 0;
    if (m_nRow < kRows - 1) {
        ++m_nRow;
        ++m_nCurLine;
        m_pState->nMarkY += kRowHeight;
    } else {
        NextPage();
    }
    m_nTargetLen = static_cast<int>(Line(m_nCurLine).size());
    m_nPaint = kPaintPlain;  // a mismatch found by the finishing tick is not marked
    m_nSpeeds.push_back(StrokesPerMinute(m_nKeys, m_nTicks));
    m_nKeys = 0;
    m_nAverage = AverageSpeed(m_nSpeeds);
    Invalidate();
    if (m_nCurLine > m_nLastLine) AskToContinue();
}

void CLongView::NextPage() {
    ClearFields();
    m_nTopLine += kRows;
    ++m_nCurLine;
    // Rows past the end of the text read as empty lines (Line); the last line of the
    // text itself is kept, so a text of 3k + 1 lines still shows and asks for it.
    m_nRow = 0;
    m_pState->nMarkY = 0;
    Invalidate();
}

void CLongView::ClearFields() {
    for (CTypingField* field : m_edit) field->SelectAllAndClear();
}

void CLongView::AskToContinue() {
    KillTimer(1);
    CMboxDlg dlg;
    dlg.DoModal();
    PostToFrame(WM_SHOW_START);
    if (dlg.m_bContinue) PostToFrame(WM_SHOW_LONG);
}

void CLongView::ChooseAnotherText() {
    m_nPaint = kPaintPlain;
    if (!ChooseText()) return;  // nothing chosen: the current text and figures stay
    // The new text starts on its first page; what was counted so far is discarded.
    ClearFields();
    m_nTopLine = m_nCurLine = m_nRow = 0;
    m_pState->nMarkY = 0;
    m_nTargetLen = static_cast<int>(Line(0).size());
    m_nSpeeds.clear();
    m_nAverage = m_nKeys = m_nErrors = 0;
    Invalidate();
}
