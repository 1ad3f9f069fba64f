// The game screen: a starry sky for the words to fall through, a glowing horizon they land
// on, and a metal plate at the bottom holding the white window of the typing field. The
// figures, words and panels are drawn by the program over it.
#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "Effects.h"
#include "Panel.h"
#include "Pictures.h"
#include "Sky.h"
#include "game/GameLayout.h"
#include "game/GameRules.h"

namespace {

constexpr int kGameScreenId = 170;

// The ground: a thin line of light along the play area's bottom edge, fading at its ends.
void DrawHorizon(QPainter& p) {
    const double y = kPlayArea.bottom() + 1.5;
    QLinearGradient line(kPlayArea.left(), y, kPlayArea.right(), y);
    line.setColorAt(0, QColor(90, 200, 255, 0));
    line.setColorAt(0.5, QColor(140, 220, 255, 230));
    line.setColorAt(1, QColor(90, 200, 255, 0));
    QPainterPath ground;
    ground.addRect(QRectF(kPlayArea.left(), y - 1, kPlayArea.width(), 2));
    DrawGlow(p, ground, QColor(60, 160, 255, 160), 8, 1);
    p.fillPath(ground, line);
}

QImage Background() {
    QImage canvas =
        NightSky(kScreenSize, {.seed = 170, .stars = 650, .band = 0.45, .bandAngle = 0.3});
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    DrawScreenHeader(p, "게임", "Falling Words", QColor(255, 120, 200, 170), QColor(230, 170, 210));
    DrawHorizon(p);
    DrawPlate(p, QRectF(kGameSetArea.left(), kGameSetArea.top(), 576, kGameSetArea.height()), 8);
    DrawWindow(p, kGameField.adjusted(-4, -4, 4, 4));
    return canvas;
}

}  // namespace

QList<Picture> GameScreenPictures() { return {{kGameScreenId, Background()}}; }
