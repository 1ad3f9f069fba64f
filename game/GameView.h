#pragma once
// The game screen (게임): words fall through the starry sky and the learner types them in
// the program's typing field; Enter or Space submits a word. It binds a CGameFlow, which
// decides what every key and button does, paints it, and redraws only what moved: each
// frame, the boxes the words and bursts left and took. Frames run only while a game is
// played and the screen shows, and only as often as they show a change.
#include <QImage>
#include <QRegion>

#include "game/GameFlow.h"
#include "game/GamePainter.h"
#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CSounds;
class CTypingField;

class CGameView : public CScreenView {
    Q_OBJECT
public:
    /// links: what the flow takes from around it; sounds: where the game's sounds go.
    CGameView(QWidget* pParent, GameLinks links, const CSounds& sounds);

    void OnInitialUpdate() override;
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    NamedAreas Areas() const override;
    int FocusedArea() const override;

    const CGameFlow& Flow() const { return m_flow; }
    CTypingField& Field() { return *m_pField; }
    /// A key pressed in the field: Enter or Space submits what it holds; false for a key that
    /// is the field's own.
    bool FieldKey(int nQtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    enum { kFrameTimer = 1 };
    static constexpr int kFrameMs = 16;

protected:
    void OnDraw(QPainter& dc) override;
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }  // Tab moves the highlight
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void Show(const GameAction& action);
    void ShowFrame(const GameAction& action);
    /// The rectangles the words and bursts cover now.
    QRegion MovingParts() const;
    void Shake(int64_t nNowMs);
    void PaceFrames();
    void FollowField();
    void FollowPhase();

    /// The sky at the size of the picture painted into, made once a size: drawn from the
    /// bottom-up picture every frame, it was converted and mirrored again each time.
    void DrawSky(QPainter& dc);

    CDib m_dibBack;
    QImage m_imgSky;
    CWordPictures m_wordPictures;
    CGameFlow m_flow;
    const CSounds& m_sounds;
    CTypingField* m_pField = nullptr;
    QRegion m_painted;          ///< what the words and bursts covered at the last frame
    int m_nFiguresDigest = -1;  ///< a digest of the figures shown at the top
    int64_t m_nShakeUntilMs = 0;
    int m_nFrameMs = kFrameMs;
};
