#include "game/GameSession.h"

#include <algorithm>

#include "engine/Figures.h"
#include "game/GameRules.h"

namespace {

// Code page 949 bytes: one for ASCII, two for a Hangul syllable or any other character.
int BytesOf(const QString& word) {
    int nBytes = 0;
    for (const QChar ch : word) nBytes += ch.unicode() < 0x80 ? 1 : 2;
    return nBytes;
}

// Tries for a place where a new word does not cover one that has only just come.
constexpr int kPlaceTries = 6;

}  // namespace

CGameSession::CGameSession(std::vector<QString> words, uint32_t nSeed, int64_t nNowMs,
                           int nStartLevel)
    : m_pool(std::move(words)),
      m_rng(nSeed),
      m_nLastMs(nNowMs),
      m_nLives(kStartLives),
      m_nStartLevel(std::clamp(nStartLevel, 1, kTopLevel)),
      m_nLevel(m_nStartLevel) {}

int CGameSession::WordWidth(int nBytes) { return nBytes * kWordCellWidth + 2 * kWordPadding; }

QRect CGameSession::WordRect(const FallingWord& word) {
    return QRect(kPlayArea.left() + static_cast<int>(word.dX),
                 kPlayArea.top() + static_cast<int>(word.dY), WordWidth(word.nBytes), kWordHeight);
}

GameEvents CGameSession::Advance(int64_t nNowMs) {
    GameEvents events;
    // A stalled machine costs no lives: a step moves words kLongestStepMs at most. An empty
    // sky, whose frames wait for the next word, goes on to that word's time at once.
    int64_t nLongestMs = kLongestStepMs;
    if (m_words.empty() && !m_pool.empty())
        nLongestMs = std::max(nLongestMs, m_nNextSpawnMs - m_nGameMs);
    const int64_t nStepMs = std::clamp<int64_t>(nNowMs - m_nLastMs, 0, nLongestMs);
    m_nLastMs = nNowMs;
    if (m_bPaused || IsOver()) return events;
    m_nGameMs += nStepMs;
    MoveWords(nStepMs, events);
    if (!IsOver()) SpawnDue();
    DropOldBursts();
    return events;
}

void CGameSession::MoveWords(int64_t nStepMs, GameEvents& events) {
    const double dStep = FallStep(nStepMs);
    const double dGround = kPlayArea.height() - kWordHeight;
    for (size_t i = m_words.size(); i-- > 0;) {
        m_words[i].dY += dStep;
        if (m_words[i].dY >= dGround) Land(i, events);
        if (IsOver()) return;
    }
}

double CGameSession::FallStep(int64_t nMs) const {
    const double dFactor = IsSlowed() ? kSlowFactor : 1.0;
    return FallSpeed(m_nLevel) * dFactor * static_cast<double>(nMs) / 1000.0;
}

void CGameSession::Land(size_t nIndex, GameEvents& events) {
    const FallingWord word = m_words[nIndex];
    m_words.erase(m_words.begin() + static_cast<ptrdiff_t>(nIndex));
    m_bursts.push_back({WordRect(word), word.special, true, m_nGameMs + kBurstMs});
    if (std::find(m_missed.begin(), m_missed.end(), word.text) == m_missed.end())
        m_missed.push_back(word.text);
    ++events.nLanded;
    events.bOver = --m_nLives <= 0;
}

void CGameSession::SpawnDue() {
    if (m_pool.empty()) return;
    while (m_nGameMs >= m_nNextSpawnMs) {
        if (static_cast<int>(m_words.size()) < WordsAtOnce(m_nLevel)) Spawn(m_nNextSpawnMs);
        m_nNextSpawnMs += SpawnGapMs(m_nLevel);
    }
}

// A word due at nDueMs has fallen since then: where it stands does not hang on the frames.
void CGameSession::Spawn(int64_t nDueMs) {
    FallingWord word;
    word.nId = m_nNextId++;
    word.text = PickWord();
    word.nBytes = BytesOf(word.text);
    word.dX = PickX(WordWidth(word.nBytes));
    word.dY = FallStep(m_nGameMs - nDueMs);
    if (std::uniform_int_distribution<int>(0, kSpecialEvery - 1)(m_rng) == 0)
        word.special = static_cast<ESpecial>(std::uniform_int_distribution<int>(1, 3)(m_rng));
    m_words.push_back(word);
}

