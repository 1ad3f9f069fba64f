#include "engine/PracticeView.h"

#include <QKeyEvent>
#include <QPainter>

#include "engine/MboxDlg.h"
#include "graphics/BitmapResource.h"
#include "platform/Clock.h"
#include "platform/Drawing.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/TypingField.h"

CPracticeView::CPracticeView(QWidget* pParent, const PracticeLayout& layout,
                             const PracticeTexts& texts)
    : CScreenView(pParent), m_layout(layout), m_texts(texts) {}

CPracticeView::~CPracticeView() = default;

std::optional<ChosenText> CPracticeView::ChooseText() {
    ICatalogue& catalogue = m_texts.catalogue;
    const int nGroup = m_texts.nKorGroup;
    const TextSource source{catalogue.Group(nGroup),
                            catalogue.Group(nGroup + 1),
                            catalogue.Header(nGroup),
                            catalogue.Header(nGroup + 1),
                            CTypingField::BytesShown(m_layout.rcField.width()),
                            nGroup,
                            m_texts.bWrapAddedText,
                            &catalogue};
    auto chosen = m_texts.choose(source);
    if (chosen) {
        m_strTitle = chosen->strTitle;
        m_strFile = chosen->strFile;
    }
    return chosen;
}

void CPracticeView::LoadFirstText() {
    auto chosen = ChooseText();
    if (!chosen) return;
    MutableRun().Load(std::move(chosen->lines));
    m_bReady = true;
}

void CPracticeView::ChooseAnotherText() {
    MutableRun().Check().SetPaintRequest(kPaintPlain);
    if (auto chosen = ChooseText()) OnTextChosen(std::move(chosen->lines));
}

CTypingField* CPracticeView::MakeField(const QRect& rc) {
    auto* pField = new CTypingField(this);
    pField->Create(rc);
    pField->SetDefaultCharFormat();
    // Key and input-method events in the field wake the sleeping timer.
    pField->installEventFilter(this);
    return pField;
}

void CPracticeView::StartPractice() {
    AttachBitmapResource(m_dibScreen, m_layout.nScreenPicture);
    AttachBitmapResource(m_dibSelect, m_layout.nSelectPicture);
    AttachBitmapResource(m_dibHome, m_layout.nHomePicture);
    SetTimer(m_layout.nTimerId, 10);
}

void CPracticeView::OnTimer(int nId) {
    if (nId != m_layout.nTimerId) return;
    const TickResult result =
        MutableRun().Tick(ReadField(), m_tickMeter.Next(CurrentClock().NowMs()));
    Apply(result);
    if (m_idle.Count(result.bChanged, PendingPaint() == kPaintMark) && IsTimerRunning(nId)) Sleep();
}

bool CPracticeView::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const bool bTyping =
        pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::InputMethod;
    // Woken once the field has taken the event, so the tick reads the new text.
    if (m_bAsleep && bTyping)
        QMetaObject::invokeMethod(this, &CPracticeView::Wake, Qt::QueuedConnection);
    return CScreenView::eventFilter(pWatched, pEvent);
}

void CPracticeView::Sleep() {
    KillTimer(m_layout.nTimerId);
    m_bAsleep = true;
}

void CPracticeView::Wake() {
    if (!m_bAsleep) return;
    m_bAsleep = false;
    m_idle.Reset();
    // Waiting for the first key of a line is no typing time: the tick after the last
    // empty one counts one unit, as when the timer ticks throughout.
    if (!Run().Check().IsTyping()) m_tickMeter = CTickMeter();
    SetTimer(m_layout.nTimerId, 10);
    OnTimer(m_layout.nTimerId);  // the tick at once
}

std::string CPracticeView::ReadField() {
    CTypingField& field = ActiveField();
    std::string text = field.GetText();
    field.SetModify(false);
    return text;
}

