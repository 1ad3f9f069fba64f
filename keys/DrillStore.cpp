#include "keys/DrillStore.h"

#include <algorithm>
#include <sstream>

#include "platform/File.h"

// One line a fact, each beginning with the layout's id:
//   <id> target <keys a minute>
//   <id> keys <codes of the introduced keys, in order>
//   <id> placed <1 when the first lesson has set the target, else 0>
//   <id> stages <bits of the classic stages passed: 1 << stage>
//   <id> manual <1 when the learner set the target, else 0>
//   <id> lessons <lessons begun>
//   <id> lesson <code of the focus, 0 for none> <keys left of the lesson under way>
//   <id> key <code> <smoothed ms> <error rate> <samples> <misses, as bits> <passed once: 1 or 0>
//            <lessons focused without passing> <weak: 1 or 0> <lesson it stepped aside>
// Keys are written as character codes, so that no key can look like a separator. Facts came
// one by one, each at the end of its line or as a line of its own: a file written earlier
// lacks them, and what it lacks keeps its default.
std::string FormatDrillState(const std::string& layoutId, const DrillState& state) {
    std::ostringstream out;
    out << layoutId << " target " << state.nTargetKpm << '\n'
        << layoutId << " placed " << (state.bPlaced ? 1 : 0) << '\n'
        << layoutId << " stages " << state.nPassedStages << '\n'
        << layoutId << " manual " << (state.bManualTarget ? 1 : 0) << '\n'
        << layoutId << " lessons " << state.nLessons << '\n'
        << layoutId << " lesson " << int(state.focus) << ' ' << state.nLessonLeft << '\n'
        << layoutId << " keys";
    for (const char key : state.introduced) out << ' ' << int(key);
    out << '\n';
    for (const auto& [key, stat] : state.stats) {
        out << layoutId << " key " << int(key) << ' ' << stat.dMs << ' ' << stat.dErrorRate << ' '
            << stat.nSamples << ' ' << stat.nMissBits << ' ' << (stat.bPassed ? 1 : 0) << ' '
            << stat.nFocusLessons << ' ' << (stat.bWeak ? 1 : 0) << ' ' << stat.nAsideAt << '\n';
    }
    return out.str();
}

namespace {

// The state of a few layouts takes some kilobytes: anything larger is no state of ours.
constexpr size_t kMaxDrillBytes = 1024 * 1024;
// Counts read stay far below the top of int, so that counting on cannot overflow.
constexpr int kMaxCount = 1000000000;
constexpr int kMaxLessonLeft = 1000;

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
    int nPassed = 0, nWeak = 0;
    if (in >> stat.nMissBits >> nPassed) stat.bPassed = nPassed == 1;
    if (in >> stat.nFocusLessons >> nWeak >> stat.nAsideAt) {
        stat.nFocusLessons = std::clamp(stat.nFocusLessons, 0, kMaxCount);
        stat.bWeak = nWeak == 1;
        stat.nAsideAt = std::clamp(stat.nAsideAt, 0, kMaxCount);
    } else {
        stat.nFocusLessons = stat.nAsideAt = 0;
    }
    state.stats[char(nCode)] = stat;
}

// The lesson under way: its focus (0 for the first, which has none) and keys left.
void ParseLesson(std::istringstream& in, DrillState& state) {
    int nCode = 0, nLeft = 0;
    const bool bRead = bool(in >> nCode >> nLeft) && (nCode == 0 || IsKeyCode(nCode));
    state.focus = bRead ? char(nCode) : 0;
    state.nLessonLeft = bRead ? std::clamp(nLeft, 0, kMaxLessonLeft) : 0;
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
    } else if (what == "manual") {
        int nManual = 0;
        state.bManualTarget = in >> nManual && nManual == 1;
    } else if (what == "lessons") {
        if (!(in >> state.nLessons)) state.nLessons = 0;
        state.nLessons = std::clamp(state.nLessons, 0, kMaxCount);
    } else if (what == "lesson") {
        ParseLesson(in, state);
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
