// The chooser of learners: the records screen's quiet starfield under the title 학습자; the
// names and buttons are drawn by the program over it.
#include <QPainter>

#include "Pictures.h"
#include "Sky.h"
#include "learners/LearnerLayout.h"

QList<Picture> LearnersScreenPictures() {
    QImage canvas = NightSky(
        kScreenSize, {.seed = kLearnerScreenPicture, .stars = 500, .band = 0.35, .bandAngle = 0.5});
    QPainter p(&canvas);
    DrawScreenHeader(p, "학습자", "Learners", QColor(255, 190, 90, 170), QColor(240, 210, 160));
    return {{kLearnerScreenPicture, canvas}};
}
