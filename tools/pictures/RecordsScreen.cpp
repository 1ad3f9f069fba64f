// The records screen: a quiet starfield with the title; the charts and tables are drawn by
// the program over it. Two buttons at the bottom right, 내보내기 and 시작화면.
#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "Effects.h"
#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "records/RecordsLayout.h"

namespace {

constexpr QRect kExport = kRecordsExportButton;
constexpr QRect kHome = kRecordsHomeButton;

void DrawButtonLabel(QPainter& p, const QRect& rc, const char* label, bool bLit) {
    DrawFramedLabel(p, rc, label, bLit,
                    {QColor(150, 255, 215), QColor(40, 200, 150, 60), QColor(120, 255, 200)});
}

QImage Background() {
    SkyStyle sky;
    sky.seed = 161;
    sky.stars = 500;
    sky.band = 0.35;
    sky.bandAngle = 0.5;
    QImage canvas = NightSky(QSize(600, 380), sky);
    QPainter p(&canvas);
    DrawScreenHeader(p, "기록", "Records", QColor(40, 255, 170, 170), QColor(150, 220, 200));
    DrawPlate(p, QRectF(kExport).adjusted(0, 0, -1, -1), 6);
    DrawPlate(p, QRectF(kHome).adjusted(0, 0, -1, -1), 6);
    return canvas;
}

}  // namespace

QList<Picture> RecordsScreenPictures() {
    return ScreenWithButtons(Background(), DrawButtonLabel, 161, kExport, 162, kHome, 163,
                             "내보내기");
}