// A word of the pool, one that is not falling already where the pool allows.
QString CGameSession::PickWord() {
    std::uniform_int_distribution<size_t> pick(0, m_pool.size() - 1);
    QString word = m_pool[pick(m_rng)];
    for (int nTry = 0; nTry < kPlaceTries; ++nTry) {
        const bool bFalling = std::any_of(m_words.begin(), m_words.end(),
                                          [&](const FallingWord& w) { return w.text == word; });
        if (!bFalling) break;
        word = m_pool[pick(m_rng)];
    }
    return word;
}

double CGameSession::PickX(int nWidth) {
    std::uniform_int_distribution<int> pick(0, std::max(0, kPlayArea.width() - nWidth));
    double dX = pick(m_rng);
    for (int nTry = 0; nTry < kPlaceTries; ++nTry) {
        const bool bCovers = std::any_of(m_words.begin(), m_words.end(), [&](const FallingWord& w) {
            return w.dY < 2 * kWordHeight && dX < w.dX + WordWidth(w.nBytes) && w.dX < dX + nWidth;
        });
        if (!bCovers) break;
        dX = pick(m_rng);
    }
    return dX;
}

GameEvents CGameSession::Submit(const QString& typed, int64_t nNowMs) {
    GameEvents events = Advance(nNowMs);
    const QString word = typed.trimmed();
    if (word.isEmpty() || m_bPaused || IsOver()) return events;
    ++m_nTyped;
    // The matching word nearest the ground.
    auto nearest = m_words.end();
    for (auto it = m_words.begin(); it != m_words.end(); ++it) {
        if (it->text == word && (nearest == m_words.end() || it->dY > nearest->dY)) nearest = it;
    }
    if (nearest == m_words.end()) {
        events.bWrong = true;
        return events;
    }
    ++m_nRight;
    const int nLevelBefore = m_nLevel;
    const ESpecial special = nearest->special;
    ClearWord(static_cast<size_t>(nearest - m_words.begin()), events);
    SetOff(special, events);
    events.bLevelUp = m_nLevel > nLevelBefore;
    return events;
}

void CGameSession::ClearWord(size_t nIndex, GameEvents& events) {
    const FallingWord word = m_words[nIndex];
    m_words.erase(m_words.begin() + static_cast<ptrdiff_t>(nIndex));
    m_bursts.push_back({WordRect(word), word.special, false, m_nGameMs + kBurstMs});
    m_nScore += WordScore(word.nBytes, m_nLevel);
    ++m_nCleared;
    ++events.nCleared;
    m_nLevel = std::min(kTopLevel, m_nStartLevel + m_nCleared / kWordsPerLevel);
}

void CGameSession::SetOff(ESpecial special, GameEvents& events) {
    events.special = special;
    switch (special) {
        case ESpecial::Slow:
            m_nSlowUntilMs = m_nGameMs + kSlowMs;
            break;
        case ESpecial::Clear:
            while (!m_words.empty()) ClearWord(m_words.size() - 1, events);
            break;
        case ESpecial::Life:
            m_nLives = std::min(kStartLives, m_nLives + 1);
            break;
        case ESpecial::None:
            break;
    }
}

void CGameSession::DropOldBursts() {
    std::erase_if(m_bursts, [this](const GameBurst& burst) { return burst.nEndMs <= m_nGameMs; });
}

void CGameSession::Pause(int64_t nNowMs) {
    Advance(nNowMs);
    m_bPaused = true;
}

void CGameSession::Resume(int64_t nNowMs) {
    m_nLastMs = nNowMs;  // the pause is no time played
    m_bPaused = false;
}

int CGameSession::FrameMs(double dPixels) const {
    if (!m_bursts.empty()) return kShortestFrameMs;
    // An empty sky shows no change until the next word comes.
    if (m_words.empty() && !m_pool.empty())
        return static_cast<int>(std::max<int64_t>(kShortestFrameMs, m_nNextSpawnMs - m_nGameMs));
    const double dPixelsASecond = FallStep(1000) * dPixels;
    if (dPixelsASecond <= 0) return kLongestFrameMs;
    return std::clamp(static_cast<int>(1000.0 / dPixelsASecond), kShortestFrameMs, kLongestFrameMs);
}

int CGameSession::Speed() const { return PerMinute(m_nStrokes, static_cast<double>(m_nGameMs)); }

int CGameSession::Accuracy() const { return WholeAccuracy(m_nTyped, m_nTyped - m_nRight); }
