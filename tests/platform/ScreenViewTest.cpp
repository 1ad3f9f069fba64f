/*
 * Sends a view the four events of a double click and counts the calls to OnLButtonDown, which must
 * come from the first press alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/ScreenView.h"

namespace {

class CClickCounter : public CScreenView {
public:
    void OnLButtonDown(QPoint) override { ++m_nClicks; }
    int m_nClicks = 0;

protected:
    void OnDraw(QPainter&) override {}
};

TEST(ScreenViewTest, DoubleClickActsOnce) {
    CClickCounter view;
    const QPointF at(10, 10);
    // Qt reports the second press as MouseButtonDblClick, which QWidget by default handles like
    // another press; that would count 2.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    EXPECT_EQ(view.m_nClicks, 1);
}

}  // namespace
