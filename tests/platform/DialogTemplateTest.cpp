#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/DialogTemplate.h"

namespace {

TEST(DialogTemplateTest, DialogUnitsScaleByQuarterWidthAndEighthHeight) {
    // The banner of the long chooser, with the base units of the classic system font.
    EXPECT_EQ(MapDialogRect(QRect(16, 188, 194, 16), QSize(8, 16)), QRect(32, 376, 388, 32));
    // Each coordinate is rounded on its own, halves away from zero.
    EXPECT_EQ(MapDialogRect(QRect(1, 1, 3, 3), QSize(6, 12)), QRect(2, 2, 5, 5));
}

TEST(DialogTemplateTest, FontsAreSizedInPointsOn96Dpi) {
    const QFont gulim = DialogFont(QString::fromUtf8("굴림"), 10);
    EXPECT_EQ(gulim.pixelSize(), 13);
    EXPECT_EQ(QFontInfo(gulim).family(), QStringLiteral("NanumGothic"));
    EXPECT_EQ(DialogFont(QStringLiteral("System"), 11).pixelSize(), 15);
    const QSize base = DialogBaseUnits(gulim);
    EXPECT_GT(base.width(), 4);
    EXPECT_GE(base.height(), 13);
}

TEST(DialogTemplateTest, TemplatesKeepControlsInTabOrder) {
    const std::optional<DialogTemplate> tmpl = LoadDialogTemplate(143);
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->strCaption, QString::fromUtf8("단문연습 문장선택"));
    EXPECT_EQ(tmpl->nPointSize, 11);
    EXPECT_EQ(tmpl->rc, QRect(0, 0, 244, 96));
    EXPECT_TRUE(tmpl->Has("WS_SYSMENU"));  // a close box, as 취소 and Esc
    std::vector<int> ids;
    for (const DialogControl& control : tmpl->controls) ids.push_back(control.nId);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 1010, 1011, 1004, 1005, -1, -1, -1, -1}));
    EXPECT_EQ(tmpl->controls[8].nImage, 149);
    EXPECT_FALSE(LoadDialogTemplate(999));
}

}  // namespace