void CPracticeView::Apply(const TickResult& result) {
    if (result.finished && m_texts.record) m_texts.record(*result.finished, m_strTitle, m_strFile);
    if (result.repaint) InvalidateMarkRect(*result.repaint);
    if (result.bClearFields) ClearFields();
    if (result.bLineDone) {
        m_idle.Reset();  // the next ticks see the emptied field
        OnLineDone(result.bRunOver);
        Invalidate();
    }
    if (result.bNewBest) m_texts.sounds.Play("update.wav");
    if (result.bRunOver) {
        // Asked once this tick has returned, so the screen's ticks and paints go on.
        QMetaObject::invokeMethod(this, &CPracticeView::AskToContinue, Qt::QueuedConnection);
    }
}

void CPracticeView::AskToContinue() {
    repaint();  // the finished line's figures are on screen before the question
    CMboxDlg dlg;
    dlg.DoModal();
    OnContinueAnswer(dlg.m_bContinue);
}

void CPracticeView::InvalidateMarkRect(const MarkRect& rc) {
    InvalidateRect(RectFromEdges(rc.left, rc.top, rc.right, rc.bottom));
}

void CPracticeView::OnDraw(QPainter& dc) {
    m_dibScreen.RealizePaletteIn(dc);
    ActiveField().SetFocus();  // every paint gives the focus back to the field
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    DrawLines(dc);
    switch (PendingPaint()) {
        case kPaintPlain:
            DrawFigures(dc);
            MutableRun().Check().OnPlainPaint();
            break;
        case kPaintFirstButton:
            m_dibSelect.Draw(dc, m_layout.rcSelect.topLeft(), m_layout.rcSelect.size());
            break;
        case kPaintSecondButton:
            m_dibHome.Draw(dc, m_layout.rcHome.topLeft(), m_layout.rcHome.size());
            break;
        case kPaintMark:
            // The figures too: a mouse move may have merged its repaint into this one.
            DrawFigures(dc);
            DrawMarkAndRecord(dc);
            break;
    }
}

void CPracticeView::DrawMarkAndRecord(QPainter& dc) {
    const MarkRect rc = Run().Check().PendingMarkRect();
    DrawRing(dc, rc.left, rc.top);
    MutableRun().RecordMark();
    m_texts.sounds.Play("error.wav");
}

int CPracticeView::ButtonAt(QPoint point) const {
    if (m_layout.rcSelect.contains(point)) return kPaintFirstButton;
    if (m_layout.rcHome.contains(point)) return kPaintSecondButton;
    return kPaintPlain;
}

void CPracticeView::InvalidateButton(int nButton) {
    if (nButton == kPaintFirstButton)
        InvalidateRect(m_layout.rcSelect);
    else if (nButton == kPaintSecondButton)
        InvalidateRect(m_layout.rcHome);
}

void CPracticeView::OnMouseMove(QPoint point) {
    // A mark waiting for its paint keeps the request, so no error is lost to the mouse.
    const bool bMarkPending = PendingPaint() == kPaintMark;
    const int nButton = ButtonAt(point);
    // Whenever the button under the pointer, or what the request shows, changes, both the
    // old and the new button are repainted: a jump from one button straight to the other
    // leaves no highlight behind, and a highlight lost to a mark or a finished line returns.
    if (nButton != m_nHover || (!bMarkPending && PendingPaint() != nButton)) {
        InvalidateButton(m_nHover);
        InvalidateButton(nButton);
    }
    m_nHover = nButton;
    if (!bMarkPending) MutableRun().Check().SetPaintRequest(nButton);
    if (nButton == kPaintPlain) InvalidateRect(m_layout.rcHoverStrip);
}

void CPracticeView::OnLButtonDown(QPoint point) {
    m_texts.sounds.Play("click.wav");
    if (m_layout.rcSelect.contains(point)) {
        ChooseAnotherText();
        Wake();  // the ticks see the new text's empty fields
    }
    if (m_layout.rcHome.contains(point)) PostToFrame(WM_SHOW_START);
}

void CPracticeView::keyPressEvent(QKeyEvent* pEvent) {
    // The keys the typing field passes on, pressing the screen's two buttons.
    if (pEvent->key() == Qt::Key_Escape) return OnLButtonDown(m_layout.rcHome.center());
    if (pEvent->key() == Qt::Key_F2) return OnLButtonDown(m_layout.rcSelect.center());
    CScreenView::keyPressEvent(pEvent);
}
