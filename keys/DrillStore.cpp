#include "keys/DrillStore.h"

#include <sstream>

#include "platform/File.h"

// One line a fact, each beginning with the layout's id:
//   <id> target <keys a minute>
//   <id> keys <codes of the introduced keys, in order>
//   <id> placed <1 when the first lesson has set the target, else 0>
//   <id> stages <bits of the classic stages passed: 1 << stage>
//   <id> key <code> <smoothed ms> <error rate> <samples> <misses, as bits> <passed once: 1 or 0>
// Keys are written as character codes, so that no key can look like a separator.
std::string FormatDrillState(const std::string& layoutId, const DrillState& state) {
    std::ostringstream out;
    out << layoutId << " target " << state.nTargetKpm << '\n'
        << layoutId << " placed " << (state.bPlaced ? 1 : 0) << '\n'
        << layoutId << " stages " << state.nPassedStages << '\n'
        << layoutId << " keys";
    for (const char key : state.introduced) out << ' ' << int(key);
    out << '\n';
    for (const auto& [key, stat] : state.stats) {
        out << layoutId << " key " << int(key) << ' ' << stat.dMs << ' ' << stat.dErrorRate << ' '
            << stat.nSamples << ' ' << stat.nMissBits << ' ' << (stat.bPassed ? 1 : 0) << '\n';
    }
    return out.str();
}

namespace {

bool IsKeyCode(int nCode) { return nCode > 0x20 && nCode < 0x7F; }

// The misses and the passed mark came later: a key written without them keeps its
// defaults.
void ParseKey(std::istringstream& in, DrillState& state) {
    int nCode = 0;
    KeyStat stat;
    if (!(in >> nCode >> stat.dMs >> stat.dErrorRate >> stat.nSamples) || !IsKeyCode(nCode)) return;
    int nPassed = 0;
    if (in >> stat.nMissBits >> nPassed) stat.bPassed = nPassed == 1;
    state.stats[char(nCode)] = stat;
}

void ParseFact(std::istringstream& in, const std::string& what, DrillState& state,
               bool& bPlacedRead) {
    int nCode = 0;
    if (what == "target") {
        in >> state.nTargetKpm;
        if (!in || state.nTargetKpm <= 0) state.nTargetKpm = kDefaultTargetKpm;
    } else if (what == "keys") {
        while (in >> nCode) {
            if (IsKeyCode(nCode)) state.introduced += char(nCode);
        }
    } else if (what == "placed") {
        int nPlaced = 0;
        bPlacedRead = bool(in >> nPlaced);
        state.bPlaced = nPlaced == 1;
    } else if (what == "stages") {
        if (!(in >> state.nPassedStages)) state.nPassedStages = 0;
    } else if (what == "key") {
        ParseKey(in, state);
    }
}

}  // namespace

std::optional<DrillState> ParseDrillState(const std::string& bytes, const std::string& layoutId) {
    std::istringstream lines(bytes);
    std::string line;
    std::optional<DrillState> state;
    bool bPlacedRead = false;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string id, what;
        if (!(in >> id >> what) || id != layoutId) continue;
        if (!state) state.emplace();
        ParseFact(in, what, *state, bPlacedRead);
    }
    // A state written before the first lesson measured learners has its target already.
    if (state && !bPlacedRead) state->bPlaced = !state->stats.empty();
    return state;
}

std::optional<DrillState> CDrillFile::Load(const std::string& layoutId) {
    std::string bytes;
    if (ReadWholeFile(m_strPath, bytes) != FileStatus::Ok) return std::nullopt;
    return ParseDrillState(bytes, layoutId);
}

bool CDrillFile::Save(const std::string& layoutId, const DrillState& state, std::string* pReason) {
    std::string old, kept;
    ReadWholeFile(m_strPath, old);
    std::istringstream lines(old);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, layoutId.size() + 1, layoutId + ' ') != 0) kept += line + '\n';
    }
    return ReplaceFile(m_strPath, kept + FormatDrillState(layoutId, state), pReason);
}
