// drill-sim: runs the adaptive drill on a simulated learner and tells how many keys it
// has introduced as the learner goes on. Prints a line every 250 keys and ends with
// "introduced N of M after K keys".
#include <QDir>
#include <cstdio>

#include "corpus/ShippedCorpus.h"
#include "keyboard/KeyLayout.h"
#include "keys/AdaptiveDrill.h"
#include "keys/DrillProgress.h"
#include "start/Config.h"
#include "tools/drillsim/SimLearner.h"

namespace {

constexpr int kReportEvery = 250;

void Report(int nKeys, const CAdaptiveDrill& drill, const DrillCorpus& corpus,
            const CKeyLayout& layout) {
    const DrillState& state = drill.State();
    const char focus = drill.Focus();
    const auto it = state.stats.find(focus);
    const int nFocusKpm = it == state.stats.end() ? 0 : KeyKpm(it->second);
    std::printf("%6d keys  introduced %2zu of %zu  passing %2d  target %d  focus %s (%c) %d\n",
                nKeys, state.introduced.size(), corpus.keyOrder.size(), drill.KeysPassing(),
                state.nTargetKpm, focus ? layout.Legend(focus).toStdString().c_str() : "-",
                focus ? focus : '-', nFocusKpm);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseSimOptions(argc, argv);
    if (!options) return 2;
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
    CAdaptiveDrill drill(corpus, state, options->nSeed);
    CKeyRun run(drill);
    CSimLearner learner(*options);
    int nKeys = 0;
    while (nKeys < options->nKeys && drill.State().introduced.size() < corpus.keyOrder.size()) {
        learner.StrikeNext(run);
        if (++nKeys % kReportEvery == 0) Report(nKeys, drill, corpus, layout);
    }
    std::printf("introduced %zu of %zu after %d keys\n", drill.State().introduced.size(),
                corpus.keyOrder.size(), nKeys);
    return 0;
}
