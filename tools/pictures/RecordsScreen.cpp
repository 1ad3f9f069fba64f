// The records screen: a quiet starfield with the title; the charts and tables are drawn by
// the program over it. Two buttons at the bottom right, 내보내기 and 시작화면.
#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "Effects.h"
#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "records/view/RecordsLayout.h"

namespace {

constexpr QRect kExport = kRecordsExportButton;
constexpr QRect kHome = kRecordsHomeButton;

QImage Background() {
    QImage canvas =
        NightSky(kScreenSize, {.seed = 161, .stars = 500, .band = 0.35, .bandAngle = 0.5});
    QPainter p(&canvas);
    DrawScreenHeader(p, "기록", "Records", QColor(40, 255, 170, 170), QColor(150, 220, 200));
    DrawPlate(p, QRectF(kExport).adjusted(0, 0, -1, -1), 6);
    DrawPlate(p, QRectF(kHome).adjusted(0, 0, -1, -1), 6);
    return canvas;
}

}  // namespace

QList<Picture> RecordsScreenPictures() {
    const LabelPainter labels =
        FramedLabels({QColor(150, 255, 215), QColor(40, 200, 150, 60), QColor(120, 255, 200)});
    return ScreenWithButtons(Background(), labels, 161, kExport, 162, kHome, 163, "내보내기");
}
