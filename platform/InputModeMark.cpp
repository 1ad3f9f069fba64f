/*
 * Draws a small badge that follows the shared input mode. A listener renews the accessible
 * description and asks for a repaint, and painting reads the mode afresh. The listener holds this,
 * so the destructor has to remove it.
 */
#include "platform/InputModeMark.h"

#include <QPainter>

#include "platform/Drawing.h"
#include "platform/InputMode.h"
#include "platform/ScreenView.h"

CInputModeMark::CInputModeMark(QWidget* pParent) : QWidget(pParent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QString::fromUtf8("입력 상태"));
    m_nModeListener = AddInputModeListener([this](InputMode) {
        setAccessibleDescription(Text());
        update();
    });
    // The listener runs only when the mode is set, so the first description is given here.
    setAccessibleDescription(Text());
}

CInputModeMark::~CInputModeMark() { RemoveInputModeListener(m_nModeListener); }

void CInputModeMark::PlaceBeside(const QRect& rc) {
    // right() is the last column inside the field: one at x 100, 200 wide, ends at 299, and the
    // mark starts at 304.
    CScreenView::PlaceChild(*this, QRect(rc.right() + 5, rc.top(), kSize, kSize));
}

QString CInputModeMark::Text() const {
    return CurrentInputMode() == InputMode::Hangul ? QString::fromUtf8("한") : QStringLiteral("A");
}

void CInputModeMark::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.setRenderHint(QPainter::Antialiasing);
    const double dScale = CScreenView::ScaleOf(this);
    dc.scale(dScale, dScale);
    const bool bHangul = CurrentInputMode() == InputMode::Hangul;
    dc.setPen(Qt::NoPen);
    dc.setBrush(bHangul ? QColor(40, 90, 200) : QColor(90, 96, 110));
    dc.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    dc.setPen(Qt::white);
    dc.setFont(UiFont(bHangul ? 9 : 10, true));
    dc.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, Text());
}
