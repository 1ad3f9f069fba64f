// The short practice screen's work per tick: the check step and the paint it causes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>

#include "KeysToGlyph.h"
#include "app/nrgs.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/TypingField.h"
#include "short/ShortView.h"
#include "testing/Fakes.h"

namespace {

// A short practice screen on a Korean sentence, shown in a frame.
class CBenchScreen {
public:
    /// nPercent: the window's size, the screen scaled to fill it.
    explicit CBenchScreen(int nPercent = 100) {
        m_work.Write("kor.nrg", ToCp949(QString::fromUtf8("가는 말이 고와야 오는 말이 곱다.")));
        g_shortKor.lastIndex = 0;
        g_shortKor.titles[0] = "kor";
        g_shortKor.files[0] = "kor.nrg";
        g_shortEng.lastIndex = -1;
        g_bSound = 1;
        g_nRepeat = 30;
        QueueModalAnswer([](QDialog& dlg) { dlg.accept(); });
        m_pView = std::make_unique<CShortView>(&m_frame);
        m_pView->OnInitialUpdate();
        const QSize size = QSize(CScreenView::kWidth, CScreenView::kHeight) * nPercent / 100;
        m_frame.resize(size);
        m_pView->resize(size);
        m_frame.show();
        QApplication::processEvents();
    }
    CShortView& View() { return *m_pView; }

private:
    CTempWorkDir m_work;
    CSoundRecorder m_sounds;
    CFakeFrame m_frame;
    std::unique_ptr<CShortView> m_pView;
};

// Each iteration types one more wrong byte: a tick that finds the mismatch, then the
// paint that records and draws its ring. The field is emptied every 40 bytes.
void BM_ShortTickWithErrorRing(benchmark::State& state) {
    CBenchScreen screen;
    std::string typed;
    for (auto _ : state) {
        typed = typed.size() < 40 ? typed + 'x' : std::string();
        screen.View().Field().SetText(typed);
        screen.View().OnTimer(0);
        QApplication::processEvents();
    }
    state.counters["errors"] = screen.View().MarkCount();
}

// Argument: the window's size in per cent.
void BM_ShortFullRepaint(benchmark::State& state) {
    CBenchScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) screen.View().repaint();
}

// A key typed into the field (ㅎ, 하, 한... on dubeolsik: g k s) to the field repainted
// with its glyph; the field is emptied every 48 keys. Argument: the window's size in per cent.
void BM_ShortKeyToGlyph(benchmark::State& state) {
    CBenchScreen screen(static_cast<int>(state.range(0)));
    CTypingField& field = screen.View().Field();
    TypeKeysToGlyph(state, field, 48);
}

}  // namespace

BENCHMARK(BM_ShortTickWithErrorRing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShortFullRepaint)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShortKeyToGlyph)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
