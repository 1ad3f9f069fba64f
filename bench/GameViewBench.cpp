// The game screen's work per frame: the words moved on and the parts they left and took
// repainted, at a level with many words falling; a whole repaint for comparison; a key to its
// glyph in the game's field; and an hour of play, for the memory it keeps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include "KeysToGlyph.h"
#include "game/GameView.h"
#include "platform/TypingField.h"
#include "testing/Fakes.h"

namespace {

// A game of English words on screen at nPercent, played on the test clock up to level 4.
class CBenchGame {
public:
    explicit CBenchGame(int nPercent) {
        CScreenView::SetManualTimersForTesting(true);
        GameLinks links;
        links.words = [](EGameSet) {
            return GameSetWords{{"river", "stone", "cloud", "light", "quiet", "apple", "green",
                                 "house", "music", "table", "water", "bread"},
                                {}};
        };
        links.keepScore = [](const GameScore& score) { return std::vector<GameScore>{score}; };
        links.seed = [] { return 5u; };
        links.wallMs = [] { return int64_t{0}; };
        m_pView = std::make_unique<CGameView>(&m_frame, std::move(links), m_sounds.On());
        const QSize size = QSize(CScreenView::kWidth, CScreenView::kHeight) * nPercent / 100;
        m_frame.resize(size);
        m_pView->resize(size);
        m_frame.show();
        m_pView->OnLButtonDown(
            m_pView->Flow().Buttons()[static_cast<int>(EGameSet::EnglishShort)].center());
        while (m_pView->Flow().Game()->Level() < 4) {
            Frame();
            const auto& words = m_pView->Flow().Game()->Words();
            if (words.empty()) continue;
            m_pView->Field().SetText(words.front().text.toStdString());
            m_pView->FieldKey(Qt::Key_Return);
        }
        // On to a moment with many words falling.
        while (m_pView->Flow().Game()->Words().size() < 5) Frame();
        QApplication::processEvents();
    }
    ~CBenchGame() { CScreenView::SetManualTimersForTesting(false); }

    void Frame() {
        m_clock.Advance(CGameView::kFrameMs);
        m_pView->OnTimer(CGameView::kFrameTimer);
    }
    /// Types the lowest word once it is near the ground, so that the game never ends.
    void KeepAlive() {
        const auto& words = m_pView->Flow().Game()->Words();
        if (words.empty() || words.front().dY < 200) return;
        m_pView->Field().SetText(words.front().text.toStdString());
        m_pView->FieldKey(Qt::Key_Return);
    }
    CGameView& View() { return *m_pView; }

private:
    CTestClock m_clock;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
    std::unique_ptr<CGameView> m_pView;
};

// Argument: the window's size in per cent.
void BM_GameFrame(benchmark::State& state) {
    CBenchGame game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.KeepAlive();
        game.Frame();
        QApplication::processEvents();  // the parts the frame asked for, painted
    }
    state.counters["words"] = double(game.View().Flow().Game()->Words().size());
    state.counters["over"] = game.View().Flow().Game()->IsOver();
}

void BM_GameFullRepaint(benchmark::State& state) {
    CBenchGame game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.View().update();
        game.View().repaint();
    }
}

void BM_GameKeyToGlyph(benchmark::State& state) {
    CBenchGame game(static_cast<int>(state.range(0)));
    TypeKeysToGlyph(state, game.View().Field(), 48);
}

// The program's resident memory in KiB, as the kernel counts it.
double ResidentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// An hour of play on the test clock, every frame painted, a new game whenever one ends: the
// resident memory after the first minute and after the hour.
void BM_GameHourSoak(benchmark::State& state) {
    constexpr int kFramesAMinute = 60'000 / CGameView::kFrameMs;
    for (auto _ : state) {
        auto pGame = std::make_unique<CBenchGame>(100);
        double dFirstMinuteKib = 0;
        int nGames = 1;
        for (int nFrame = 1; nFrame <= 60 * kFramesAMinute; ++nFrame) {
            if (pGame->View().Flow().Game()->IsOver()) {
                pGame.reset();
                pGame = std::make_unique<CBenchGame>(100);
                ++nGames;
            }
            pGame->KeepAlive();
            pGame->Frame();
            QApplication::processEvents();
            if (nFrame == kFramesAMinute) dFirstMinuteKib = ResidentKib();
        }
        state.counters["rss_after_a_minute_MiB"] = dFirstMinuteKib / 1024;
        state.counters["rss_after_an_hour_MiB"] = ResidentKib() / 1024;
        state.counters["games"] = nGames;
    }
}

}  // namespace

BENCHMARK(BM_GameFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFullRepaint)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameKeyToGlyph)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameHourSoak)->Unit(benchmark::kSecond)->Iterations(1);
