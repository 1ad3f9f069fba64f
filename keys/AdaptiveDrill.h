#pragma once
// The adaptive drill (맞춤 연습): keys are introduced one by one in the corpus's order; the
// least confident introduced key is focused and fills a large share of each line; a new
// key comes when all introduced ones are confident. Lines are real words that use only
// introduced keys where there are enough of them, else groups of keys.
#include <random>

#include "keys/DrillCorpus.h"
#include "keys/KeyRun.h"
#include "keys/KeyStat.h"
#include "keys/StrikeTimer.h"

class CAdaptiveDrill : public IKeyLines {
public:
    CAdaptiveDrill(const DrillCorpus& corpus, DrillState state, uint32_t nSeed);

    /// Introduces a key when all are confident, focuses the weakest and builds a line.
    std::string NextLine() override;
    /// Learns from every struck key: a miss, or the time to strike the key expected.
    void OnKeyStroke(const KeyStroke& stroke) override;

    const DrillState& State() const { return m_state; }
    void SetTargetKpm(int nKpm) { m_state.nTargetKpm = nKpm; }
    /// The key the drill works on; 0 before the first line.
    char Focus() const { return m_focus; }
    /// Keys of the corpus not yet introduced.
    int KeysLeft() const;

    /// A word of the last line: where its keys start, and the word as written.
    struct LineWord {
        int nStart;
        QString text;
    };
    /// The words of the last line (its key groups have none).
    const std::vector<LineWord>& LineWords() const { return m_lineWords; }

private:
    void IntroduceWhenReady();
    char WeakestKey() const;
    std::string WordLine(const std::vector<const DrillWord*>& words);
    std::string GroupLine();
    const DrillWord& Pick(const std::vector<const DrillWord*>& words);
    std::string KeyGroup();
    char GroupKey();
    bool Drilled(char key) const { return m_state.introduced.find(key) != std::string::npos; }

    const DrillCorpus& m_corpus;
    DrillState m_state;
    std::mt19937 m_random;
    char m_focus = 0;
    std::vector<LineWord> m_lineWords;
    CStrikeTimer m_timer;  ///< the same timing as the records'
};

/// Words needed for a line of words; fewer give lines of key groups.
inline constexpr size_t kMinWords = 8;
/// Out of ten items of a line, about this many carry the focused key.
inline constexpr int kFocusShare = 6;
