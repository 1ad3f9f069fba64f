#include "short/ShortView.h"

#include "app/nrgs.h"
#include "engine/TextChoice.h"
#include "platform/Drawing.h"
#include "platform/Messages.h"
#include "platform/TypingField.h"
#include "records/LineRecord.h"
#include "records/Recorder.h"
#include "short/SchooseDlg.h"
#include "short/ShortLayout.h"
#include "start/Config.h"

namespace {
void DrawNumber(QPainter& dc, QPoint at, int n) { TextOut(dc, at.x(), at.y(), std::to_string(n)); }
}  // namespace

CShortView::CShortView(QWidget* pParent) : CPracticeView(pParent, kShortLayout), m_run(g_nRepeat) {
    auto chosen = ChooseText();
    if (!chosen) return;
    m_run.Load(std::move(chosen->lines));
    m_bReady = true;
}

CShortView::~CShortView() = default;

std::optional<ChosenText> CShortView::ChooseText() {
    const TextSource source{g_shortKor, g_shortEng, GroupHeader(0), GroupHeader(1),
                            CTypingField::BytesShown(m_layout.rcField.width())};
    auto chosen = ::ChooseText<CSchooseDlg>(source);
    if (chosen) {
        m_strTitle = chosen->strTitle;
        m_strFile = chosen->strFile;
    }
    return chosen;
}

void CShortView::OnInitialUpdate() {
    m_edit = new CTypingField(this);
    m_edit->Create(m_layout.rcField);
    m_edit->SetDefaultCharFormat();
    WatchField(*m_edit);
    m_run.Start();
    StartPractice();
}

void CShortView::ClearFields() { m_edit->SelectAllAndClear(); }

void CShortView::DrawLines(QPainter& dc) {
    TextOut(dc, m_layout.ptLine.x(), m_layout.ptLine.y(), m_run.TargetLine());
}

void CShortView::DrawFigures(QPainter& dc) {
    DrawNumber(dc, kBestAt, m_run.Best());
    DrawNumber(dc, m_layout.ptAverage, m_run.Average());
    DrawNumber(dc, kErrorsAt, m_run.LastErrors());
    DrawNumber(dc, kCurrentAt, m_run.Current());
}

void CShortView::OnLineFinished(const FinishedLine& line) {
    RecordFinished(RecordOfLine(line, Practice::kShort, m_strTitle, m_strFile));
}

void CShortView::ChooseAnotherText() {
    m_run.Check().SetPaintRequest(kPaintPlain);
    // Nothing chosen: the current text and figures stay.
    if (auto chosen = ChooseText()) Apply(m_run.ChangeText(std::move(chosen->lines)));
}

void CShortView::OnContinueAnswer(bool bContinue) {
    if (bContinue)
        m_run.Continue();
    else
        PostToFrame(WM_SHOW_START);
}
