/*
 * Supplies the callbacks through which word practice gets its words and best run and hands back
 * its results. A choice of set is turned into a keyboard layout, then served from the catalogue's
 * texts, from the tallies of practised words, or from the figures of practised keys. Results are
 * written under the same language codes and set keys that the later reads ask for.
 */
#include "app/WordLinks.h"

#include "app/KeyLinks.h"
#include "corpus/WordSets.h"
#include "keyboard/KeyLayout.h"
#include "keys/DrillStore.h"
#include "platform/Clock.h"
#include "platform/HangulComposer.h"
#include "records/db/KeySummary.h"
#include "records/db/Recorder.h"
#include "records/db/RecordsDb.h"
#include "records/db/WordRecords.h"
#include "words/WeakWords.h"

namespace {

/// A set of the texts' words takes at most this many of the most frequent.
constexpr size_t kSetWords = 300;
/// The weak keys a set is built on, and the days of key practice they are judged over.
constexpr size_t kWeakKeys = 6;
constexpr int kWeakKeyDays = 90;

CKeyLayout LayoutOf(const WordSetChoice& choice) {
    return choice.bKorean ? CKeyLayout::Hangul(HangulLayout()) : CKeyLayout::English();
}

// These codes go into each word record and select the tallies again in MyWeakWords, so changing
// one would cut off the words recorded before.
std::string Language(bool bKorean) { return bKorean ? "ko" : "en"; }

std::vector<WeightedWord> TextWords(IDrillStore& store, const CKeyLayout& layout, EWordSet set) {
    std::string introduced;
    // Only this set depends on the learner's progress, so the store is not asked for the others.
    // With no saved drill state, introduced stays empty.
    if (set == EWordSet::KnownKeys) {
        if (auto state = store.Load(layout.Id())) introduced = state->introduced;
    }
    return Unweighted(WordsOfSet(CatalogueCorpus(layout), set, introduced, kSetWords));
}

std::vector<WeightedWord> MyWeakWords(CRecorder* pRecorder, bool bKorean) {
    std::vector<WordTally> tallies;
    // With no recorder the tallies stay empty, and WeakWords works from none.
    if (pRecorder) {
        pRecorder->Read([&](QSqlDatabase& db, QSqlError& error) {
            return LoadWordTallies(db, Language(bKorean), tallies, error);
        });
    }
    return WeakWords(tallies);
}

std::vector<WeightedWord> MyWeakJamo(CRecorder* pRecorder, const CKeyLayout& layout) {
    KeyFigures figures;
    if (pRecorder) {
        const int64_t nToday = LocalToday();
        // The + 1 makes today one of the 90 days: if today is day 20000, the span starts at 19911.
        const DaySpan span{nToday - kWeakKeyDays + 1, nToday, false};
        pRecorder->Read([&](QSqlDatabase& db, QSqlError& error) {
            return LoadKeyFigures(db, span, figures, error);
        });
    }
    // Only the figures of the chosen layout count, so mistakes in English typing do not shape a
    // Hangul set.
    const std::string weak = WeakKeys(figures.layouts[layout.Id()], kWeakKeys);
    // No weak keys means an empty set, returned before the corpus is fetched.
    if (weak.empty()) return {};
    return WordsRichIn(CatalogueCorpus(layout), weak);
}

std::vector<WeightedWord> WordsOf(CRecorder* pRecorder, IDrillStore& store,
                                  const WordSetChoice& choice) {
    const CKeyLayout layout = LayoutOf(choice);
    switch (choice.source) {
        case EWordSource::Frequent:
            return TextWords(store, layout, EWordSet::Frequent);
        case EWordSource::Short:
            return TextWords(store, layout, EWordSet::Short);
        case EWordSource::Long:
            return TextWords(store, layout, EWordSet::Long);
        case EWordSource::KnownKeys:
            return TextWords(store, layout, EWordSet::KnownKeys);
        case EWordSource::WeakWords:
            return MyWeakWords(pRecorder, choice.bKorean);
        case EWordSource::WeakJamo:
            return MyWeakJamo(pRecorder, layout);
    }
    return {};
}

int BestRun(CRecorder* pRecorder, const WordSetChoice& choice) {
    // Stays 0 when there are no records to read.
    int nBest = 0;
    if (pRecorder) {
        pRecorder->Read([&](QSqlDatabase& db, QSqlError& error) {
            return LoadBestWordRun(db, SetKey(choice), kBestRunAccuracy, nBest, error);
        });
    }
    return nBest;
}

}  // namespace

WordSessionLinks ProgramWordLinks(CRecorder* pRecorder, IDrillStore& store) {
    WordSessionLinks links;
    // The links hold the recorder's pointer and a reference to the store, not copies, so both must
    // outlive them.
    links.words = [pRecorder, &store](const WordSetChoice& choice) {
        return WordsOf(pRecorder, store, choice);
    };
    links.bestRun = [pRecorder](const WordSetChoice& choice) { return BestRun(pRecorder, choice); };
    // The two links above cope with a null recorder; the two below would use it unchecked, so they
    // are left unset.
    if (!pRecorder) return links;
    links.recordWord = [pRecorder](const WordSetChoice& choice, const WordResult& r) {
        // The time is taken when the word is recorded, not when the links are made.
        pRecorder->AddWord({CurrentClock().WallMs(), Language(choice.bKorean), r.word, r.nStrokes,
                            r.nTicks, r.nSpeed, r.nJudged, r.nErrors});
    };
    links.recordRun = [pRecorder](const WordSetChoice& choice, int nSpeed, int nAccuracy,
                                  int nWords) {
        pRecorder->AddWordRun({CurrentClock().WallMs(), SetKey(choice), nSpeed, nAccuracy, nWords});
    };
    return links;
}
