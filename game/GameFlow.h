#pragma once
// What the game screen does, without the screen: choose a word set, play, pause, and see
// the game's end with the ten best scores; which buttons each step shows, what a key or a
// button does, and when a score is kept. The game itself is a CGameSession. Time is
// passed in; the screen paints what the flow holds and repaints what an action reports.
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/GameSession.h"
#include "game/GameWords.h"
#include "records/core/GameScore.h"

enum class EGamePhase { Choose, Play, Pause, Over };

/// The best scores shown at a game's end.
inline constexpr int kBestShown = 10;

/// What the flow takes from around it.
struct GameLinks {
    /// The words of a set, the learner's own text chosen first; none: the learner was told
    /// why, or chose nothing.
    std::function<std::vector<QString>(EGameSet)> words;
    /// Keeps a finished game's score and gives the ten best of all (it among them, if so).
    std::function<std::vector<GameScore>(const GameScore&)> keepScore;
    /// A seed for each game's generator.
    std::function<uint32_t()> seed;
    /// The wall clock, for a score's date.
    std::function<int64_t()> wallMs;
};

/// What a key, a button or a frame changed, for the screen to repaint and sound.
struct GameAction {
    enum What { kNothing, kAll, kFrame, kLeave };
    What what = kNothing;
    GameEvents events;    ///< kFrame: what the game's step or the word typed did
    bool bTyped = false;  ///< a word was submitted: the field empties
};

class CGameFlow {
public:
    explicit CGameFlow(GameLinks links);

    GameAction OnKey(int nQtKey, int64_t nNowMs);
    /// The button at index nButton of Buttons().
    GameAction Press(int nButton, int64_t nNowMs);
    /// A word submitted from the field (Enter or Space).
    GameAction Submit(const QString& typed, int64_t nNowMs);
    /// A frame: the game moves on; at its end the score is kept.
    GameAction Frame(int64_t nNowMs);
    /// The screen was hidden: a game in play pauses.
    GameAction Hide(int64_t nNowMs);

    /// The buttons the phase shows, and the one the keyboard highlight is on.
    std::vector<QRect> Buttons() const;
    QString ButtonLabel(int nButton) const;
    int Selected() const { return m_nSelected; }
    /// Moves the highlight to a button (the pointer over it); true when it moved.
    bool Select(int nButton);
    int ButtonAt(QPoint point) const;

    EGamePhase Phase() const { return m_phase; }
    /// The game in play, paused or over; nullptr before the first.
    const CGameSession* Game() const { return m_pGame.get(); }
    CGameSession* Game() { return m_pGame.get(); }
    EGameSet Set() const { return m_set; }
    const std::vector<GameScore>& Best() const { return m_best; }
    /// The ended game's score is among the best shown: its row there; -1 otherwise.
    int BestRow() const { return m_nBestRow; }
    /// The frame timer runs only while a game is played.
    bool NeedsFrames() const { return m_phase == EGamePhase::Play; }

private:
    GameAction Start(EGameSet set, int64_t nNowMs);
    GameAction Pause(int64_t nNowMs);
    GameAction Resume(int64_t nNowMs);
    void Finish();
    GameAction MoveSelection(int nBy);
    GameAction SetPhase(EGamePhase phase);

    GameLinks m_links;
    EGamePhase m_phase = EGamePhase::Choose;
    EGameSet m_set = EGameSet::KoreanShort;
    std::unique_ptr<CGameSession> m_pGame;
    std::vector<GameScore> m_best;
    int m_nBestRow = -1;
    int m_nSelected = 0;
};
