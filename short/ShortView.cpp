/*
 * Puts the short practice run on screen: the base view supplies the practice handling, m_run holds
 * the sentences and figures, and this class paints them and passes on the learner's choices.
 */
#include "short/ShortView.h"

#include "app/nrgs.h"
#include "platform/Drawing.h"
#include "platform/Messages.h"
#include "platform/TypingField.h"
#include "records/db/Recorder.h"
#include "short/SchooseDlg.h"
#include "short/ShortLayout.h"
#include "start/Catalogue.h"
#include "start/ProgramSounds.h"

namespace {
void DrawNumber(QPainter& dc, QPoint at, int n) { TextOut(dc, at.x(), at.y(), std::to_string(n)); }
}  // namespace

CShortView::CShortView(QWidget* pParent, CRecorder* pRecorder)
    : CPracticeView(pParent, kShortLayout,
                    {ProgramCatalogue(), 0, &::ChooseText<CSchooseDlg>, false,
                     KeepLines(pRecorder, Practice::kShort), ProgramSounds()}),
      m_run(g_nRepeat) {
    // Called from the body because m_run doesn't exist yet while the base is being constructed.
    LoadFirstText();
}

CShortView::~CShortView() = default;

void CShortView::OnInitialUpdate() {
    m_edit = MakeField(m_layout.rcField);
    // Picks the first sentence before practice starts.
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

void CShortView::OnTextChosen(std::vector<std::string> lines) {
    // A change of text can end the run, so its result goes through Apply.
    Apply(m_run.ChangeText(std::move(lines)));
}

// Going on resets only the run position; the sentence and the figures stay.
void CShortView::OnContinueAnswer(bool bContinue) {
    if (bContinue)
        m_run.Continue();
    else
        PostToFrame(WM_SHOW_START);
}
