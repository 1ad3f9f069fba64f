#include "keys/DrillStore.h"

#include <sstream>

#include "platform/File.h"

// One line a fact, each beginning with the layout's id:
//   <id> target <keys a minute>
//   <id> keys <codes of the introduced keys, in order>
//   <id> key <code> <smoothed ms> <error rate> <samples>
// Keys are written as character codes, so that no key can look like a separator.
std::string FormatDrillState(const std::string& layoutId, const DrillState& state) {
    std::ostringstream out;
    out << layoutId << " target " << state.nTargetKpm << '\n' << layoutId << " keys";
    for (const char key : state.introduced) out << ' ' << int(key);
    out << '\n';
    for (const auto& [key, stat] : state.stats) {
        out << layoutId << " key " << int(key) << ' ' << stat.dMs << ' ' << stat.dErrorRate << ' '
            << stat.nSamples << '\n';
    }
    return out.str();
}

namespace {

bool IsKeyCode(int nCode) { return nCode > 0x20 && nCode < 0x7F; }

void ParseFact(std::istringstream& in, const std::string& what, DrillState& state) {
    int nCode = 0;
    if (what == "target") {
        in >> state.nTargetKpm;
        if (!in || state.nTargetKpm <= 0) state.nTargetKpm = kDefaultTargetKpm;
    } else if (what == "keys") {
        while (in >> nCode) {
            if (IsKeyCode(nCode)) state.introduced += char(nCode);
        }
    } else if (what == "key") {
        KeyStat stat;
        if (in >> nCode >> stat.dMs >> stat.dErrorRate >> stat.nSamples && IsKeyCode(nCode))
            state.stats[char(nCode)] = stat;
    }
}

}  // namespace

std::optional<DrillState> ParseDrillState(const std::string& bytes, const std::string& layoutId) {
    std::istringstream lines(bytes);
    std::string line;
    std::optional<DrillState> state;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string id, what;
        if (!(in >> id >> what) || id != layoutId) continue;
        if (!state) state.emplace();
        ParseFact(in, what, *state);
    }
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
