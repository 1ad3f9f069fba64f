#include "app/GameWordSource.h"

#include <optional>

#include "corpus/DrillCorpus.h"
#include "corpus/ShippedCorpus.h"
#include "engine/TextChoice.h"
#include "keyboard/KeyLayout.h"
#include "keys/DrillStore.h"
#include "platform/Codec.h"
#include "platform/HangulComposer.h"
#include "platform/MessageBox.h"
#include "short/SchooseDlg.h"
#include "start/Config.h"

namespace {

// Lines of a text of the learner's own are read up to this wide: words are what count.
constexpr size_t kOwnLineBytes = 4096;

CKeyLayout LayoutFor(bool bKorean) {
    return bKorean ? CKeyLayout::Hangul(HangulLayout()) : CKeyLayout::English();
}

// The keys the drill has introduced on the layout; a learner who has not opened it yet
// has the keys it starts with, so that the game can be played from the first day.
std::string IntroducedKeys(const CKeyLayout& layout, const DrillCorpus& corpus) {
    CDrillFile file;
    if (const auto state = file.Load(layout.Id()); state && !state->introduced.empty())
        return state->introduced;
    return corpus.keyOrder.substr(0, kStartKeys);
}

// Nothing when the learner chose no text.
std::optional<std::vector<QString>> OwnTextWords() {
    // The short texts' chooser, with its 글 추가: a text added here is there to practise too.
    const TextSource source{g_shortKor,    g_shortEng, GroupHeader(0), GroupHeader(1),
                            kOwnLineBytes, 0,          false};
    const auto chosen = ::ChooseText<CSchooseDlg>(source);
    if (!chosen) return std::nullopt;
    // The chooser has set the field's mode for the text.
    const CKeyLayout layout = LayoutFor(CurrentInputMode() == InputMode::Hangul);
    std::vector<QString> lines;
    for (const std::string& line : chosen->lines) lines.push_back(FromCp949(line));
    return GameWords(BuildDrillCorpus(layout, lines), EGameSet::OwnText, {});
}

}  // namespace

std::vector<QString> WordsForGame(EGameSet set) {
    std::vector<QString> words;
    if (set == EGameSet::OwnText) {
        auto own = OwnTextWords();
        if (!own) return {};
        words = std::move(*own);
    } else {
        const bool bKorean = IsKoreanSet(set);
        const CKeyLayout layout = LayoutFor(bKorean);
        const DrillCorpus& corpus = ShippedCorpus(layout);
        words = GameWords(corpus, set, IntroducedKeys(layout, corpus));
        SetInputMode(bKorean ? InputMode::Hangul : InputMode::Alpha);
    }
    if (words.empty()) {
        ShowMessageBox(QString::fromUtf8("%1에는 칠 수 있는 낱말이 없습니다. 다른 모음을 고르세요.")
                           .arg(GameSetName(set)));
    }
    return words;
}
