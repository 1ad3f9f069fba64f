// One check step on a 55-byte line: the work every 10 ms tick does for the field.
#include <benchmark/benchmark.h>

#include "platform/Codec.h"
#include "testing/ScriptedLine.h"

namespace {

void RunTicks(benchmark::State& state, const std::string& line) {
    CScriptedLine step(line);
    // Alternate between the line less its last character and the whole line, so each
    // tick sees a change and judges a character as typing does.
    const std::string shorter = line.substr(0, line.size() - 2);
    bool whole = false;
    for (auto _ : state) {
        step.Tick(whole ? line : shorter);
        whole = !whole;
    }
}

void BM_CheckStepHangul(benchmark::State& state) {
    const std::string line =
        ToCp949(QString::fromUtf8("가는 말이 고와야 오는 말이 곱다 하늘이 무너져도 솟"));
    state.counters["bytes"] = static_cast<double>(line.size());
    RunTicks(state, line);
}

void BM_CheckStepEnglish(benchmark::State& state) {
    const std::string line = "The quick brown fox jumps over the lazy dog again now.";
    state.counters["bytes"] = static_cast<double>(line.size());
    RunTicks(state, line);
}

}  // namespace

BENCHMARK(BM_CheckStepHangul);
BENCHMARK(BM_CheckStepEnglish);
