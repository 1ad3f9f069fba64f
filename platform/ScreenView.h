#pragma once
// A screen of the program: a 600 x 380 picture painted through an off-screen image.
// Every paint fills the area to repaint, lets OnDraw draw into the off-screen image and
// copies that area to the window; repaint requests never erase, so nothing flickers and
// whatever lies outside the area keeps what an earlier paint left there.
#include <QImage>
#include <QRect>
#include <QWidget>
#include <map>

#include "platform/NamedArea.h"
#include "platform/Rect.h"

class CScreenView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 380;

    explicit CScreenView(QWidget* pParent = nullptr);

    /// Called once by the frame after the screen's window exists.
    virtual void OnInitialUpdate() {}
    /// False when the screen cannot be shown (a practice screen left without a text):
    /// the frame then discards it and stays where it was.
    virtual bool IsReady() const { return true; }
    /// Window events, also driven directly by tests.
    virtual void OnTimer(int /*nId*/) {}
    virtual void OnMouseMove(QPoint /*point*/) {}
    virtual void OnLButtonDown(QPoint /*point*/) {}
    /// The screen's painted buttons and other controls, by name, as they stand now.
    virtual NamedAreas Areas() const { return {}; }

    /// The off-screen picture as the last paints left it.
    const QImage& OffscreenPicture() const { return m_memPicture; }
    bool IsTimerRunning(int nId) const { return m_timers.count(nId) > 0; }

    /// Test seam: timers are recorded but never started; tests call OnTimer themselves.
    static void SetManualTimersForTesting(bool bManual);

protected:
    virtual void OnDraw(QPainter& dc) = 0;

    void InvalidateRect(const QRect& rc);
    void Invalidate();
    void PostToFrame(int nMessage);
    void SetTimer(int nId, int nMs);
    void KillTimer(int nId);

    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    QImage m_memPicture;
    std::map<int, int> m_timers;  // our id -> Qt's timer id (0 when manual)
};
