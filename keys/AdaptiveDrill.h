#pragma once
// The adaptive drill (맞춤 연습): keys are introduced one by one in the corpus's order. Each
// lesson of about a hundred keys works on one focused key, the least confident of those
// that do not pass now, and every word of its lines carries it. Each key has a target of its
// own: the learner's target over the key's reach (KeyReach.h). A new key comes once every
// introduced key has passed at least once since it came; a key that falls back later is
// drilled again as the focus but does not hold new keys back, and a key focused for
// kWeakLessons lessons without passing steps aside as a weak key: it holds nothing back,
// comes in every lesson's mix, and comes back as the focus for a lesson now and then. A learner's
// first lesson, on the home row, measures their speed and places the target; after each lesson the
// target follows their speed on the keys they have passed, unless they set it themselves.
#include "corpus/DrillCorpus.h"
#include "keys/KeyRun.h"
#include "keys/KeyStat.h"
#include "keys/LessonLines.h"
#include "keys/StrikeTimer.h"

/// The keys of a lesson; its focus holds for the whole lesson (ended after half of it when
/// the focus has passed and a new key is due).
inline constexpr int kLessonKeys = 100;
/// Lessons a key may be the focus in a row without passing before it steps aside.
inline constexpr int kWeakLessons = 3;
/// Lessons a weak key rests before it comes back as the focus, for one lesson.
inline constexpr int kWeakRestLessons = 10;

class CAdaptiveDrill : public IKeyLines {
public:
    /// A lesson under way in the state goes on where it was left.
    CAdaptiveDrill(const DrillCorpus& corpus, DrillState state, uint32_t nSeed);

    /// The next line of the lesson; a new lesson (a new key, a new focus) when it is done.
    std::string NextLine() override;
    /// Learns from every struck key: a miss, or the time to strike the key expected.
    void OnKeyStroke(const KeyStroke& stroke) override;

    const DrillState& State() const { return m_state; }
    const DrillCorpus& Corpus() const { return m_corpus; }
    /// A target the learner sets stands: no lesson revises it.
    void SetTargetKpm(int nKpm);
    /// The target follows the learner again, revised from their keys at once.
    void SetAutomaticTarget();
    /// The key the lesson works on; 0 before the first line and in the first lesson.
    char Focus() const { return m_state.focus; }
    /// The key the last lesson introduced, 0 when it introduced none.
    char NewKey() const { return m_newKey; }
    /// The target before the last lesson revised it; the target itself when it did not.
    int PreviousTargetKpm() const { return m_nPreviousTargetKpm; }
    /// Keys of the corpus not yet introduced.
    int KeysLeft() const;
    /// Introduced keys that pass now.
    int KeysPassing() const;
    /// The key's own target in keys a minute: the learner's over the key's reach.
    double KeyTargetKpm(char key) const;
    /// The key meets its own target with enough strikes and few misses.
    bool Passes(char key) const;
    /// The key stepped aside and has not passed since.
    bool IsWeak(char key) const;

    /// The words of the last line (its key groups have none).
    const std::vector<CLessonLines::LineWord>& LineWords() const { return m_lines.Words(); }

private:
    bool LessonDone() const;
    void StartLesson();
    void CloseLesson();
    void ReviseTarget(bool bStep);
    bool IntroduceWhenReady();
    char ReturningWeakKey() const;
    char WeakestKey() const;
    bool Drilled(char key) const { return m_state.introduced.find(key) != std::string::npos; }

    const DrillCorpus& m_corpus;
    DrillState m_state;
    CLessonLines m_lines;
    char m_newKey = 0;
    int m_nPreviousTargetKpm;
    double m_dReachScale = 1;     ///< how much reach costs this learner (KeyReach.h)
    bool m_bFocusPassed = false;  ///< the focus passed in the lesson under way
    CStrikeTimer m_timer;         ///< the same timing as the records'
};
