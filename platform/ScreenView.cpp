#include "platform/ScreenView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/Messages.h"

namespace {
bool g_bManualTimers = false;
}

CScreenView::CScreenView(QWidget* pParent)
    : QWidget(pParent), m_memPicture(kWidth, kHeight, QImage::Format_RGB32) {
    m_memPicture.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFixedSize(kWidth, kHeight);
}

void CScreenView::SetManualTimersForTesting(bool bManual) { g_bManualTimers = bManual; }

void CScreenView::InvalidateRect(const QRect& rc) { update(rc); }

void CScreenView::Invalidate() { update(); }

void CScreenView::PostToFrame(int nMessage) { PostToParent(this, nMessage); }

void CScreenView::SetTimer(int nId, int nMs) {
    KillTimer(nId);
    m_timers[nId] = g_bManualTimers ? 0 : startTimer(nMs, Qt::PreciseTimer);
}

void CScreenView::KillTimer(int nId) {
    auto it = m_timers.find(nId);
    if (it == m_timers.end()) return;
    if (it->second) killTimer(it->second);
    m_timers.erase(it);
}

void CScreenView::paintEvent(QPaintEvent* pEvent) {
    const QRect clip = pEvent->rect() & m_memPicture.rect();
    {
        QPainter mem(&m_memPicture);
        mem.setClipRect(clip);
        mem.fillRect(clip, Qt::white);
        OnDraw(mem);
    }
    QPainter screen(this);
    screen.drawImage(clip, m_memPicture, clip);
}

void CScreenView::mouseMoveEvent(QMouseEvent* pEvent) { OnMouseMove(pEvent->position().toPoint()); }

void CScreenView::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton) OnLButtonDown(pEvent->position().toPoint());
}

// The second click of a double-click reaches no handler: a double-click acts once.
void CScreenView::mouseDoubleClickEvent(QMouseEvent* /*pEvent*/) {}

void CScreenView::timerEvent(QTimerEvent* pEvent) {
    for (const auto& [id, qtId] : m_timers) {
        if (qtId == pEvent->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QWidget::timerEvent(pEvent);
}
