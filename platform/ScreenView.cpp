/*
 * Scales a fixed 600 x 380 picture to the widget, paints it through an off-screen image and passes
 * input on in picture coordinates. FitPicture sets scale, device ratio, origin and image size
 * together, and the conversions, painting and child placement all read them, so it must run after
 * each change of size or ratio. A paint goes from paintEvent to PaintArea, which calls OnDraw,
 * copies the result and then has PaintMargins fill what lies outside the picture. Timers go
 * through a map from the screen's ids to Qt's.
 */
#include "platform/ScreenView.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Messages.h"
#include "platform/ScreenAccessible.h"

namespace {

bool g_bManualTimers = false;
// Shared by all screens: a visible screen sets it when fitted or shown, and it keeps its value
// after that screen is gone.
double g_dShownScale = 1;

// The property that holds a child's place in its screen's coordinates.
constexpr char kScreenRect[] = "nrgsScreenRect";

// The margins average the picture's edge over runs of this many pixels.
constexpr int kEdgeBlur = 24;

}  // namespace

CScreenView::CScreenView(QWidget* pParent)
    : QWidget(pParent), m_memPicture(kWidth, kHeight, QImage::Format_RGB32) {
    // A new QImage holds undefined pixels until it is filled.
    m_memPicture.fill(Qt::white);
    // With these two attributes Qt clears nothing beforehand, so painting has to cover every pixel
    // of the area, margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    resize(kWidth, kHeight);
    InstallScreenAccessibility();
}

void CScreenView::SetManualTimersForTesting(bool bManual) { g_bManualTimers = bManual; }

QRectF CScreenView::PictureRect() const {
    return QRectF(m_ptOrigin, QSizeF(m_memPicture.size()) / m_dRatio);
}

QRect CScreenView::ToWidget(const QRect& rc) const {
    // toAlignedRect rounds outwards, so partly covered pixels are included. At scale 2 and origin
    // (0, 20), a 100 x 20 rectangle at (10, 10) becomes 200 x 40 at (20, 40).
    return QRectF(m_ptOrigin + QPointF(rc.topLeft()) * m_dScale, QSizeF(rc.size()) * m_dScale)
        .toAlignedRect();
}

QPoint CScreenView::ToScreen(QPointF widgetPoint) const {
    const QPointF pt = (widgetPoint - m_ptOrigin) / m_dScale;
    // floor, not a plain cast: a point just left of the picture gives -1, where truncation would
    // give 0 and hit column 0.
    return QPoint(static_cast<int>(std::floor(pt.x())), static_cast<int>(std::floor(pt.y())));
}

void CScreenView::PlaceChild(QWidget& child, const QRect& rc) {
    // FitPicture reads this property to place the child again at a new scale.
    child.setProperty(kScreenRect, rc);
    const auto* pScreen = qobject_cast<const CScreenView*>(child.parentWidget());
    child.setGeometry(pScreen ? pScreen->ToWidget(rc) : rc);
}

double CScreenView::ScaleOf(const QWidget* pWidget) {
    for (; pWidget; pWidget = pWidget->parentWidget()) {
        if (const auto* pScreen = qobject_cast<const CScreenView*>(pWidget)) {
            return pScreen->Scale();
        }
        // A dialog's widgets take the scale the dialogs take.
        if (qobject_cast<const QDialog*>(pWidget)) return ShownScale();
    }
    return 1;
}

double CScreenView::ShownScale() { return g_dShownScale; }

// The picture takes the largest size that fits, in device pixels, centred on whole pixels.
void CScreenView::FitPicture() {
    const double dRatio = devicePixelRatioF();
    // A 1200 x 800 widget gives min(2, 2.105) = 2. At ratio 1 the image is 1200 x 760 and starts
    // at (0, 20).
    const double dScale = width() > 0 && height() > 0
                              ? std::min(width() / double(kWidth), height() / double(kHeight))
                              : 1.0;
    const QSize size(std::max(1, static_cast<int>(std::lround(kWidth * dScale * dRatio))),
                     std::max(1, static_cast<int>(std::lround(kHeight * dScale * dRatio))));
    m_dScale = dScale;
    // Fitting a hidden screen must not change the scale dialogs take; showEvent sets it once the
    // screen appears.
    if (isVisible()) g_dShownScale = dScale;
    m_dRatio = dRatio;
    m_ptOrigin = QPointF(std::floor((width() * dRatio - size.width()) / 2),
                         std::floor((height() * dRatio - size.height()) / 2)) /
                 dRatio;
    // The image is replaced only when its size changes. Its old content is then lost, and the full
    // update below has it drawn anew.
    if (size != m_memPicture.size()) {
        m_memPicture = QImage(size, QImage::Format_RGB32);
        m_memPicture.fill(Qt::white);
    }
    for (QWidget* pChild : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant rc = pChild->property(kScreenRect);
        if (rc.isValid()) pChild->setGeometry(ToWidget(rc.toRect()));
    }
    QWidget::update();
}

void CScreenView::InvalidateRect(const QRect& rc) {
    // A change at the picture's edge also changes the margin drawn from that edge.
    QRect area = ToWidget(rc);
    if (rc.left() <= 0) area.setLeft(0);
    if (rc.top() <= 0) area.setTop(0);
    if (rc.right() >= kWidth - 1) area.setRight(width() - 1);
    if (rc.bottom() >= kHeight - 1) area.setBottom(height() - 1);
    QWidget::update(area);
}

void CScreenView::Invalidate() { QWidget::update(); }

void CScreenView::NotifyFocusedArea() { NotifyScreenFocus(*this, FocusedArea()); }

void CScreenView::PostToFrame(int nMessage) { PostToParent(this, nMessage); }

