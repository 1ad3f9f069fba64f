/*
 * Holds the game screen's state machine: Choose leads to Play, Play to Pause and back or to Over,
 * and Over back to Choose. Each input method checks the phase first and answers with a GameAction
 * that says what to repaint and which sound to play. Start builds the CGameSession before it
 * enters Play, so the game exists throughout Play and Pause, and the private steps use it without
 * a null test. Typed words and frames both pass through Played, which notices the game's end and
 * has Finish keep the score. The caller passes in a current time with each step; only the score's
 * date comes from the wall clock link.
 */
#include "game/GameFlow.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

#include "game/GameLayout.h"
#include "game/GameRules.h"

namespace {

constexpr int kButtonHeight = 28;

GameAction Act(GameAction::What what) {
    GameAction action;
    action.what = what;
    return action;
}

// The loudest news of a step: the game's end, a new level, a word lost or mistyped, a word
// cleared.
const char* SoundOf(const GameEvents& events) {
    // The first match wins, so a step gives one sound at most: a word that clears and also raises
    // the level plays levelup.wav, not clear.wav.
    if (events.bOver) return "gameover.wav";
    if (events.bLevelUp) return "levelup.wav";
    if (events.nLanded > 0 || events.bWrong) return "miss.wav";
    if (events.nCleared > 0) return "clear.wav";
    return nullptr;
}

// Qt gives the main Enter key and the keypad's different codes, and both must submit.
bool IsEnter(int nQtKey) { return nQtKey == Qt::Key_Return || nQtKey == Qt::Key_Enter; }

// Centres a row of nCount buttons in the panel. QRect::center() rounds down for an even width,
// hence the + 1: kOverPanel spans 30 to 569, its centre comes out as 299 and is corrected to 300.
// Two buttons take 2 * 140 + 16 = 296, so they start at 152 and 308.
QRect PanelButton(const QRect& panel, int nTop, int nIndex, int nCount) {
    const int nWidth = 140, nGap = 16;
    const int nLeft = panel.center().x() + 1 - (nCount * nWidth + (nCount - 1) * nGap) / 2;
    return QRect(nLeft + nIndex * (nWidth + nGap), nTop, nWidth, kButtonHeight);
}

}  // namespace

CGameFlow::CGameFlow(GameLinks links) : m_links(std::move(links)) {}

// The order here gives the button indices that ButtonLabel and PressedAction interpret, so the
// three must change together. Play has no buttons, which also makes MoveSelection do nothing
// there.
std::vector<QRect> CGameFlow::Buttons() const {
    std::vector<QRect> buttons;
    switch (m_phase) {
        case EGamePhase::Choose:
            for (int i = 0; i < kGameSetCount; ++i) {
                // A button is 4 pixels lower than its row, and a point in that gap hits no button.
                buttons.emplace_back(kChooserPanel.left() + 20,
                                     kChooserFirstRow + i * kChooserRowHeight, kChooserRowWidth,
                                     kChooserRowHeight - 4);
            }
            break;
        case EGamePhase::Pause:
            buttons.push_back(PanelButton(kPausePanel, kPausePanel.top() + 52, 0, 1));
            buttons.push_back(PanelButton(kPausePanel, kPausePanel.top() + 88, 0, 1));
            break;
        case EGamePhase::Over:
            for (int i = 0; i < 2; ++i)
                buttons.push_back(PanelButton(kOverPanel, kOverPanel.bottom() - 38, i, 2));
            break;
        case EGamePhase::Play:
            break;
    }
    return buttons;
}

QString CGameFlow::ButtonLabel(int nButton) const {
    switch (m_phase) {
        case EGamePhase::Choose:
            return GameSetName(static_cast<EGameSet>(nButton));
        case EGamePhase::Pause:
            return QString::fromUtf8(nButton == 0 ? "계속하기" : "시작화면");
        case EGamePhase::Over:
            return QString::fromUtf8(nButton == 0 ? "다시 하기" : "시작화면");
        case EGamePhase::Play:
            break;
    }
    return {};
}

int CGameFlow::ButtonAt(QPoint point) const {
    const std::vector<QRect> buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].contains(point)) return static_cast<int>(i);
    }
    // Select ignores a negative index, so the result can go straight to it and the highlight stays
    // where it was.
    return -1;
}

