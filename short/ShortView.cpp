#include "short/ShortView.h"

#include "app/nrgs.h"
#include "engine/MboxDlg.h"
#include "engine/TextChoice.h"
#include "platform/Drawing.h"
#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/TypingField.h"
#include "records/LineRecord.h"
#include "records/Recorder.h"
#include "short/SchooseDlg.h"

namespace {

const PracticeLayout kShortLayout{
    {75, 128, 450, 55, 55},                 // marks under the field, 56 at most a sentence
    0,                                      // timer
    136, 137, 138,                          // screen, 문장선택 and 시작화면 pictures
    RectFromEdges(508, 313, 588, 344),      // 문장선택
    RectFromEdges(508, 271, 588, 302),      // 시작화면
    RectFromEdges(508, 271, 588, 344),      // the button column
};

void DrawNumber(QPainter& dc, int x, int y, int n) { TextOut(dc, x, y, std::to_string(n)); }

}  // namespace

CShortView::CShortView(QWidget* pParent) : CPracticeView(pParent, kShortLayout) {
    m_bReady = ChooseText();
}

CShortView::~CShortView() = default;

bool CShortView::ChooseText() {
    auto chosen = ::ChooseText<CSchooseDlg>(g_shortKor, g_shortEng, m_taja);
    if (!chosen) return false;
    m_strTitle = chosen->strTitle;
    m_strFile = chosen->strFile;
    LoadSentences(std::move(chosen->lines));
    return true;
}

void CShortView::LoadSentences(std::vector<std::string> sentences) {
    m_strSentences = std::move(sentences);
    m_nLastSentence = static_cast<int>(m_strSentences.size()) - 1;
}

void CShortView::OnInitialUpdate() {
    m_edit = new CTypingField(this);
    m_edit->Create(QRect(75, 105, 445, 16));
    m_edit->SetDefaultCharFormat();
    // The first sentence comes from the first 328, as the generator's range divided by 100.
    do {
        m_nSentence = NextRandom() / 100;
    } while (m_nSentence > m_nLastSentence);
    m_nTargetLen = static_cast<int>(Sentence().size());
    StartPractice();
}

void CShortView::DrawLines(QPainter& dc) { TextOut(dc, 75, 80, Sentence()); }

void CShortView::DrawFigures(QPainter& dc) {
    m_nTargetLen = static_cast<int>(Sentence().size());
    DrawNumber(dc, 103, 311, m_nBest);
    DrawNumber(dc, 226, 297, m_nAverage);
    DrawNumber(dc, 260, 331, m_nLastErrors);
    DrawNumber(dc, 370, 303, m_nCurrent);
}

void CShortView::OnMarkRecorded(bool bCounted) {
    if (bCounted) ++m_nErrors;
}

void CShortView::NextSentence() {
    // Records hook: the finished sentence, written once this tick has returned.
    RecordFinished(RecordOfLine(*this, Practice::kShort, m_strTitle, m_strFile, m_nErrors,
                                Sentence().empty()));
    m_edit->SelectAllAndClear();
    do {
        m_nSentence = NextRandom();
    } while (m_nSentence > m_nLastSentence);
    m_nTargetLen = static_cast<int>(Sentence().size());
    m_nPaint = kPaintPlain;  // a mismatch found by the finishing tick is not counted
    m_nCurrent = StrokesPerMinute(m_nKeys, m_nTicks);
    m_nKeys = 0;
    m_nTicks = 0;
    m_nSpeeds.push_back(m_nCurrent);
    m_nAverage = AverageSpeed(m_nSpeeds);
    m_nLastErrors = m_nErrors;
    m_nErrors = 0;
    if (m_nCurrent > m_nBest) {
        m_nBest = m_nCurrent;
        if (g_bSound) PlaySoundAsync("update.wav");
    }
    if (m_nRunPos >= g_nRepeat - 1) AskToContinue();
    else ++m_nRunPos;
    Invalidate();
}

void CShortView::AskToContinue() {
    // The timer keeps ticking while the prompt is open; the ticks find the field empty.
    CMboxDlg dlg;
    dlg.DoModal();
    if (dlg.m_bContinue) m_nRunPos = 0;
    else PostToFrame(WM_SHOW_START);
}

void CShortView::ChooseAnotherText() {
    m_nPaint = kPaintPlain;
    if (!ChooseText()) return;  // nothing chosen: the current text and figures stay
    NextSentence();
    m_nBest = m_nAverage = m_nCurrent = m_nKeys = m_nLastErrors = m_nErrors = 0;
    m_nSpeeds.clear();
}
