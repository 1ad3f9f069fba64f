#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <memory>

#include "platform/DialogControls.h"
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

// Every label of every dialog fits its place at every scale and in both faces the
// dialogs use, its lines broken only between words ("단문연습 / 반복횟수", never
// "단문연습반 / 복횟수").
TEST(DialogTemplateTest, LabelsBreakOnlyBetweenWordsAndFitTheirPlace) {
    for (const int nId : {100, 142, 143, 144, 148}) {
        const std::optional<DialogTemplate> tmpl = LoadDialogTemplate(nId);
        ASSERT_TRUE(tmpl) << nId;
        for (const QString& face : {QString::fromUtf8("굴림"), QStringLiteral("System")}) {
            for (const double dScale : {1.0, 1.5, 2.0}) {
                QWidget dlg;
                dlg.setFont(DialogFont(face, tmpl->nPointSize, dScale));
                const QSize base = DialogBaseUnits(dlg.font());
                for (const DialogControl& control : tmpl->controls) {
                    if (control.strKind != QLatin1String("static") || control.nImage) continue;
                    const std::unique_ptr<QWidget> pLabel(
                        CreateDialogControl(dlg, control, base, dScale));
                    const QStringList lines = StaticTextLines(*pLabel);
                    const QString where = QStringLiteral("%1 %2 %3 at %4")
                                              .arg(nId)
                                              .arg(control.strText, face)
                                              .arg(dScale);
                    EXPECT_EQ(lines.join(QLatin1Char(' ')), control.strText.simplified())
                        << where.toStdString();
                    EXPECT_LE(lines.size() * QFontMetrics(dlg.font()).height(),
                              pLabel->height() + 2)
                        << where.toStdString();
                }
            }
        }
    }
}

}  // namespace
