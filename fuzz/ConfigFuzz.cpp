// nrgs.cfg: read any bytes, save new settings into them, read again. Nothing but the two
// settings lines may change, and the catalogue must read back the same. An entry added to
// a group reads back as that group's last, and removing it gives the catalogue back.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/TextLines.h"
#include "start/Config.h"

namespace {

size_t AfterSettingsLines(std::string_view bytes) {
    const size_t nBom = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    return LineAt(bytes, LineAt(bytes, nBom).nNext).nNext;
}

bool SameGroups(const ConfigData& a, const ConfigData& b) {
    for (size_t g = 0; g < a.groups.size(); ++g) {
        const TextGroup &x = a.groups[g], &y = b.groups[g];
        if (x.lastIndex != y.lastIndex) return false;
        for (size_t i = 0; static_cast<int>(i) <= x.lastIndex; ++i) {
            if (x.titles[i] != y.titles[i] || x.files[i] != y.files[i]) return false;
            if (x.titles[i].empty() || x.files[i].empty()) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 2) return 0;
    const int bSound = pData[0] % 2;
    const int nRepeat = BoundedRepeat(pData[1] * 7 - 100);
    const std::string_view bytes(reinterpret_cast<const char*>(pData + 2), nSize - 2);

    const ConfigData before = ParseConfig(bytes);
    if (before.nRepeat < kMinRepeat || before.nRepeat > kMaxRepeat) std::abort();
    const std::string saved = WithSettings(bytes, bSound, nRepeat);
    const ConfigData after = ParseConfig(saved);
    if (after.bSound != bSound || after.nRepeat != nRepeat) std::abort();
    if (!SameGroups(before, after)) std::abort();
    if (bytes.substr(AfterSettingsLines(bytes)) !=
        std::string_view(saved).substr(AfterSettingsLines(saved))) {
        std::abort();
    }
    const int nGroup = pData[0] / 2 % 4;
    const std::optional<std::string> added = WithEntryAdded(bytes, nGroup, "t", "f.nrg");
    if (!added) return 0;
    const ConfigData withEntry = ParseConfig(*added);
    const TextGroup& group = withEntry.groups[static_cast<size_t>(nGroup)];
    if (group.lastIndex < 0 || group.files[static_cast<size_t>(group.lastIndex)] != "f.nrg") {
        std::abort();
    }
    const std::optional<std::string> removed = WithEntryRemoved(*added, nGroup, "t", "f.nrg");
    if (!removed || !SameGroups(before, ParseConfig(*removed))) std::abort();
    return 0;
}
