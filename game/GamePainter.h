#pragma once
// Paints the game in play over its background picture: the falling words and their bursts,
// and the figures around the play area. Each function draws only what meets clip.
#include <QColor>
#include <QImage>
#include <QRect>
#include <map>

class CGameFlow;
class QPainter;
struct FallingWord;
enum class ESpecial;

/// The falling words' pictures, each drawn once for what it shows (the part typed, the
/// slowing's outline) at a scale: a frame copies them, where drawing each word's rounded box
/// again took most of the frame's time.
class CWordPictures {
public:
    const QImage& Picture(const FallingWord& word, bool bSlowed, int nTyped, double dScale);

private:
    static constexpr size_t kKept = 32;
    struct Kept {
        QImage image;
        bool bSlowed = false;
        int nTyped = 0;
        double dScale = 0;
    };
    std::map<int, Kept> m_pictures;  ///< by the word's id
};

/// The words and bursts of the game in play.
void DrawFallingWords(QPainter& dc, const CGameFlow& flow, const QRect& clip,
                      CWordPictures& pictures);
void DrawGameFigures(QPainter& dc, const CGameFlow& flow, const QRect& clip);
/// A word's colour, which tells what clearing it sets off.
QColor GameWordColour(ESpecial special);
/// How far a burst spreads beyond its word's box, each side.
inline constexpr int kBurstSpread = 10;
