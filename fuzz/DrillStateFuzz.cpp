// keydrill.txt: read any bytes as a layout's drill state, save a state into them, read
// again. The figures read stay within their bounds and take one more strike; a state
// saved reads back as itself, once; other layouts' lines are left as they were.
#include <cstdlib>
#include <limits>
#include <string>

#include "keys/DrillStore.h"

namespace {

void CheckBounds(const DrillState& state) {
    if (state.nTargetKpm < kMinTargetKpm || state.nTargetKpm > kMaxTargetKpm) std::abort();
    for (size_t i = 0; i < state.introduced.size(); ++i) {
        if (state.introduced.find(state.introduced[i]) != i) std::abort();  // each key once
    }
    for (const auto& [key, stat] : state.stats) {
        if (key <= ' ' || key > '~' || !(stat.dMs >= 0) || !(stat.dErrorRate >= 0) ||
            stat.dErrorRate > 1 || stat.nSamples < 0 ||
            stat.nSamples == std::numeric_limits<int>::max()) {
            std::abort();
        }
        KeyStat next = stat;
        next.Add(100, true);  // an overflow is caught by the sanitizer
    }
}

bool SameState(const std::optional<DrillState>& a, const std::optional<DrillState>& b) {
    if (!a || !b) return !a && !b;
    return FormatDrillState("x", *a) == FormatDrillState("x", *b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 1) return 0;
    static const std::string kLayouts[] = {"2", "3f", "39", "en"};
    const std::string& layout = kLayouts[pData[0] % 4];
    const std::string& other = kLayouts[(pData[0] + 1) % 4];
    const std::string bytes(reinterpret_cast<const char*>(pData + 1), nSize - 1);

    const std::optional<DrillState> read = ParseDrillState(bytes, layout);
    if (read) CheckBounds(*read);
    const DrillState state = read.value_or(DrillState{});
    const std::string saved = WithDrillState(bytes, layout, state);
    const std::optional<DrillState> again = ParseDrillState(saved, layout);
    if (!again) std::abort();
    CheckBounds(*again);
    // What was read is what is written: the state read back is the state saved.
    if (read && !SameState(read, again)) std::abort();
    // Saved twice, the file reads the same: nothing of the layout was left to be read twice.
    if (!SameState(again, ParseDrillState(WithDrillState(saved, layout, *again), layout)))
        std::abort();
    if (!SameState(ParseDrillState(bytes, other), ParseDrillState(saved, other))) std::abort();
    return 0;
}
