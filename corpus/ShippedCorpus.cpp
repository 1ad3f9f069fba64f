#include "corpus/ShippedCorpus.h"

#include <limits>
#include <map>

#include "corpus/DrillCorpus.h"
#include "engine/TextReader.h"
#include "keyboard/KeyLayout.h"
#include "platform/Codec.h"

namespace {

// Lines are read whole: the drill counts characters, and no field width applies.
constexpr size_t kWholeLines = std::numeric_limits<size_t>::max();

}  // namespace

const DrillCorpus& ShippedCorpus(const CKeyLayout& layout, const std::vector<std::string>& files) {
    // Kept by layout and the files read, so that a changed catalogue is read anew.
    static std::map<std::string, DrillCorpus> corpora;
    std::string key = layout.Id();
    for (const std::string& file : files) key += '|' + file;
    auto it = corpora.find(key);
    if (it == corpora.end()) {
        std::vector<QString> lines;
        for (const std::string& file : files) {
            for (const std::string& line : ReadPracticeText(file, kWholeLines).lines)
                lines.push_back(FromCp949(line));
        }
        it = corpora.emplace(key, BuildDrillCorpus(layout, lines)).first;
    }
    return it->second;
}