bool CGameFlow::Select(int nButton) {
    if (nButton < 0 || nButton == m_nSelected) return false;
    m_nSelected = nButton;
    return true;
}

GameAction CGameFlow::OnKey(int nQtKey, int64_t nNowMs) {
    switch (nQtKey) {
        case Qt::Key_Escape:
            // Escape steps between Play and Pause, and leaves the game from the chooser or the end
            // panel.
            if (m_phase == EGamePhase::Play) return Pause(nNowMs);
            if (m_phase == EGamePhase::Pause) return Resume(nNowMs);
            return Act(GameAction::kLeave);
        case Qt::Key_Left:
        case Qt::Key_Right:
            // In the chooser they set the starting level; elsewhere they move as ↑ and ↓.
            if (m_phase == EGamePhase::Choose)
                return ChangeStartLevel(nQtKey == Qt::Key_Left ? -1 : 1);
            return MoveSelection(nQtKey == Qt::Key_Left ? -1 : 1);
        case Qt::Key_Up:
        case Qt::Key_Backtab:
            return MoveSelection(-1);
        case Qt::Key_Down:
        case Qt::Key_Tab:
            return MoveSelection(1);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // While a game is played these keys submit a word, which goes through OnFieldKey.
            if (m_phase == EGamePhase::Play) return {};
            return Press(m_nSelected, nNowMs);  // with its click
        default:
            return {};
    }
}

GameAction CGameFlow::MoveSelection(int nBy) {
    const int nCount = static_cast<int>(Buttons().size());
    if (nCount == 0) return {};
    // Adding nCount keeps the left side of % from going negative, so the highlight wraps both
    // ways: from 0 up with two buttons, (0 - 1 + 2) % 2 = 1.
    m_nSelected = (m_nSelected + nBy + nCount) % nCount;
    return Act(GameAction::kAll);
}

GameAction CGameFlow::ChangeStartLevel(int nBy) {
    const int nLevel = std::clamp(m_nStartLevel + nBy, 1, kHighestStartLevel);
    // At either limit the clamp gives the old level back, and nothing is repainted or sounded.
    if (nLevel == m_nStartLevel) return {};
    m_nStartLevel = nLevel;
    return Act(GameAction::kAll);
}

GameAction CGameFlow::Press(int nButton, int64_t nNowMs) {
    GameAction action = PressedAction(nButton, nNowMs);
    // The click depends on the action, so an index with no button stays silent. A set that yields
    // no words still clicks, because Start answers kAll.
    if (action.what != GameAction::kNothing) action.pSound = "click.wav";
    return action;
}

GameAction CGameFlow::PressedAction(int nButton, int64_t nNowMs) {
    switch (m_phase) {
        case EGamePhase::Choose:
            if (nButton < 0 || nButton >= kGameSetCount) return {};
            return Start(static_cast<EGameSet>(nButton), nNowMs);
        case EGamePhase::Pause:
            if (nButton == 0) return Resume(nNowMs);
            return nButton == 1 ? Act(GameAction::kLeave) : GameAction();
        case EGamePhase::Over:
            if (nButton == 0) {
                SetPhase(EGamePhase::Choose);
                // Must follow SetPhase, which puts the highlight on 0; this moves it to the set
                // just played, ready for another game.
                m_nSelected = static_cast<int>(m_set);
                return Act(GameAction::kAll);
            }
            return nButton == 1 ? Act(GameAction::kLeave) : GameAction();
        case EGamePhase::Play:
            break;
    }
    return {};
}

GameAction CGameFlow::Start(EGameSet set, int64_t nNowMs) {
    std::vector<QString> words = m_links.words(set);
    // Returns before any member changes, so the set, the former game and its best scores stay as
    // they were.
    if (words.empty()) return Act(GameAction::kAll);  // the learner was told; the chooser stays
    m_set = set;
    m_pGame =
        std::make_unique<CGameSession>(std::move(words), m_links.seed(), nNowMs, m_nStartLevel);
    // Text left from the last game would otherwise mark the beginnings of the new game's words as
    // typed.
    m_strTyped.clear();
    m_best.clear();
    m_nBestRow = -1;
    return SetPhase(EGamePhase::Play);
}

