#include "app/GameLinks.h"

#include <optional>

#include "app/KeyLinks.h"
#include "corpus/DrillCorpus.h"
#include "corpus/SetFallback.h"
#include "corpus/WordSets.h"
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

// A set of the shipped texts, filled up or replaced by frequent words as word practice does.
GameSetWords ShippedSetWords(IDrillStore& store, EGameSet set) {
    const bool bKorean = IsKoreanSet(set);
    const CKeyLayout layout = LayoutFor(bKorean);
    const DrillCorpus& corpus = CatalogueCorpus(layout);
    const bool bKnown = set == EGameSet::KoreanKnown || set == EGameSet::EnglishKnown;
    const std::string introduced = bKnown ? IntroducedKeys(store, layout) : std::string();
    GameSetWords chosen{GameWords(corpus, set, introduced), {}};
    if (!bKnown) return chosen;
    const SetFallback fallback = FallbackOf(WordSetName(EWordSet::KnownKeys), chosen.words.size(),
                                            OnlyKeysBasis(layout, introduced));
    chosen.notice = fallback.notice;
    const EGameSet frequent = bKorean ? EGameSet::KoreanFrequent : EGameSet::EnglishFrequent;
    if (fallback.kind == EFallback::Replace) {
        chosen.words = GameWords(corpus, frequent, {});
    } else if (fallback.kind == EFallback::Fill) {
        chosen.words =
            FilledUp(std::move(chosen.words), GameWords(corpus, frequent, {}), kMinSetWords);
    }
    return chosen;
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
GameSetWords WordsForGame(IDrillStore& store, EGameSet set) {
    GameSetWords chosen;
    if (set == EGameSet::OwnText) {
        auto own = OwnTextWords();
        if (!own) return {};
        chosen.words = std::move(*own);
    } else {
        chosen = ShippedSetWords(store, set);
        SetInputMode(IsKoreanSet(set) ? InputMode::Hangul : InputMode::Alpha);
    }
    if (chosen.words.empty()) {
        ShowMessageBox(QString::fromUtf8("%1에는 칠 수 있는 낱말이 없습니다. 다른 모음을 고르세요.")
                           .arg(GameSetName(set)));
    }
    return chosen;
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
