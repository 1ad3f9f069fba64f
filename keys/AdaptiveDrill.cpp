#include "keys/AdaptiveDrill.h"

#include <algorithm>
#include <cmath>

#include "keys/KeyReach.h"

namespace {

// The target is this share of the learner's speed on their keys: a key passes when it is
// nearly as fluent as the others, not only on a lucky run.
constexpr double kTargetShare = 0.85;
// A lesson moves the target by at most this share, in steps of kTargetRound keys a minute.
constexpr double kMaxRevision = 0.1;
constexpr int kTargetRound = 5;

}  // namespace

CAdaptiveDrill::CAdaptiveDrill(const DrillCorpus& corpus, DrillState state, uint32_t nSeed)
    : m_corpus(corpus),
      m_state(std::move(state)),
      m_lines(corpus, nSeed),
      m_nPreviousTargetKpm(m_state.nTargetKpm) {
    // Keys no longer in the corpus are dropped; the start keys are always there.
    std::string kept;
    for (const char key : m_state.introduced) {
        if (corpus.keyOrder.find(key) != std::string::npos) kept += key;
    }
    m_state.introduced = kept;
    for (const char key : corpus.keyOrder.substr(0, kStartKeys)) {
        if (!Drilled(key)) m_state.introduced += key;
    }
    m_dReachScale = FitReachScale(m_state);
    // A lesson left under way goes on, unless its focus is gone.
    const bool bGoesOn =
        m_state.nLessonLeft > 0 && (m_state.focus ? Drilled(m_state.focus) : !m_state.bPlaced);
    if (bGoesOn) {
        m_lines.Collect(m_state);
    } else {
        m_state.nLessonLeft = 0;
    }
}

int CAdaptiveDrill::KeysLeft() const {
    return int(m_corpus.keyOrder.size() - m_state.introduced.size());
}

int CAdaptiveDrill::KeysPassing() const {
    return int(std::count_if(m_state.introduced.begin(), m_state.introduced.end(),
                             [&](char key) { return Passes(key); }));
}

double CAdaptiveDrill::KeyTargetKpm(char key) const {
    return m_state.nTargetKpm / LearnerReach(key, m_dReachScale);
}

bool CAdaptiveDrill::Passes(char key) const {
    const KeyStat* pStat = StatOf(m_state, key);
    return pStat && pStat->IsConfident(KeyTargetKpm(key));
}

bool CAdaptiveDrill::IsWeak(char key) const { return IsWeakKey(m_state, key); }

void CAdaptiveDrill::SetTargetKpm(int nKpm) {
    m_nPreviousTargetKpm = m_state.nTargetKpm = nKpm;
    m_state.bPlaced = true;
    m_state.bManualTarget = true;
}

void CAdaptiveDrill::SetAutomaticTarget() {
    m_state.bManualTarget = false;
    m_nPreviousTargetKpm = m_state.nTargetKpm;
    ReviseTarget(false);
}

std::string CAdaptiveDrill::NextLine() {
    if (m_state.introduced.empty()) return std::string();  // no texts to take keys from
    if (LessonDone()) StartLesson();
    const std::string line = m_lines.Next(m_state);
    m_state.nLessonLeft = std::max(0, m_state.nLessonLeft - int(line.size()));
    return line;
}

// A lesson runs its hundred keys, or ends after half of them once its focus passes and
// every key that is not weak has passed once: a learner who gets a key at once is not held
// on it.
bool CAdaptiveDrill::LessonDone() const {
    if (m_state.nLessonLeft <= 0) return true;
    if (m_state.focus == 0 || m_state.nLessonLeft > kLessonKeys / 2) return false;
    if (!Passes(m_state.focus)) return false;
    return std::all_of(m_state.introduced.begin(), m_state.introduced.end(), [&](char key) {
        const KeyStat* pStat = StatOf(m_state, key);
        return pStat && (pStat->bPassed || pStat->bWeak);
    });
}

// A lesson begins: the first one is on the start keys alone, with no focus, and measures
// the learner; the others revise the target, may bring a new key or a weak key back, and
// work on the weakest key.
void CAdaptiveDrill::StartLesson() {
    CloseLesson();
    m_state.nLessonLeft = kLessonKeys;
    ++m_state.nLessons;
    m_newKey = 0;
    m_bFocusPassed = false;
    m_dReachScale = FitReachScale(m_state);
    m_nPreviousTargetKpm = m_state.nTargetKpm;
    if (!m_state.bManualTarget && !m_state.stats.empty()) ReviseTarget(m_state.bPlaced);
    for (const char key : m_state.introduced) {
        if (!Passes(key)) continue;
        KeyStat& stat = m_state.stats[key];
        stat.bPassed = true;
        stat.bWeak = false;
    }
    if (!m_state.bPlaced) {
        m_state.focus = 0;
    } else if (const char weak = ReturningWeakKey()) {
        m_state.focus = weak;  // its lessons bring no new key
    } else {
        if (IntroduceWhenReady()) m_newKey = m_state.introduced.back();
        m_state.focus = WeakestKey();
    }
    m_lines.Collect(m_state);
}

