#pragma once
// A screen of the program: a 600 x 380 picture painted through an off-screen image.
// Every paint fills the area to repaint, lets OnDraw draw into the off-screen image and
// copies that area to the window; repaint requests never erase, so nothing flickers and
// whatever lies outside the area keeps what an earlier paint left there.
//
// The screen fills whatever size its window has: it is drawn at the largest scale that
// fits, its aspect kept, centred, the margin filled by the picture's own edge. Screens
// draw, invalidate, place their children and take mouse points in their own 600 x 380
// coordinates; the off-screen image has the scaled size, so text and lines are drawn at
// that size (never a scaled bitmap).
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
    /// Window events, also driven directly by tests; points in the screen's coordinates.
    virtual void OnTimer(int /*nId*/) {}
    virtual void OnMouseMove(QPoint /*point*/) {}
    virtual void OnLButtonDown(QPoint /*point*/) {}
    /// The screen's painted buttons and other controls, by name, as they stand now.
    virtual NamedAreas Areas() const { return {}; }
    /// The control of Areas() the keyboard highlight is on, or -1.
    virtual int FocusedArea() const { return -1; }

    /// The off-screen picture as the last paints left it (scaled when the screen is).
    const QImage& OffscreenPicture() const { return m_memPicture; }
    bool IsTimerRunning(int nId) const { return m_timers.count(nId) > 0; }

    /// The factor the screen is drawn at: 1 at 600 x 380.
    double Scale() const { return m_dScale; }
    /// A rectangle or point of the screen in the widget's coordinates, and back.
    QRect ToWidget(const QRect& rc) const;
    QPoint ToScreen(QPointF widgetPoint) const;
    /// Places child at rc in the screen's coordinates, now and whenever the scale changes.
    /// A child of another widget is simply put at rc.
    static void PlaceChild(QWidget& child, const QRect& rc);
    /// The scale of the screen the widget lies on; in a dialog, the scale dialogs take; else 1.
    static double ScaleOf(const QWidget* pWidget);
    /// The scale of the screen shown last: dialogs and message boxes take it.
    static double ShownScale();

    /// Test seam: timers are recorded but never started; tests call OnTimer themselves.
    static void SetManualTimersForTesting(bool bManual);

    /// Screens repaint in their own coordinates: this hides QWidget's, which takes the
    /// widget's pixels.
    void update(const QRect& rc) { InvalidateRect(rc); }
    using QWidget::update;

protected:
    virtual void OnDraw(QPainter& dc) = 0;
    /// A screen whose OnDraw draws only what meets the painter's clip, and does nothing
    /// else, is drawn once for each rectangle the update covers, not once for the box round
    /// them all: a key at the bottom and a figure at the top repaint those two, not the
    /// whole screen between them.
    void PaintRectByRect() { m_bRectByRect = true; }

    void InvalidateRect(const QRect& rc);
    void Invalidate();
    /// Tells assistive technology that the keyboard highlight moved (FocusedArea changed).
    void NotifyFocusedArea();
    void PostToFrame(int nMessage);
    void SetTimer(int nId, int nMs);
    void KillTimer(int nId);

    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    void FitPicture();
    void PaintMargins(QPainter& screen, const QRect& rcArea) const;
    /// Draws the picture's part under rcEvent (widget pixels) and puts it on the screen.
    void PaintArea(QPainter& screen, const QRect& rcEvent);
    /// The picture's rectangle in the widget's coordinates.
    QRectF PictureRect() const;

    QImage m_memPicture;
    double m_dScale = 1;          ///< screen pixels per unit of the screen's coordinates
    double m_dRatio = 1;          ///< the desktop's device pixels per widget pixel
    QPointF m_ptOrigin;           ///< where the picture starts in the widget
    std::map<int, int> m_timers;  // our id -> Qt's timer id (0 when manual)
    bool m_bRectByRect = false;
};
