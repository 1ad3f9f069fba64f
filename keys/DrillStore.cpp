#include "keys/DrillStore.h"

#include <algorithm>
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

// The state of a few layouts takes some kilobytes: anything larger is no state of ours.
constexpr size_t kMaxDrillBytes = 1024 * 1024;

bool IsKeyCode(int nCode) { return nCode > 0x20 && nCode < 0x7F; }

// The layout a line belongs to: its first word, blanks before it allowed.
std::string LayoutOfLine(const std::string& line) {
    std::istringstream in(line);
    std::string id;
    in >> id;
    return id;
}

// The introduced keys, in order, each once.
std::string ParseKeys(std::istringstream& in) {
    std::string keys;
    for (int nCode = 0; in >> nCode;) {
        if (IsKeyCode(nCode) && keys.find(char(nCode)) == std::string::npos) keys += char(nCode);
    }
    return keys;
}

// One key's figures; a line with a figure that cannot be is skipped.
void ParseKey(std::istringstream& in, DrillState& state) {
    int nCode = 0;
    KeyStat stat;
    if (!(in >> nCode >> stat.dMs >> stat.dErrorRate >> stat.nSamples) || !IsKeyCode(nCode) ||
        stat.dMs < 0 || stat.dErrorRate < 0 || stat.nSamples < 0) {
        return;
    }
    stat.dErrorRate = std::min(stat.dErrorRate, 1.0);
    stat.nSamples = std::min(stat.nSamples, kMaxSamples);
    // The misses and the passed mark came later: a key written without them keeps its
    // defaults.
    int nPassed = 0;
    if (in >> stat.nMissBits >> nPassed) stat.bPassed = nPassed == 1;
    state.stats[char(nCode)] = stat;
}

void ParseFact(std::istringstream& in, const std::string& what, DrillState& state,
               bool& bPlacedRead) {
    if (what == "target") {
        int nKpm = 0;
        state.nTargetKpm = in >> nKpm && nKpm > 0 ? std::clamp(nKpm, kMinTargetKpm, kMaxTargetKpm)
                                                  : kDefaultTargetKpm;
    } else if (what == "keys") {
        state.introduced = ParseKeys(in);  // a later line of the same fact replaces it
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
    if (ReadWholeFile(m_strPath, bytes, kMaxDrillBytes) != FileStatus::Ok) return std::nullopt;
    return ParseDrillState(bytes, layoutId);
}

std::string WithDrillState(const std::string& bytes, const std::string& layoutId,
                           const DrillState& state) {
    std::string kept;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (LayoutOfLine(line) != layoutId) kept += line + '\n';
    }
    return kept + FormatDrillState(layoutId, state);
}

bool CDrillFile::Save(const std::string& layoutId, const DrillState& state, std::string* pReason) {
    std::string old;
    ReadWholeFile(m_strPath, old, kMaxDrillBytes);
    return ReplaceFile(m_strPath, WithDrillState(old, layoutId, state), pReason);
}
