#include "engine/PracticeView.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/nrgs.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "platform/TypingField.h"

CPracticeView::CPracticeView(QWidget* pParent, const PracticeLayout& layout)
    : CScreenView(pParent),
      CCheckStep(layout.check),
      m_rcSelect(layout.rcSelect),
      m_rcHome(layout.rcHome),
      m_layout(layout) {}

CPracticeView::~CPracticeView() = default;

void CPracticeView::StartPractice() {
    const auto attach = [](CDib& dib, int nId) {
        const std::span<const unsigned char> bitmap = FindBitmapResource(nId);
        dib.AttachMemory(bitmap.data(), bitmap.size());
    };
    attach(m_dibScreen, m_layout.nScreenPicture);
    attach(m_dibSelect, m_layout.nSelectPicture);
    attach(m_dibHome, m_layout.nHomePicture);
    SetTimer(m_layout.nTimerId, 10);
}

void CPracticeView::OnTimer(int nId) {
    if (nId != m_layout.nTimerId) return;
    RunCheckStep(m_tickMeter.Next(CurrentClock().NowMs()));
}

std::string CPracticeView::ReadField() {
    CTypingField& field = ActiveField();
    std::string text = field.GetText();
    field.SetModify(false);
    return text;
}

void CPracticeView::InvalidateMarkRect(const MarkRect& rc) {
    InvalidateRect(RectFromEdges(rc.left, rc.top, rc.right, rc.bottom));
}

void CPracticeView::OnDraw(QPainter& dc) {
    m_dibScreen.RealizePaletteIn(dc);
    ActiveField().SetFocus();  // every paint gives the focus back to the field
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    DrawLines(dc);
    switch (m_nPaint) {
        case kPaintPlain:
            DrawFigures(dc);
            OnPlainPaint();
            break;
        case kPaintFirstButton:
            m_dibSelect.Draw(dc, m_rcSelect.topLeft(), m_rcSelect.size());
            break;
        case kPaintSecondButton:
            m_dibHome.Draw(dc, m_rcHome.topLeft(), m_rcHome.size());
            break;
        case kPaintMark:
            // The figures too: a mouse move may have merged its repaint into this one.
            DrawFigures(dc);
            DrawMarkAndRecord(dc);
            break;
    }
}

void CPracticeView::DrawMarkAndRecord(QPainter& dc) {
    const TypingState& s = State();
    const MarkRect rc = MarkRectAt(s.nMarkX, s.nMarkY);
    m_taja.DrawMark(dc, rc.left, rc.top);
    OnMarkRecorded(RecordMark());
    if (g_bSound) PlaySoundAsync("error.wav");
}

void CPracticeView::OnMouseMove(QPoint point) {
    // A mark waiting for its paint keeps the request, so no error is lost to the mouse;
    // a button entered meanwhile lights up at the next move once the mark is recorded.
    const bool bMarkPending = m_nPaint == kPaintMark;
    if (!m_rcSelect.contains(point) && !m_rcHome.contains(point)) {
        if (!bMarkPending) {
            m_nPrevPaint = m_nPaint;
            m_nPaint = kPaintPlain;
        }
        m_bHighlightOwed = false;
        OnLeaveButton();
        InvalidateRect(m_layout.rcHoverStrip);
        return;
    }
    if (bMarkPending) {
        m_bHighlightOwed = m_bHighlightOwed || m_bOutside;
        m_bOutside = false;
        return;
    }
    m_nPaint = m_rcSelect.contains(point) ? kPaintFirstButton : kPaintSecondButton;
    if (m_bHighlightOwed) {
        m_bHighlightOwed = false;
        m_bOutside = true;
    }
    OnEnterButton();
}

void CPracticeView::OnEnterButton() {
    if (m_bOutside) {
        if (m_nPaint == kPaintFirstButton) InvalidateRect(m_rcSelect);
        else if (m_nPaint == kPaintSecondButton) InvalidateRect(m_rcHome);
    }
    m_bOutside = false;
}

void CPracticeView::OnLeaveButton() {
    if (!m_bOutside) {
        if (m_nPrevPaint == kPaintFirstButton) InvalidateRect(m_rcSelect);
        else if (m_nPrevPaint == kPaintSecondButton) InvalidateRect(m_rcHome);
    }
    m_bOutside = true;
}

void CPracticeView::OnLButtonDown(QPoint point) {
    if (g_bSound) PlaySoundAsync("click.wav");
    if (m_rcSelect.contains(point)) ChooseAnotherText();
    if (m_rcHome.contains(point)) PostToFrame(WM_SHOW_START);
}

void CPracticeView::keyPressEvent(QKeyEvent* pEvent) {
    // The keys the typing field passes on, pressing the screen's two buttons.
    if (pEvent->key() == Qt::Key_Escape) return OnLButtonDown(m_rcHome.center());
    if (pEvent->key() == Qt::Key_F2) return OnLButtonDown(m_rcSelect.center());
    CScreenView::keyPressEvent(pEvent);
}
