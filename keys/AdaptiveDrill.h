#pragma once
// The adaptive drill (맞춤 연습): keys are introduced one by one in the corpus's order. Each
// lesson of about a hundred keys works on one focused key, the least confident of those
// that do not pass now, and every word or group of its lines carries it. A new key comes
// once every introduced key has passed at least once since it came; a key that falls back
// later is drilled again as the focus but does not hold new keys back. A learner's first
// lesson, on the home row, measures their speed and sets the target just above it.
#include <random>

#include "corpus/DrillCorpus.h"
#include "keys/KeyRun.h"
#include "keys/KeyStat.h"
#include "keys/StrikeTimer.h"

/// The keys of a lesson; its focus holds for the whole lesson (ended after half of it when
/// the focus has passed and a new key is due).
inline constexpr int kLessonKeys = 100;

class CAdaptiveDrill : public IKeyLines {
public:
    CAdaptiveDrill(const DrillCorpus& corpus, DrillState state, uint32_t nSeed);

    /// The next line of the lesson; a new lesson (a new key, a new focus) when it is done.
    std::string NextLine() override;
    /// Learns from every struck key: a miss, or the time to strike the key expected.
    void OnKeyStroke(const KeyStroke& stroke) override;

    const DrillState& State() const { return m_state; }
    const DrillCorpus& Corpus() const { return m_corpus; }
    /// A target the learner sets stands: no first lesson places it afterwards.
    void SetTargetKpm(int nKpm) {
        m_state.nTargetKpm = nKpm;
        m_state.bPlaced = true;
    }
    /// The key the lesson works on; 0 before the first line and in the first lesson.
    char Focus() const { return m_focus; }
    /// The key the last lesson introduced, 0 when it introduced none.
    char NewKey() const { return m_newKey; }
    /// Keys of the corpus not yet introduced.
    int KeysLeft() const;
    /// Introduced keys that pass now.
    int KeysPassing() const;

    /// A word of the last line: where its keys start, and the word as written.
    struct LineWord {
        int nStart;
        QString text;
    };
    /// The words of the last line (its key groups have none).
    const std::vector<LineWord>& LineWords() const { return m_lineWords; }

private:
    bool LessonDone() const;
    void StartLesson();
    void PlaceTarget();
    bool IntroduceWhenReady();
    char WeakestKey() const;
    void CollectItems();
    void AddFillers(const KeySet& known);
    std::string ItemLine();
    std::string GroupLine();
    char GroupKey();
    bool Drilled(char key) const { return m_state.introduced.find(key) != std::string::npos; }

    const DrillCorpus& m_corpus;
    DrillState m_state;
    std::mt19937 m_random;
    char m_focus = 0;
    char m_newKey = 0;
    int m_nLessonLeft = 0;           ///< keys of the lesson still to come
    std::vector<DrillWord> m_items;  ///< what the lesson's lines are made of
    std::vector<LineWord> m_lineWords;
    CStrikeTimer m_timer;  ///< the same timing as the records'
};
