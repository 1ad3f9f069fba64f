#pragma once
// Every picture and icon the program carries, by resource number.
#include <QImage>
#include <QList>
#include <QRect>

struct Picture {
    int id;
    QImage image;
};

struct IconSet {
    int id;
    QList<QImage> images;  // 32 x 32 first, then 16 x 16
};

/// 130 (start screen) and the highlights 131 to 135.
QList<Picture> StartScreenPictures();
/// 136 (short practice screen) and the highlights 137 and 138.
QList<Picture> ShortScreenPictures();
/// 139 (long practice screen) and the highlights 140 and 141.
QList<Picture> LongScreenPictures();
/// 147 (About) and 151 (the text chooser's banner).
QList<Picture> AboutPictures();
/// Icons 128, 146, 149 and 150.
QList<IconSet> IconSets();

/// The red seal bearing the product name, `size` px square, on transparent ground.
QImage SealStamp(int size);
/// A rectangle from its edges; right and bottom lie outside.
inline QRect Edges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}
