#include "corpus/ShippedCorpus.h"

#include <limits>
#include <map>

#include "app/nrgs.h"
#include "corpus/DrillCorpus.h"
#include "engine/TextReader.h"
#include "keyboard/KeyLayout.h"
#include "platform/Codec.h"

namespace {

// Lines are read whole: the drill counts characters, and no field width applies.
constexpr size_t kWholeLines = std::numeric_limits<size_t>::max();

std::vector<const TextGroup*> GroupsOf(const CKeyLayout& layout) {
    if (layout.IsHangul()) return {&g_shortKor, &g_longKor};
    return {&g_shortEng, &g_longEng};
}

}  // namespace

const DrillCorpus& ShippedCorpus(const CKeyLayout& layout) {
    // Kept by layout and the files read, so that a changed catalogue is read anew.
    static std::map<std::string, DrillCorpus> corpora;
    std::string key = layout.Id();
    for (const TextGroup* pGroup : GroupsOf(layout)) {
        for (int i = 0; i <= pGroup->lastIndex; ++i) key += '|' + pGroup->files[size_t(i)];
    }
    auto it = corpora.find(key);
    if (it == corpora.end()) {
        std::vector<QString> lines;
        for (const TextGroup* pGroup : GroupsOf(layout)) {
            for (int i = 0; i <= pGroup->lastIndex; ++i) {
                for (const std::string& line :
                     ReadPracticeText(pGroup->files[size_t(i)], kWholeLines).lines) {
                    lines.push_back(FromCp949(line));
                }
            }
        }
        it = corpora.emplace(key, BuildDrillCorpus(layout, lines)).first;
    }
    return it->second;
}
