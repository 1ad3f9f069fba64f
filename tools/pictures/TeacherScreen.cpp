// The teacher's view of a class: the records screen's quiet starfield under the title 반;
// the table is drawn by the program over it. Two buttons at the bottom right, 내보내기 and
// 닫기 (the view is a window of its own).
#include <QPainter>

#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "class/TeacherLayout.h"

namespace {

QImage Background() {
    QImage canvas =
        NightSky(kScreenSize, {.seed = 165, .stars = 500, .band = 0.35, .bandAngle = 0.5});
    QPainter p(&canvas);
    DrawScreenHeader(p, "반", "Class", QColor(120, 170, 255, 170), QColor(170, 200, 240));
    DrawPlate(p, QRectF(kTeacherExportButton).adjusted(0, 0, -1, -1), 6);
    DrawPlate(p, QRectF(kTeacherCloseButton).adjusted(0, 0, -1, -1), 6);
    return canvas;
}

}  // namespace

QList<Picture> TeacherScreenPictures() {
    const LabelPainter labels =
        FramedLabels({QColor(170, 210, 255), QColor(60, 120, 220, 60), QColor(150, 200, 255)});
    return ScreenWithButtons(Background(), labels, 165, kTeacherExportButton, 166,
                             kTeacherCloseButton, 167, "내보내기", "닫기");
}
