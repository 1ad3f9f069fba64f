/*
 * Builds a layout's drill corpus from the Korean or English practice texts when it is first asked
 * for, and keeps it for later calls.
 */
#include "keys/ShippedCorpus.h"

#include <map>

#include "app/nrgs.h"
#include "engine/TextReader.h"
#include "keys/DrillCorpus.h"
#include "keys/KeyLayout.h"
#include "platform/Codec.h"

namespace {

void AddLines(const TextGroup& group, std::vector<QString>& lines) {
    // lastIndex is itself a valid index: 2 means three files.
    for (int i = 0; i <= group.lastIndex; ++i) {
        for (const std::string& line : ReadPracticeText(group.files[size_t(i)]).lines)
            lines.push_back(FromCp949(line));
    }
}

}  // namespace

const DrillCorpus& ShippedCorpus(const CKeyLayout& layout) {
    // A std::map never moves its entries, so references returned earlier stay valid when another
    // layout is added.
    static std::map<std::string, DrillCorpus> corpora;
    auto it = corpora.find(layout.Id());
    if (it == corpora.end()) {
        std::vector<QString> lines;
        AddLines(layout.IsHangul() ? g_shortKor : g_shortEng, lines);
        AddLines(layout.IsHangul() ? g_longKor : g_longEng, lines);
        it = corpora.emplace(layout.Id(), BuildDrillCorpus(layout, lines)).first;
    }
    return it->second;
}
