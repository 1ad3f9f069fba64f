// The records screen: a quiet starfield with the title; the charts and tables are drawn by
// the program over it. Two buttons at the bottom right, 내보내기 and 시작화면.
#include <QPainter>

#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "records/view/RecordsLayout.h"

QImage RecordsFrame(uint32_t nSeed, const char* title, const char* subtitle, const QColor& glow,
                    const QColor& subColour, const QRect& left, const QRect& right) {
    QImage canvas =
        NightSky(kScreenSize, {.seed = nSeed, .stars = 500, .band = 0.35, .bandAngle = 0.5});
    QPainter p(&canvas);
    DrawScreenHeader(p, title, subtitle, glow, subColour);
    DrawPlate(p, QRectF(left).adjusted(0, 0, -1, -1), 6);
    DrawPlate(p, QRectF(right).adjusted(0, 0, -1, -1), 6);
    return canvas;
}

QList<Picture> RecordsScreenPictures() {
    const LabelPainter labels =
        FramedLabels({QColor(150, 255, 215), QColor(40, 200, 150, 60), QColor(120, 255, 200)});
    const QImage frame =
        RecordsFrame(161, "기록", "Records", QColor(40, 255, 170, 170), QColor(150, 220, 200),
                     kRecordsExportButton, kRecordsHomeButton);
    return ScreenWithButtons(frame, labels, 161, kRecordsExportButton, 162, kRecordsHomeButton, 163,
                             "내보내기");
}
