// Word practice: choosing the next word of the learner's weak words over a year of records
// (100,000 words), opening the screen up to its first paint, and a key to its glyph.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QTemporaryDir>

#include "KeysToGlyph.h"
#include "app/WordLinks.h"
#include "keys/DrillStore.h"
#include "platform/Sound.h"
#include "platform/TypingField.h"
#include "records/db/Recorder.h"
#include "records/db/RecordsDb.h"
#include "testing/Fakes.h"
#include "words/WeakWords.h"
#include "words/WordDeck.h"
#include "words/WordView.h"

namespace {

constexpr int kYearOfWords = 100'000;
constexpr int kDistinctWords = 3'000;

// A year of word practice: 100,000 words over 365 days, 3,000 distinct words, some missed.
void FillWords(const QString& path) {
    CRecordsDb db(path);
    const int64_t nNow = QDateTime::currentMSecsSinceEpoch();
    const int64_t nStep = int64_t{365} * 86'400'000 / kYearOfWords;
    WordWrites writes;
    for (int n = 0; n < kYearOfWords; ++n) {
        const int nWord = (n * 7919) % kDistinctWords;
        const int nTicks = 60 + nWord % 90;
        writes.words.push_back({nNow - nStep * (kYearOfWords - n), "ko",
                                QStringLiteral("낱말%1").arg(nWord), 6, nTicks, 6 * 6000 / nTicks,
                                2, n % 17 == 0 ? 1 : 0});
        if (writes.words.size() == 5000) {
            db.Append({}, {}, writes);
            writes.words.clear();
        }
    }
}

// Filled once for every benchmark that reads it: the benchmark library calls a benchmark's
// function again for each round of its calibration, and filling takes seconds.
struct CYearOfWords {
    CYearOfWords() {
        FillWords(Path());
        recorder = std::make_unique<CRecorder>(Path(), nullptr);
    }
    QString Path() const { return dir.filePath(QStringLiteral("records.db")); }
    WordSessionLinks Links() { return ProgramWordLinks(recorder.get(), store); }

    static CYearOfWords& Once() {
        static CYearOfWords year;
        return year;
    }

    QTemporaryDir dir;
    std::unique_ptr<CRecorder> recorder;
    CDrillFile store{dir.filePath(QStringLiteral("keydrill.txt")).toStdString()};
};

const CSounds kQuiet([] { return false; });

// Reading the weak words from the records and drawing a deck from them: what choosing the
// set costs, once.
void BM_WordWeakSetFromAYear(benchmark::State& state) {
    const WordSessionLinks links = CYearOfWords::Once().Links();
    size_t nWords = 0;
    for (auto _ : state) {
        CWordDeck deck(links.words({EWordSource::WeakWords, true}));
        nWords = deck.Size();
        benchmark::DoNotOptimize(deck.Next(QString()));
    }
    state.counters["weak words"] = static_cast<double>(nWords);
}

// The next word of the weak-words set, as each finished word asks for it.
void BM_WordNextWeakWord(benchmark::State& state) {
    CWordDeck deck(CYearOfWords::Once().Links().words({EWordSource::WeakWords, true}));
    QString word;
    for (auto _ : state) {
        word = deck.Next(word);
        benchmark::DoNotOptimize(word);
    }
}

// The screen, made and initialised, up to its first full paint (the set chooser).
void BM_WordOpenScreen(benchmark::State& state) {
    CTempWorkDir work;
    CDrillFile store;
    CFakeFrame frame;
    frame.show();
    for (auto _ : state) {
        CWordView view(&frame, ProgramWordLinks(nullptr, store), kDefaultRunWords,
                       {EWordSource::Frequent, true}, kQuiet);
        view.OnInitialUpdate();
        QPixmap shot = view.grab();
        benchmark::DoNotOptimize(shot);
    }
}

// A key typed into the word screen's field to the field repainted with its glyph.
void BM_WordKeyToGlyph(benchmark::State& state) {
    CTempWorkDir work;
    CSoundRecorder sounds;
    CFakeFrame frame;
    WordSessionLinks links;
    links.words = [](const WordSetChoice&) { return Unweighted({"한글", "나라"}); };
    CWordView view(&frame, links, kDefaultRunWords, {EWordSource::Frequent, true}, sounds.On());
    view.OnInitialUpdate();
    const int nPercent = static_cast<int>(state.range(0));
    const QSize size = QSize(CScreenView::kWidth, CScreenView::kHeight) * nPercent / 100;
    frame.resize(size);
    view.resize(size);
    frame.show();
    view.PressKey(WordKey::kEnter);
    QApplication::processEvents();
    CTypingField& field = view.Field();
    TypeKeysToGlyph(state, field, 24);
}

}  // namespace

BENCHMARK(BM_WordWeakSetFromAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordNextWeakWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordOpenScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordKeyToGlyph)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
