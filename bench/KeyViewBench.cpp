// Key-position practice: a key press to the repainted keyboard and drill line, the next
// adaptive drill line, and the corpus built from the shipped texts on first use.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "app/KeyLinks.h"
#include "class/ClassLink.h"
#include "engine/TextReader.h"
#include "keyboard/KeyLayout.h"
#include "keyboard/KeyPlace.h"
#include "keys/AdaptiveDrill.h"
#include "keys/KeyRecords.h"
#include "keys/KeyView.h"
#include "platform/Codec.h"
#include "platform/InputMode.h"
#include "platform/UsKeyboard.h"
#include "records/db/Recorder.h"
#include "testing/Fakes.h"

namespace {

unsigned XKeyCodeOf(char c) {
    for (unsigned nCode = 9; nCode < 100; ++nCode) {
        if (UsQwertyChar(nCode, 0, NeedsShift(c)) == c) return nCode;
    }
    return 0;
}

// Every line of the shipped Korean texts.
std::vector<QString> KoreanLines() {
    std::vector<QString> lines;
    const QDir data(QStringLiteral(NRGS_SOURCE_DIR "/data"));
    for (const QString& name : data.entryList({QStringLiteral("*.nrg")})) {
        for (const std::string& line :
             ReadPracticeText(data.filePath(name).toStdString(), std::numeric_limits<size_t>::max())
                 .lines) {
            const QString text = FromCp949(line);
            const auto isSyllable = [](QChar c) {
                return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
            };
            if (std::any_of(text.begin(), text.end(), isSyllable)) lines.push_back(text);
        }
    }
    return lines;
}

// The class the computer is in for argument 2: the server NRGS_BENCH_CLASS_SERVER names (a
// libpq connection string: the test server, or a socket that never answers), else a port
// that refuses.
ClassConfig BenchClass() {
    ClassConfig config{QStringLiteral("bench"), {}};
    const QString server = qEnvironmentVariable("NRGS_BENCH_CLASS_SERVER",
                                                QStringLiteral("host=127.0.0.1 port=9 user=pc"));
    ParseConnInfo(server, config.server, nullptr);
    return config;
}

// Each iteration presses the key expected (a wrong one every eighth time) as the X server
// sends it, then lets the screen repaint what changed. Argument 1: with the records kept,
// the struck keys summed and written every few seconds as in the program; 2: the same in a
// class, every write of keys also put in the outbox and a sender trying the server.
void BM_KeyPressToScreen(benchmark::State& state) {
    CTempWorkDir work;
    CTestClock clock;
    CSoundRecorder sounds;
    CFakeFrame frame;
    const QString records = work.Path() + QStringLiteral("/records.db");
    auto pClass = std::make_shared<CClassLink>(records, QStringLiteral("bench"));
    if (state.range(0) == 2) pClass->Use(BenchClass());
    CRecorder recorder(records, nullptr, pClass);
    if (state.range(0)) recorder.Database();  // opened as by an earlier visit, not in a press
    CDrillFile store;
    SetInputMode(InputMode::Hangul);
    CKeyView view(&frame, ProgramKeyLinks(state.range(0) ? &recorder : nullptr, store),
                  sounds.On());
    frame.show();
    view.show();
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        const char expected = view.Run().Expected();
        const char key = ++n % 8 == 0 ? (expected == 'a' ? 's' : 'a') : expected;
        const Qt::KeyboardModifiers mods = NeedsShift(key) ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, mods, XKeyCodeOf(key), 0, 0, QString());
        QApplication::sendEvent(&view, &event);
        clock.Advance(200);
        QApplication::processEvents();
        if (view.IsFinished()) view.ChooseStage(Stage::HomeRow);
    }
}

// Handing one struck key to the records: what a key press adds when they are kept.
void BM_QueueKeyStroke(benchmark::State& state) {
    CTempWorkDir work;
    CRecorder recorder(work.Path() + QStringLiteral("/records.db"), nullptr);
    CKeyRecords sink("2", recorder);
    const std::string keys = "asdfjkl;gh";
    size_t n = 0;
    for (auto _ : state) {
        const char key = keys[n++ % keys.size()];
        sink.OnKeyStroke(KeyStroke{key, key, 200});
    }
}

void BM_KeyScreenFullRepaint(benchmark::State& state) {
    CTempWorkDir work;
    CSoundRecorder sounds;
    CDrillFile store;
    CFakeFrame frame;
    CKeyView view(&frame, ProgramKeyLinks(nullptr, store), sounds.On());
    frame.show();
    view.show();
    QApplication::processEvents();
    for (auto _ : state) view.repaint();
}

void BM_BuildKoreanCorpus(benchmark::State& state) {
    const std::vector<QString> lines = KoreanLines();
    const CKeyLayout layout = CKeyLayout::Hangul("2");
    for (auto _ : state) benchmark::DoNotOptimize(BuildDrillCorpus(layout, lines));
    state.counters["lines"] = double(lines.size());
}

// The next line with every key of the corpus introduced: the widest adaptive choice.
void BM_NextAdaptiveLine(benchmark::State& state) {
    const DrillCorpus corpus = BuildDrillCorpus(CKeyLayout::Hangul("2"), KoreanLines());
    DrillState start;
    start.introduced = state.range(0) ? corpus.keyOrder : std::string();
    for (const char key : start.introduced) start.stats[key] = {250.0 + key, 0.01, 20, 0, true};
    CAdaptiveDrill drill(corpus, start, 5);
    for (auto _ : state) benchmark::DoNotOptimize(drill.NextLine());
    state.counters["keys"] = double(drill.State().introduced.size());
    state.counters["words"] = double(corpus.words.size());
}

// A new lesson: the learner's reach fitted, the target revised, a key introduced, the focus
// chosen and the lesson's items gathered, with the start keys only (filled up with
// syllables), every key of the corpus, or every key with every fifth one stepped aside (its
// words gathered for the mix too).
void BM_NewAdaptiveLesson(benchmark::State& state) {
    const DrillCorpus corpus = BuildDrillCorpus(CKeyLayout::Hangul("2"), KoreanLines());
    DrillState start;
    start.bPlaced = true;
    start.introduced = corpus.keyOrder.substr(0, state.range(0) ? corpus.keyOrder.size() : 7);
    for (const char key : start.introduced) start.stats[key] = {250.0 + key, 0.01, 20, 0, true};
    for (size_t i = 4; state.range(0) == 2 && i < start.introduced.size(); i += 5)
        start.stats[start.introduced[i]].bWeak = true;
    for (auto _ : state) {
        CAdaptiveDrill drill(corpus, start, 5);
        benchmark::DoNotOptimize(drill.NextLine());
    }
}

}  // namespace

BENCHMARK(BM_NewAdaptiveLesson)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyPressToScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueKeyStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyScreenFullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildKoreanCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextAdaptiveLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
