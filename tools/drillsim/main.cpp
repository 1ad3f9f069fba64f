// drill-sim: runs the adaptive drill on a simulated learner and tells how many keys it
// has introduced as the learner goes on. Prints a line every 250 keys and ends with the
// longest stretch of keys without a new key, the final target, and "introduced N of M
// after K keys".
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "corpus/ShippedCorpus.h"
#include "keyboard/KeyLayout.h"
#include "keys/AdaptiveDrill.h"
#include "keys/DrillProgress.h"
#include "keys/DrillStore.h"
#include "start/Config.h"
#include "tools/drillsim/SimLearner.h"

namespace {

constexpr int kReportEvery = 250;

std::string LegendOf(const CKeyLayout& layout, char key) {
    return key ? layout.Legend(key).toStdString() : std::string("-");
}

void Report(int nKeys, const CAdaptiveDrill& drill, const DrillCorpus& corpus,
            const CKeyLayout& layout) {
    const DrillState& state = drill.State();
    const char focus = drill.Focus();
    const auto it = state.stats.find(focus);
    const int nFocusKpm = it == state.stats.end() ? 0 : KeyKpm(it->second);
    std::printf("%6d keys  introduced %2zu of %zu  passing %2d  target %d  focus %s (%c) %d\n",
                nKeys, state.introduced.size(), corpus.keyOrder.size(), drill.KeysPassing(),
                state.nTargetKpm, LegendOf(layout, focus).c_str(), focus ? focus : '-', nFocusKpm);
}

// A line as the learner sees it: its words as written, or its keys.
void ShowLine(const std::string& line, const CAdaptiveDrill& drill, const CKeyLayout& layout) {
    std::string shown;
    for (const auto& word : drill.LineWords()) shown += word.text.toStdString() + ' ';
    const char focus = drill.Focus();
    const auto it = drill.State().stats.find(focus);
    const int nKpm = it == drill.State().stats.end() ? 0 : KeyKpm(it->second);
    std::printf("  lesson %d  focus %s %d/%d%s  new %s  target %d | %s\n", drill.State().nLessons,
                LegendOf(layout, focus).c_str(), nKpm, int(drill.KeyTargetKpm(focus)),
                drill.IsWeak(focus) ? " weak" : "", LegendOf(layout, drill.NewKey()).c_str(),
                drill.State().nTargetKpm, shown.empty() ? line.c_str() : shown.c_str());
}

// The drill and its run as the program makes them each time the learner opens the drill:
// from the state as the drill's file kept it.
struct Sitting {
    std::unique_ptr<CAdaptiveDrill> pDrill;
    std::unique_ptr<CKeyRun> pRun;
};

Sitting Sit(const DrillCorpus& corpus, const DrillState& state, uint32_t nSeed) {
    const DrillState kept = ParseDrillState(FormatDrillState("sim", state), "sim").value();
    Sitting sitting;
    sitting.pDrill = std::make_unique<CAdaptiveDrill>(corpus, kept, nSeed);
    sitting.pRun = std::make_unique<CKeyRun>(*sitting.pDrill);
    return sitting;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseSimOptions(argc, argv);
    if (!options) return 2;
    // The state's file is named from where the simulator was started.
    const std::string savePath =
        options->savePath.empty()
            ? std::string()
            : QFileInfo(QString::fromStdString(options->savePath)).absoluteFilePath().toStdString();
    // The drill reads the texts the default catalogue lists, from the working folder.
    if (!QDir::setCurrent(QString::fromStdString(options->dataDir.empty() ? NRGS_SHIPPED_DATA
                                                                          : options->dataDir))) {
        std::fprintf(stderr, "drill-sim: no folder %s\n", options->dataDir.c_str());
        return 2;
    }
    ApplyConfig(ParseConfig(kDefaultConfig));
    const CKeyLayout layout = CKeyLayout::Of(options->layout);
    const DrillCorpus& corpus = ShippedCorpus(layout, CatalogueFiles(layout.IsHangul()));
    DrillState state;
    if (options->nTargetKpm > 0) {
        state.nTargetKpm = options->nTargetKpm;
        state.bPlaced = true;
    }
    uint32_t nSeed = options->nSeed;
    Sitting sitting = Sit(corpus, state, nSeed);
    CSimLearner learner(*options);
    int nKeys = 0, nLastNew = 0, nLongest = 0;
    size_t nIntroduced = sitting.pDrill->State().introduced.size();
    std::string line;
    while (nKeys < options->nKeys && nIntroduced < corpus.keyOrder.size()) {
        if (learner.DayOver()) {
            sitting = Sit(corpus, sitting.pDrill->State(), ++nSeed);
            learner.StartDay();
        }
        const CAdaptiveDrill& drill = *sitting.pDrill;
        if (options->bShowLessons && sitting.pRun->Line() != line && sitting.pRun->Pos() == 0)
            ShowLine(line = sitting.pRun->Line(), drill, layout);
        learner.StrikeNext(*sitting.pRun);
        if (++nKeys % kReportEvery == 0) Report(nKeys, drill, corpus, layout);
        if (drill.State().introduced.size() != nIntroduced) {
            nIntroduced = drill.State().introduced.size();
            nLongest = std::max(nLongest, nKeys - nLastNew);
            nLastNew = nKeys;
        }
    }
    nLongest = std::max(nLongest, nKeys - nLastNew);
    std::printf("longest stretch without a new key %d keys\n", nLongest);
    std::printf("final target %d keys a minute\n", sitting.pDrill->State().nTargetKpm);
    std::printf("introduced %zu of %zu after %d keys\n", nIntroduced, corpus.keyOrder.size(),
                nKeys);
    std::string reason;
    if (!savePath.empty() &&
        !CDrillFile(savePath).Save(layout.Id(), sitting.pDrill->State(), &reason)) {
        std::fprintf(stderr, "drill-sim: %s\n", reason.c_str());
        return 1;
    }
    return 0;
}
