#pragma once
// Every picture and icon the program carries, by resource number.
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <functional>

class QPainter;

struct Picture {
    int id;
    QImage image;
};

struct IconSet {
    int id;
    QList<QImage> images;  // 32 x 32 first, then 16 x 16
};

/// 130 (start screen), the highlights 131 to 135, 160 (기록), 183 (낱말연습), 193 (검정), 152 (the
/// keyboard lit) and 171 (게임; 134, the note the game button once showed, is kept unused so the
/// numbers hold).
QList<Picture> StartScreenPictures();
/// 136 (short practice screen) and the highlights 137 and 138.
QList<Picture> ShortScreenPictures();
/// 139 (long practice screen) and the highlights 140 and 141.
QList<Picture> LongScreenPictures();
/// 190 (typing test screen), the highlights 191 (검정선택) and 192 (시작화면), and 194 (the
/// certificate's seal on its paper).
QList<Picture> ExamScreenPictures();
/// 180 (word practice screen) and the highlights 181 (낱말선택) and 182 (시작화면).
QList<Picture> WordScreenPictures();
/// 161 (records screen) and the highlights 162 (내보내기) and 163 (시작화면).
QList<Picture> RecordsScreenPictures();
QList<Picture> TeacherScreenPictures();
/// The records screen's frame, which the teacher's view shares: a quiet starfield (seeded),
/// the title glowing at the top left, and the plates of two buttons at the bottom right.
QImage RecordsFrame(uint32_t nSeed, const char* title, const char* subtitle, const QColor& glow,
                    const QColor& subColour, const QRect& left, const QRect& right);
/// 196 (the chooser of learners).
QList<Picture> LearnersScreenPictures();
/// 170 (the game screen).
QList<Picture> GameScreenPictures();
/// 147 (About) and 151 (the text chooser's banner).
QList<Picture> AboutPictures();
/// Icons 128, 146, 149 and 150.
QList<IconSet> IconSets();

/// The red seal bearing the product name, `size` px square, on transparent ground.
QImage SealStamp(int size);
/// Draws a button's label inside its rectangle, plain or lit.
using LabelPainter =
    std::function<void(QPainter& p, const QRect& rc, const char* label, bool bLit)>;
/// A screen's picture with its 문장선택 (or selectLabel) and 시작화면 buttons drawn plain, then
/// the two lit buttons cut from the same background: {screenId, screen}, {selectId, ...},
/// {homeId, ...}.
QList<Picture> ScreenWithButtons(const QImage& background, const LabelPainter& draw, int nScreenId,
                                 const QRect& select, int nSelectId, const QRect& home, int nHomeId,
                                 const char* selectLabel = "문장선택",
                                 const char* homeLabel = "시작화면");

/// The colours of a lit framed button label: its frame, the frame's fill and the text's glow.
struct FrameColours {
    QColor frame, fill, glow;
};
/// White button labels in the square font, lit with a thin rounded frame and a glow.
LabelPainter FramedLabels(const FrameColours& colours);

/// The long practice screen's three white bands, their fields' frames, glowing in glow; the
/// typing test shows its passage on the same rows.
void DrawRowBands(QPainter& p, const QColor& glow);
/// A practice screen's title at the top left, glowing, with its English subtitle beside it.
void DrawScreenHeader(QPainter& p, const char* title, const char* subtitle, const QColor& glow,
                      const QColor& subColour);
