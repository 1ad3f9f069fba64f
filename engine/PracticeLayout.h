#pragma once
// Where things lie on a practice screen, in client pixels with the origin at the top
// left. Each screen's layout is written once and read by the screen, its run, the
// picture generator and the tests.
#include <QPoint>
#include <QRect>

#include "engine/CheckStep.h"
#include "platform/Rect.h"

struct PracticeLayout {
    ScreenConstants marks;  ///< where the error marks go, and how many are counted
    int nTimerId;           ///< the screen's 10 ms timer
    int nScreenPicture, nSelectPicture, nHomePicture;  ///< bitmap resources
    QRect rcSelect, rcHome;  ///< the 문장선택 and 시작화면 buttons
    QRect rcHoverStrip;      ///< repainted on every move outside the buttons
    QRect rcField;           ///< the typing field (of the first row)
    QPoint ptLine;           ///< the text to type (of the first row)
    QPoint ptAverage;        ///< 평균타수
};
