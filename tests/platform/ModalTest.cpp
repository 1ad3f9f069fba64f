// Where modal windows go: wholly on the screen, whatever their owner's place asked for.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Modal.h"

namespace {

TEST(ModalTest, KeepOnScreenMovesAWindowBackInsideTheScreen) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(300, 200);
    const struct {
        QPoint asked, expected;
    } cases[] = {
        {{50, 60}, {50, 60}},                                     // already inside
        {{avail.left() - 40, avail.top() - 8}, avail.topLeft()},  // above and left
        {{avail.right(), avail.bottom()},
         {avail.right() + 1 - size.width(), avail.bottom() + 1 - size.height()}},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(size);
        window.move(c.asked);
        KeepOnScreen(window);
        EXPECT_EQ(window.pos(), c.expected) << c.asked.x() << "," << c.asked.y();
    }
}

}  // namespace