void CScreenView::SetTimer(int nId, int nMs) {
    // Starting a running timer replaces it; otherwise the old Qt timer would go on firing with its
    // id forgotten.
    KillTimer(nId);
    // The entry is made in manual mode too, so IsTimerRunning answers the same; KillTimer skips Qt
    // for an id of 0.
    m_timers[nId] = g_bManualTimers ? 0 : startTimer(nMs, Qt::PreciseTimer);
}

void CScreenView::KillTimer(int nId) {
    auto it = m_timers.find(nId);
    if (it == m_timers.end()) return;
    if (it->second) killTimer(it->second);
    m_timers.erase(it);
}

void CScreenView::paintEvent(QPaintEvent* pEvent) {
    if (devicePixelRatioF() != m_dRatio) FitPicture();  // moved to a screen of another scale
    QPainter screen(this);
    if (!m_bRectByRect) return PaintArea(screen, pEvent->rect());
    for (const QRect& rcEvent : pEvent->region()) PaintArea(screen, rcEvent);
}

void CScreenView::PaintArea(QPainter& screen, const QRect& rcEvent) {
    const QRectF rcPicture = PictureRect();
    // From widget pixels to image pixels, rounded outwards and cut to the image. Empty when the
    // event touches only margins.
    const QRect clip = QRectF((QPointF(rcEvent.topLeft()) - m_ptOrigin) * m_dRatio,
                              QSizeF(rcEvent.size()) * m_dRatio)
                           .toAlignedRect() &
                       m_memPicture.rect();
    if (!clip.isEmpty()) {
        {
            // The inner block ends this painter before the image is drawn to the screen.
            QPainter mem(&m_memPicture);
            mem.setClipRect(clip);
            mem.fillRect(clip, Qt::white);
            // The factors come from the image's rounded size, so 600 x 380 units fill it exactly.
            mem.scale(m_memPicture.width() / double(kWidth),
                      m_memPicture.height() / double(kHeight));
            mem.setRenderHint(QPainter::SmoothPixmapTransform);
            OnDraw(mem);
        }
        screen.drawImage(
            QRectF(m_ptOrigin + QPointF(clip.topLeft()) / m_dRatio, QSizeF(clip.size()) / m_dRatio),
            m_memPicture, clip);
    }
    // The margins come after the picture because they are made from its freshly drawn edge pixels.
    if (rcPicture.contains(QRectF(rcEvent))) return;
    screen.save();  // the margins' clip is theirs alone
    PaintMargins(screen, rcEvent);
    screen.restore();
}

// Each margin continues the picture's outermost row or column, blurred along the edge so
// that a small bright spot there does not become a streak; the corners take its corner.
void CScreenView::PaintMargins(QPainter& screen, const QRect& rcArea) const {
    const QRectF pic = PictureRect();
    const QRectF all(rect());
    const int w = m_memPicture.width() - 1;
    const int h = m_memPicture.height() - 1;
    const auto edge = [&](const QRect& rcEdge, const QRectF& rcTo) {
        if (rcTo.isEmpty()) return;
        // An edge 760 pixels long shrinks to 760 / 24 = 31 samples, which drawImage then stretches
        // smoothly over the margin. max keeps the one-pixel side from becoming 0.
        const QSize blurred(std::max(1, rcEdge.width() / kEdgeBlur),
                            std::max(1, rcEdge.height() / kEdgeBlur));
        screen.drawImage(rcTo, m_memPicture.copy(rcEdge).scaled(blurred, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation));
    };
    // Each margin is drawn whole, and the clip limits it to the area being repainted.
    screen.setClipRect(rcArea);
    screen.setRenderHint(QPainter::SmoothPixmapTransform);
    edge(QRect(0, 0, 1, h + 1), QRectF(0, pic.top(), pic.left(), pic.height()));
    edge(QRect(w, 0, 1, h + 1),
         QRectF(pic.right(), pic.top(), all.right() - pic.right(), pic.height()));
    edge(QRect(0, 0, w + 1, 1), QRectF(pic.left(), 0, pic.width(), pic.top()));
    edge(QRect(0, h, w + 1, 1),
         QRectF(pic.left(), pic.bottom(), pic.width(), all.bottom() - pic.bottom()));
    const auto corner = [&](qreal x, qreal y, qreal cx, qreal cy, int px, int py) {
        screen.fillRect(QRectF(x, y, cx, cy), m_memPicture.pixelColor(px, py));
    };
    corner(0, 0, pic.left(), pic.top(), 0, 0);
    corner(pic.right(), 0, all.right() - pic.right(), pic.top(), w, 0);
    corner(0, pic.bottom(), pic.left(), all.bottom() - pic.bottom(), 0, h);
    corner(pic.right(), pic.bottom(), all.right() - pic.right(), all.bottom() - pic.bottom(), w, h);
}

void CScreenView::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    FitPicture();
}

void CScreenView::showEvent(QShowEvent* pEvent) {
    QWidget::showEvent(pEvent);
    g_dShownScale = m_dScale;
}

void CScreenView::mouseMoveEvent(QMouseEvent* pEvent) { OnMouseMove(ToScreen(pEvent->position())); }

void CScreenView::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton) OnLButtonDown(ToScreen(pEvent->position()));
}

// The second click of a double-click reaches no handler: a double-click acts once.
void CScreenView::mouseDoubleClickEvent(QMouseEvent* /*pEvent*/) {}

void CScreenView::timerEvent(QTimerEvent* pEvent) {
    for (const auto& [id, qtId] : m_timers) {
        if (qtId == pEvent->timerId()) {
            // OnTimer may start or kill timers and so change m_timers; returning at once means the
            // loop never goes on over a changed map.
            OnTimer(id);
            return;
        }
    }
    QWidget::timerEvent(pEvent);
}
