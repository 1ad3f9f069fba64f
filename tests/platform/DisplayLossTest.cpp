// A lost display: the window-system plugin's last word runs the close, once.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/DisplayLoss.h"

// The callback is run by way of qWarning, as the plugin's own message would run it, so no display
// has to break.
TEST(DisplayLossTest, ThePluginsLastWordRunsTheCloseOnce) {
    EXPECT_TRUE(
        IsDisplayLossMessage("The X11 connection broke (error 1). Did the X11 server die?"));
    EXPECT_TRUE(
        IsDisplayLossMessage("The Wayland connection broke. Did the Wayland compositor die?"));
    EXPECT_FALSE(IsDisplayLossMessage("QStandardPaths: XDG_RUNTIME_DIR not set"));

    int nCalls = 0;
    OnDisplayLoss([&nCalls] { ++nCalls; });
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
    EXPECT_EQ(nCalls, 0);
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    // The first broken-connection message has already used up the callback; the repeat must leave
    // nCalls at 1.
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    EXPECT_EQ(nCalls, 1);
    // The callback holds a reference to the local nCalls, so it must not stay registered after the
    // test returns.
    OnDisplayLoss(nullptr);
}
