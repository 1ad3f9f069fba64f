// The About dialog: its picture, and the ways it ends.
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "start/AboutDlg.h"
#include "testing/DialogDriver.h"

TEST(AboutDlgTest, ShowsThePictureAndEndsOnEnterEscOrClose) {
    // Each way of ending gets a new dialog, so no state carries over from one to the next.
    const std::function<void(CAboutDlg&)> ends[] = {
        [](CAboutDlg& d) { PressKey(d, Qt::Key_Return); },
        [](CAboutDlg& d) { PressKey(d, Qt::Key_Escape); },
        [](CAboutDlg& d) { d.close(); },
    };
    for (const auto& end : ends) {
        CAboutDlg dlg;
        // The answer must be set up before DoModal, which returns only when the dialog has ended;
        // the checks run while it is open.
        Answer<CAboutDlg>([&](CAboutDlg& d) {
            const auto* pPicture = qobject_cast<QLabel*>(d.GetDlgItem(1006));
            ASSERT_NE(pPicture, nullptr);
            EXPECT_EQ(pPicture->pixmap().size(), QSize(311, 215));
            end(d);
        });
        dlg.DoModal();
        EXPECT_FALSE(dlg.isVisible());
    }
}
