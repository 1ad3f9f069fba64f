#pragma once
// Per-key figures of key-position practice: struck keys folded into sums per day, layout
// and key as the records keep them, and the accuracy and speed read back from the sums.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One struck key as key practice hands it to the records, timed as the drill times it.
struct KeyStrike {
    char key = 0;           ///< the key expected, by its US-QWERTY character
    bool bRight = false;    ///< it was struck, not another key in its place
    int64_t nTimedMs = -1;  ///< the time to strike it right; -1 when not timed
};

/// The sums kept for a key.
struct KeyTally {
    int64_t nStrikes = 0;  ///< presses while the key was expected, wrong ones too
    int64_t nWrong = 0;
    int64_t nTimedMs = 0;  ///< time to strike it right, summed over the timed strikes
    int64_t nTimed = 0;

    /// Right presses over all presses, in per cent; negative for none.
    double Accuracy() const;
    /// Keys a minute from the mean time to strike; 0 without a timed strike.
    int KeysPerMinute() const;
    void Add(const KeyTally& other);
};

/// A key's sums for one local day and layout ("2", "3f", "39", "en").
struct KeyDayTally {
    int64_t nDay = 0;  ///< Julian day
    std::string strLayout;
    char key = 0;  ///< the key expected, by its US-QWERTY character
    KeyTally tally;
    std::string strId{};  ///< given once the sums are kept in the waiting file
};

/// Struck keys waiting to be written, already summed per day, layout and key.
class CKeyTallies {
public:
    void Fold(int64_t nDay, const std::string& layout, const KeyStrike& strike);
    const std::vector<KeyDayTally>& Rows() const { return m_rows; }
    bool IsEmpty() const { return m_rows.empty(); }
    /// Forgets the sums once written.
    void Clear() { m_rows.clear(); }

private:
    KeyTally& Row(int64_t nDay, const std::string& layout, char key);

    std::vector<KeyDayTally> m_rows;
};

/// A period's figures: for each layout with any, each key's sums.
struct KeyFigures {
    std::map<std::string, std::map<char, KeyTally>> layouts;
};

/// The figures of each physical key: a shifted key's sums go to its key without Shift.
std::map<char, KeyTally> ByPlace(const std::map<char, KeyTally>& keys);

/// The layouts a heat map offers: the learner's Korean layout, any other Korean layout with
/// figures, then English.
std::vector<std::string> HeatLayouts(const KeyFigures& figures, const std::string& hangulId);
