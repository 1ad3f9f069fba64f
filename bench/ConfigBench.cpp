// Saving changed settings into "nrgs.cfg": its two settings lines rewritten, every other byte
// written back as read, atomically (a new file synced to disk, renamed over the old one).
#include <benchmark/benchmark.h>

#include <string>

#include "app/nrgs.h"
#include "start/Config.h"
#include "start/ConfigText.h"
#include "testing/Fakes.h"

namespace {

// A catalogue file grown by a learner to ten megabytes: its last group holds thousands of
// entries.
std::string TenMegabyteCatalogue() {
    std::string bytes(kDefaultConfig);
    for (int i = 0; bytes.size() < 10'000'000; ++i)
        bytes += "title " + std::to_string(i) + "\r\nfile" + std::to_string(i) + ".nrg\r\n";
    return bytes;
}

// Each save follows a changed sound setting, so each writes and syncs the whole file.
void BM_SaveSettingsInATenMegabyteCatalogue(benchmark::State& state) {
    CTempWorkDir work;
    work.Write(kConfigFileName, TenMegabyteCatalogue());
    LoadConfig();
    for (auto _ : state) {
        g_bSound = g_bSound ? 0 : 1;
        benchmark::DoNotOptimize(SaveConfig());
    }
}

}  // namespace

BENCHMARK(BM_SaveSettingsInATenMegabyteCatalogue)->Unit(benchmark::kMillisecond)->Iterations(5);