GameAction CGameFlow::SetPhase(EGamePhase phase) {
    m_phase = phase;
    // Phases differ in their number of buttons, so an index carried over could point past the last
    // one.
    m_nSelected = 0;
    return Act(GameAction::kAll);
}

GameAction CGameFlow::Pause(int64_t nNowMs) {
    // Needs a game in play: OnKey and Hide both check for Play before they call this.
    m_pGame->Pause(nNowMs);
    return SetPhase(EGamePhase::Pause);
}

GameAction CGameFlow::Resume(int64_t nNowMs) {
    m_pGame->Resume(nNowMs);
    return SetPhase(EGamePhase::Play);
}

GameAction CGameFlow::Hide(int64_t nNowMs) {
    // Being hidden while already paused changes nothing, so the game is not paused twice.
    if (m_phase != EGamePhase::Play) return {};
    return Pause(nNowMs);
}

std::optional<GameAction> CGameFlow::OnFieldKey(const FieldKey& key, int64_t nNowMs) {
    // Space with a modifier stays with the field, while Enter submits whatever modifiers are held.
    const bool bSpace = key.nQtKey == Qt::Key_Space && !key.bModifiers;
    if (!IsEnter(key.nQtKey) && !bSpace) return std::nullopt;
    // The change has not been seen by a Frame yet, so its stroke is counted here, before the word
    // is submitted.
    if (m_pGame && key.bChanged) m_pGame->OnStroke();
    return Submit(key.text, nNowMs);
}

GameAction CGameFlow::Submit(const QString& typed, int64_t nNowMs) {
    if (m_phase != EGamePhase::Play) return {};
    return Played(m_pGame->Submit(typed, nNowMs), true);
}

GameAction CGameFlow::Frame(int64_t nNowMs, bool bFieldChanged) {
    if (m_phase != EGamePhase::Play) return {};
    // The stroke goes in before the game advances, since that step may end the game and Finish
    // then reads its figures.
    if (bFieldChanged) m_pGame->OnStroke();
    return Played(m_pGame->Advance(nNowMs), false);
}

GameAction CGameFlow::Played(const GameEvents& events, bool bTyped) {
    GameAction action{GameAction::kFrame, events, bTyped, SoundOf(events)};
    if (m_pGame->IsOver()) {  // the step to now landed the last word
        // Runs once a game, because Finish leaves Play and both callers return early in any other
        // phase. The events and sound gathered above stay in the action; only the repaint widens
        // to the whole screen.
        Finish();
        action.what = GameAction::kAll;
    }
    return action;
}

void CGameFlow::Finish() {
    GameScore score;
    score.set = QString::fromLatin1(GameSetKey(m_set));
    score.nScore = m_pGame->Score();
    score.nLevel = m_pGame->Level();
    score.nWords = m_pGame->Cleared();
    score.nSpeed = m_pGame->Speed();
    score.nAccuracy = m_pGame->Accuracy();
    score.nAtMs = m_links.wallMs();
    m_best = m_links.keepScore(score);
    // A game with no word cleared is kept as played, but is no best score.
    std::erase_if(m_best, [](const GameScore& best) { return best.nWords == 0; });
    // The row is looked up after the erase, as removing an entry shifts the ones below it. The
    // score carries no id, so time, score and set together identify it; if it is not in the list,
    // the row stays -1.
    m_nBestRow = -1;
    for (size_t i = 0; i < m_best.size(); ++i) {
        const GameScore& best = m_best[i];
        if (best.nAtMs == score.nAtMs && best.nScore == score.nScore && best.set == score.set)
            m_nBestRow = static_cast<int>(i);
    }
    SetPhase(EGamePhase::Over);
}

int TypedPart(const QString& word, const QString& typed) {
    if (typed.isEmpty()) return 0;
    if (word.startsWith(typed)) return static_cast<int>(typed.size());
    // For the word 나무, typing 나ㅁ fails the first test, but the settled 나 matches and gives 1. A
    // lone 남 leaves nothing settled and gives 0. The result never exceeds the word's length, which
    // DrawWordBox relies on when it splits the word.
    const QString settled = typed.first(typed.size() - 1);
    return !settled.isEmpty() && word.startsWith(settled) ? static_cast<int>(settled.size()) : 0;
}
