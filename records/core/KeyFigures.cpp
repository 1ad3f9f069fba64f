#include "records/core/KeyFigures.h"

#include <algorithm>

#include "engine/Figures.h"
#include "keyboard/KeyLayout.h"
#include "keyboard/KeyPlace.h"

double KeyTally::Accuracy() const { return AccuracyPercent(nStrikes, nWrong); }

int KeyTally::KeysPerMinute() const {
    return PerMinute(static_cast<double>(nTimed), static_cast<double>(nTimedMs));
}

void KeyTally::Add(const KeyTally& other) {
    nStrikes += other.nStrikes;
    nWrong += other.nWrong;
    nTimedMs += other.nTimedMs;
    nTimed += other.nTimed;
}

KeyTally& CKeyTallies::Row(int64_t nDay, const std::string& layout, char key) {
    // A few seconds of practice touch a few dozen keys: a linear search is enough.
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const KeyDayTally& row) {
        return row.key == key && row.nDay == nDay && row.strLayout == layout;
    });
    if (it != m_rows.end()) return it->tally;
    m_rows.push_back(KeyDayTally{nDay, layout, key, KeyTally{}});
    return m_rows.back().tally;
}

void CKeyTallies::Fold(int64_t nDay, const std::string& layout, const KeyStrike& strike) {
    KeyTally& tally = Row(nDay, layout, strike.key);
    ++tally.nStrikes;
    if (!strike.bRight) {
        ++tally.nWrong;
    } else if (strike.nTimedMs >= 0) {
        tally.nTimedMs += strike.nTimedMs;
        ++tally.nTimed;
    }
}

std::map<char, KeyTally> ByPlace(const std::map<char, KeyTally>& keys) {
    std::map<char, KeyTally> places;
    for (const auto& [key, tally] : keys) {
        if (PlaceOf(key)) places[PlainKey(key)].Add(tally);
    }
    return places;
}

std::vector<std::string> HeatLayouts(const KeyFigures& figures, const std::string& hangulId) {
    std::vector<std::string> ids = {hangulId};
    for (const auto& entry : figures.layouts) {
        if (entry.first == hangulId || entry.first == "en") continue;
        // Only layouts the program can draw: an id it does not know (a hand-edited file) is left
        // out.
        if (CKeyLayout::Knows(entry.first)) ids.push_back(entry.first);
    }
    ids.push_back("en");
    return ids;
}