// The lesson that ended counts for its focus: a key that did not pass in kWeakLessons
// such lessons in a row steps aside; a weak key back as the focus has one lesson.
void CAdaptiveDrill::CloseLesson() {
    const char focus = m_state.focus;
    if (focus == 0 || !Drilled(focus)) return;
    KeyStat& stat = m_state.stats[focus];
    if (m_bFocusPassed || Passes(focus)) {
        stat.nFocusLessons = 0;
    } else if (stat.bWeak) {
        stat.nAsideAt = m_state.nLessons;  // back for one lesson, and aside again
    } else if (++stat.nFocusLessons >= kWeakLessons) {
        stat.bWeak = true;
        stat.nFocusLessons = 0;
        stat.nAsideAt = m_state.nLessons;
    }
}

// The first time, the target is placed from the start keys; after that it follows the
// learner's speed on the keys they have passed, a step at a time (bStep). A learner who
// types fast is not held on the home row, nor is one who types slowly asked for what they
// cannot do.
void CAdaptiveDrill::ReviseTarget(bool bStep) {
    const auto level = LearnerLevel(m_state, m_dReachScale);
    if (!level) return;
    double dKpm = *level * kTargetShare;
    if (bStep) {
        dKpm = std::clamp(dKpm, m_state.nTargetKpm * (1 - kMaxRevision),
                          m_state.nTargetKpm * (1 + kMaxRevision));
    }
    const int nKpm = int(std::lround(dKpm / kTargetRound)) * kTargetRound;
    m_state.nTargetKpm = std::clamp(nKpm, kMinTargetKpm, kMaxTargetKpm);
    m_state.bPlaced = true;
}

bool CAdaptiveDrill::IntroduceWhenReady() {
    for (const char key : m_state.introduced) {
        const KeyStat& stat = m_state.stats[key];
        if (!stat.bPassed && !stat.bWeak) return false;
    }
    for (const char key : m_corpus.keyOrder) {
        if (!Drilled(key)) {
            m_state.introduced += key;
            return true;
        }
    }
    return false;
}

// The weak key that has rested longest, once it has rested kWeakRestLessons; 0 for none.
char CAdaptiveDrill::ReturningWeakKey() const {
    char returning = 0;
    int nSince = kWeakRestLessons - 1;
    for (const char key : m_state.introduced) {
        const KeyStat* pStat = StatOf(m_state, key);
        if (!pStat || !pStat->bWeak) continue;
        const int nRested = m_state.nLessons - pStat->nAsideAt;
        if (nRested > nSince) {
            returning = key;
            nSince = nRested;
        }
    }
    return returning;
}

// Of the keys that are not weak, a key that has not passed once since it came (it holds the
// next key back), else the least confident of those that do not pass now, the newest on a
// tie; the least confident of all when every key passes.
char CAdaptiveDrill::WeakestKey() const {
    const bool bAllWeak = std::all_of(m_state.introduced.begin(), m_state.introduced.end(),
                                      [&](char key) { return IsWeak(key); });
    char weakest = 0;
    int nRankOfWeakest = 0;
    double dLeast = 0;
    for (const char key : m_state.introduced) {
        if (IsWeak(key) && !bAllWeak) continue;
        const KeyStat* pStat = StatOf(m_state, key);
        // 2: not passed once, 1: does not pass now, 0: passes.
        const int nRank = !pStat || !pStat->bPassed ? 2 : Passes(key) ? 0 : 1;
        const double d = pStat ? pStat->Confidence(KeyTargetKpm(key)) : 0;
        if (weakest == 0 || nRank > nRankOfWeakest || (nRank == nRankOfWeakest && d <= dLeast)) {
            weakest = key;
            nRankOfWeakest = nRank;
            dLeast = d;
        }
    }
    return weakest;
}

void CAdaptiveDrill::OnKeyStroke(const KeyStroke& stroke) {
    const StrikeTime time = m_timer.Time(stroke);
    if (!time.bRight || stroke.expected == ' ') return;
    KeyStat& stat = m_state.stats[stroke.expected];
    stat.Add(time.nMs > 0 ? double(time.nMs) : 0, time.bMissed);
    if (!m_state.bPlaced || !Passes(stroke.expected)) return;
    stat.bPassed = true;
    stat.bWeak = false;
    if (stroke.expected == m_state.focus) m_bFocusPassed = true;
}
