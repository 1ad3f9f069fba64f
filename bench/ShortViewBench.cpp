// The short practice screen's work per tick: the check step and the paint it causes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>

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
    CBenchScreen() {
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

void BM_ShortFullRepaint(benchmark::State& state) {
    CBenchScreen screen;
    for (auto _ : state) screen.View().repaint();
}

}  // namespace

BENCHMARK(BM_ShortTickWithErrorRing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShortFullRepaint)->Unit(benchmark::kMicrosecond);
