#pragma once
// What the falling-words game does, without the screen: words come from the top at random
// places, fall by the time that passes, and a word typed clears the matching one nearest
// the ground; a word that lands costs a life. Levels raise the speed and the number of
// words at once; some words come coloured with an effect. Time is passed in, never read
// here, and every random choice comes from the session's own seeded generator, so a game
// can be played again exactly.
#include <QRect>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

/// What a coloured word does when it is cleared.
enum class ESpecial { None, Slow, Clear, Life };

struct FallingWord {
    int nId = 0;
    QString text;
    int nBytes = 0;         ///< its code page 949 length
    double dX = 0, dY = 0;  ///< its box's top left, in the play area
    ESpecial special = ESpecial::None;
};

/// A cleared word's burst, or a landed word's flash, for a moment where the word was.
struct GameBurst {
    QRect rc;  ///< in the screen's coordinates
    ESpecial special = ESpecial::None;
    bool bLanded = false;
    int64_t nEndMs = 0;  ///< on the game's clock
};

/// What a step of time or a word typed changed.
struct GameEvents {
    int nCleared = 0;
    int nLanded = 0;
    bool bWrong = false;  ///< the word typed falls nowhere
    bool bLevelUp = false;
    bool bOver = false;                 ///< the last life went
    ESpecial special = ESpecial::None;  ///< the effect a cleared word set off
};

class CGameSession {
public:
    /// words: those the game draws from (none: nothing ever falls); nSeed fixes its choices;
    /// the game starts at nStartLevel and rises from there.
    CGameSession(std::vector<QString> words, uint32_t nSeed, int64_t nNowMs, int nStartLevel = 1);

    /// Moves the words on to nNowMs: lands, spawns, ends effects. Nothing moves while paused
    /// or over.
    GameEvents Advance(int64_t nNowMs);
    /// A word typed and submitted (Enter or Space).
    GameEvents Submit(const QString& typed, int64_t nNowMs);
    /// A change of the typing field's text: one stroke.
    void OnStroke() { ++m_nStrokes; }
    void Pause(int64_t nNowMs);
    void Resume(int64_t nNowMs);

    bool IsPaused() const { return m_bPaused; }
    bool IsOver() const { return m_nLives <= 0; }
    bool IsSlowed() const { return m_nGameMs < m_nSlowUntilMs; }
    int Lives() const { return m_nLives; }
    int Level() const { return m_nLevel; }
    int Score() const { return m_nScore; }
    int Cleared() const { return m_nCleared; }
    /// Strokes a minute over the time played.
    int Speed() const;
    /// The words submitted.
    int Typed() const { return m_nTyped; }
    /// The words typed that cleared one, in per cent of all typed; 100 before any.
    int Accuracy() const;
    /// The words that landed, in the order they did, each once.
    const std::vector<QString>& Missed() const { return m_missed; }
    const std::vector<FallingWord>& Words() const { return m_words; }
    const std::vector<GameBurst>& Bursts() const { return m_bursts; }
    /// The game's own clock: the milliseconds played, pauses left out.
    int64_t GameMs() const { return m_nGameMs; }

    /// The milliseconds until the next frame shows a change, at nPixels device pixels a unit:
    /// a burst moves every frame, falling words as soon as they have moved a pixel, and an
    /// empty sky waits for the next word.
    int FrameMs(double dPixels) const;

    /// A word's box in the screen's coordinates.
    static QRect WordRect(const FallingWord& word);
    static int WordWidth(int nBytes);

private:
    void MoveWords(int64_t nStepMs, GameEvents& events);
    void Land(size_t nIndex, GameEvents& events);
    void SpawnDue();
    void Spawn(int64_t nDueMs);
    /// How far words fall in nMs now.
    double FallStep(int64_t nMs) const;
    QString PickWord();
    double PickX(int nWidth);
    void ClearWord(size_t nIndex, GameEvents& events);
    void SetOff(ESpecial special, GameEvents& events);
    void DropOldBursts();

    std::vector<QString> m_pool;
    std::mt19937 m_rng;
    std::vector<FallingWord> m_words;
    std::vector<GameBurst> m_bursts;
    std::vector<QString> m_missed;
    int64_t m_nLastMs;
    int64_t m_nGameMs = 0;
    int64_t m_nNextSpawnMs = 0;
    int64_t m_nSlowUntilMs = 0;
    bool m_bPaused = false;
    int m_nLives;
    int m_nStartLevel;
    int m_nLevel;
    int m_nScore = 0;
    int m_nCleared = 0;
    int m_nTyped = 0;  ///< words submitted
    int m_nRight = 0;  ///< words submitted that cleared one
    int m_nStrokes = 0;
    int m_nNextId = 1;
};
