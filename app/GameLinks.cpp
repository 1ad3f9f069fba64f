#include "app/GameLinks.h"

#include <optional>

#include "app/KeyLinks.h"
#include "corpus/DrillCorpus.h"
#include "engine/TextChoice.h"
#include "keyboard/KeyLayout.h"
#include "keys/DrillStore.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/HangulComposer.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "records/db/GameScores.h"
#include "short/SchooseDlg.h"
#include "start/Catalogue.h"

namespace {

// Lines of a text of the learner's own are read up to this wide: words are what count.
constexpr size_t kOwnLineBytes = 4096;

CKeyLayout LayoutFor(bool bKorean) {
    return bKorean ? CKeyLayout::Hangul(HangulLayout()) : CKeyLayout::English();
}

// The keys the drill has introduced on the layout; a learner who has not opened it yet
// has the keys it starts with, so that the game can be played from the first day.
std::string IntroducedKeys(IDrillStore& store, const CKeyLayout& layout,
                           const DrillCorpus& corpus) {
    if (const auto state = store.Load(layout.Id()); state && !state->introduced.empty())
        return state->introduced;
    return corpus.keyOrder.substr(0, kStartKeys);
}

// Nothing when the learner chose no text.
std::optional<std::vector<QString>> OwnTextWords() {
    // The short texts' chooser, with its 글 추가: a text added here is there to practise too.
    ICatalogue& catalogue = ProgramCatalogue();
    const TextSource source{catalogue.Group(0),
                            catalogue.Group(1),
                            catalogue.Header(0),
                            catalogue.Header(1),
                            kOwnLineBytes,
                            0,
                            false,
                            &catalogue};
    const auto chosen = ::ChooseText<CSchooseDlg>(source);
    if (!chosen) return std::nullopt;
    // The chooser has set the field's mode for the text.
    const CKeyLayout layout = LayoutFor(CurrentInputMode() == InputMode::Hangul);
    std::vector<QString> lines;
    for (const std::string& line : chosen->lines) lines.push_back(FromCp949(line));
    return GameWords(BuildDrillCorpus(layout, lines), EGameSet::OwnText, {});
}

// The set's words; none when there are none (the learner is told why) or no text was chosen.
std::vector<QString> WordsForGame(IDrillStore& store, EGameSet set) {
    std::vector<QString> words;
    if (set == EGameSet::OwnText) {
        auto own = OwnTextWords();
        if (!own) return {};
        words = std::move(*own);
    } else {
        const bool bKorean = IsKoreanSet(set);
        const CKeyLayout layout = LayoutFor(bKorean);
        const DrillCorpus& corpus = CatalogueCorpus(layout);
        words = GameWords(corpus, set, IntroducedKeys(store, layout, corpus));
        SetInputMode(bKorean ? InputMode::Hangul : InputMode::Alpha);
    }
    if (words.empty()) {
        ShowMessageBox(QString::fromUtf8("%1에는 칠 수 있는 낱말이 없습니다. 다른 모음을 고르세요.")
                           .arg(GameSetName(set)));
    }
    return words;
}

}  // namespace

GameLinks ProgramGameLinks(CRecorder* pRecorder, IDrillStore& store) {
    GameLinks links;
    links.words = [&store](EGameSet set) { return WordsForGame(store, set); };
    links.keepScore = [pRecorder](const GameScore& score) {
        return KeepGameScore(pRecorder, score, kBestShown);
    };
    links.seed = NextSeed;
    links.wallMs = [] { return CurrentClock().WallMs(); };
    return links;
}
