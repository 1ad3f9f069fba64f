// The typing test screen: a starfield warmed by a golden cloud, the long practice screen's
// three bands for the passage, and an instrument panel with the clock and three figure
// windows and two buttons, as on the word practice screen; and the certificate's seal.
#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "Effects.h"
#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "exam/ExamLayout.h"

namespace {

struct Figure {
    QPoint at;   ///< where the screen writes it
    int nBytes;  ///< its widest text, at 8 pixels a byte
    const char* caption;
};

const Figure kFigures[] = {
    {kExamClockAt, kExamClockBytes, "남은 시간"},
    {kExamSpeedAt, kExamFigureBytes, "타수"},
    {kExamCorrectAt, kExamFigureBytes, "정타수"},
    {kExamAccuracyAt, kExamAccuracyBytes, "정확도"},
};

void DrawPanel(QPainter& p) {
    DrawPlate(p, QRectF(kExamPanel), 14);
    DrawCaption(p, QRectF(170, 293, 120, 14), QStringLiteral("NRGS v1.04"), QColor(255, 176, 30),
                11);
    const QColor caption(225, 235, 250);
    for (const Figure& f : kFigures) {
        const QRect cell(f.at.x() - 1, f.at.y() - 1, 8 * f.nBytes + 2, 18);
        // The clock's window is lit gold: it is what the learner watches.
        if (f.at == kExamClockAt) {
            QPainterPath glow;
            glow.addRoundedRect(QRectF(cell).adjusted(-4, -3, 4, 3), 4, 4);
            DrawGlow(p, glow, QColor(255, 200, 80, 200), 8, 1);
        }
        DrawWindow(p, cell.adjusted(-3, -2, 3, 2));
        DrawCaption(p, QRectF(cell.center().x() - 40, cell.bottom() + 8, 80, 14),
                    QString::fromUtf8(f.caption), caption);
    }
    DrawButtonColumn(p, kExamHomeButton, kExamSelectButton, kExamPanel.top() + 8,
                     kExamPanel.bottom() - 8);
}

QImage Background() {
    QImage canvas = NightSky(
        kScreenSize,
        {.seed = 190, .stars = 650, .band = 0.5, .bandAngle = -0.5, .cloudA = QColor(120, 90, 30)});
    QPainter p(&canvas);
    DrawLensFlare(p, QPointF(570, 176), QPointF(300, 190), QColor(255, 220, 140), 0.7);
    DrawScreenHeader(p, "타자 검정", "Typing Test", QColor(255, 200, 80, 180),
                     QColor(235, 210, 150));
    DrawRowBands(p, QColor(255, 215, 120, 200));
    DrawPanel(p);
    return canvas;
}

// The seal on the certificate's paper: the page's picture has no transparency.
QImage SealOnPaper() {
    constexpr int kSize = 256;
    QImage page(kSize, kSize, QImage::Format_RGB32);
    page.fill(QColor::fromRgb(kCertificatePaperRgb));
    QPainter p(&page);
    p.drawImage(0, 0, SealStamp(kSize));
    return page;
}

}  // namespace

QList<Picture> ExamScreenPictures() {
    const LabelPainter labels =
        FramedLabels({QColor(255, 225, 150), QColor(230, 170, 40, 60), QColor(255, 210, 120)});
    QList<Picture> pictures =
        ScreenWithButtons(Background(), labels, kExamScreenPicture, kExamSelectButton,
                          kExamSelectPicture, kExamHomeButton, kExamHomePicture, "검정선택");
    pictures.append({kCertificateSealPicture, SealOnPaper()});
    return pictures;
}
