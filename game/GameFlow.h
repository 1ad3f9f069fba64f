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

/// A set's words, and what the learner is told of them (the keys they are built on, or
/// that frequent words fill them up).
struct GameSetWords {
    std::vector<QString> words;
    QString notice;
};

/// What the flow takes from around it.
struct GameLinks {
    /// The words of a set, the learner's own text chosen first; none: the learner was told
    /// why, or chose nothing.
    std::function<GameSetWords(EGameSet)> words;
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
    /// The sound it earned, a wave file; none when nullptr.
    const char* pSound = nullptr;
};

/// A key pressed in the typing field while a game is played, and the field as it is then.
struct FieldKey {
    int nQtKey = 0;
    bool bModifiers = false;  ///< Shift, Ctrl, Alt or Meta held
    QString text;             ///< what the field holds
    bool bChanged = false;    ///< the field's text changed since the last frame
};

class CGameFlow {
public:
    explicit CGameFlow(GameLinks links);

    GameAction OnKey(int nQtKey, int64_t nNowMs);
    /// The button at index nButton of Buttons().
    GameAction Press(int nButton, int64_t nNowMs);
    /// Enter, or Space on its own (Shift+Space switches the field's language), submits what
    /// the field holds; nothing for any other key, which is the field's.
    std::optional<GameAction> OnFieldKey(const FieldKey& key, int64_t nNowMs);
    /// A word submitted from the field.
    GameAction Submit(const QString& typed, int64_t nNowMs);
    /// A frame: a change of the field's text since the last one is a stroke (every change
    /// is); the game moves on, and at its end the score is kept.
    GameAction Frame(int64_t nNowMs, bool bFieldChanged = false);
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
    /// The game whose figures the screen shows: none in the chooser, after a game too.
    const CGameSession* ShownGame() const {
        return m_phase == EGamePhase::Choose ? nullptr : m_pGame.get();
    }
    /// The game whose words show: only one in play, for a pause is no time to read ahead.
    const CGameSession* FallingGame() const {
        return m_phase == EGamePhase::Play ? m_pGame.get() : nullptr;
    }
    EGameSet Set() const { return m_set; }
    const std::vector<GameScore>& Best() const { return m_best; }
    /// The ended game's score is among the best shown: its row there; -1 otherwise.
    int BestRow() const { return m_nBestRow; }
    /// The frame timer runs only while a game is played.
    bool NeedsFrames() const { return m_phase == EGamePhase::Play; }
    /// The level the next game starts at, 1 to kHighestStartLevel (← and → in the chooser).
    int StartLevel() const { return m_nStartLevel; }
    /// What the typing field holds, for the words it begins to show it.
    void SetTyped(const QString& typed) { m_strTyped = typed; }
    const QString& Typed() const { return m_strTyped; }
    /// What the learner is told of the set played; empty for nothing.
    const QString& Notice() const { return m_strNotice; }

private:
    GameAction PressedAction(int nButton, int64_t nNowMs);
    GameAction Start(EGameSet set, int64_t nNowMs);
    GameAction Pause(int64_t nNowMs);
    GameAction Resume(int64_t nNowMs);
    void Finish();
    GameAction MoveSelection(int nBy);
    GameAction ChangeStartLevel(int nBy);
    GameAction SetPhase(EGamePhase phase);
    /// The game's step or the word typed as the screen shows it: a frame, or the end.
    GameAction Played(const GameEvents& events, bool bTyped);

    GameLinks m_links;
    EGamePhase m_phase = EGamePhase::Choose;
    EGameSet m_set = EGameSet::KoreanShort;
    std::unique_ptr<CGameSession> m_pGame;
    std::vector<GameScore> m_best;
    int m_nBestRow = -1;
    int m_nSelected = 0;
    int m_nStartLevel = 1;
    QString m_strTyped;
    QString m_strNotice;
};

/// How many characters of word the typed text shows typed: all of typed when the word begins
/// with it, or all but its last character (a syllable still being composed, or a wrong key);
/// 0 otherwise.
int TypedPart(const QString& word, const QString& typed);
