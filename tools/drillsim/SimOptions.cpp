#include "tools/drillsim/SimOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "keyboard/KeyLayout.h"

namespace {

constexpr const char* kUsage =
    "usage: drill-sim [--layout 2|3f|39|en] [--ms MS] [--noise SIGMA] [--miss P]\n"
    "                 [--slow KEY:MS ...] [--target KPM] [--keys N] [--seed N] [--data DIR]\n"
    "                 [--learner real|plain] [--reach R] [--start-ms MS] [--learn N]\n"
    "                 [--days MIN:MAX] [--show-lessons] [--save FILE]\n";

bool ParseSlow(const char* arg, SimOptions& options) {
    const char* colon = std::strchr(arg, ':');
    if (!colon || colon - arg != 1) return false;
    options.slowMs[arg[0]] = std::atof(colon + 1);
    return true;
}

bool ParseDays(const char* arg, SimOptions& options) {
    char* end = nullptr;
    options.nDayMin = int(std::strtol(arg, &end, 10));
    if (*end != ':') return false;
    options.nDayMax = std::atoi(end + 1);
    return options.nDayMin > 0 && options.nDayMax >= options.nDayMin;
}

bool ParseOne(const std::string& name, const char* value, SimOptions& options) {
    if (name == "--layout")
        options.layout = value;
    else if (name == "--ms")
        options.dMs = std::atof(value);
    else if (name == "--noise")
        options.dNoise = std::atof(value);
    else if (name == "--miss")
        options.dMiss = std::atof(value);
    else if (name == "--slow")
        return ParseSlow(value, options);
    else if (name == "--target")
        options.nTargetKpm = std::atoi(value);
    else if (name == "--keys")
        options.nKeys = std::atoi(value);
    else if (name == "--seed")
        options.nSeed = uint32_t(std::strtoul(value, nullptr, 10));
    else if (name == "--data")
        options.dataDir = value;
    else if (name == "--learner" &&
             (std::strcmp(value, "plain") == 0 || std::strcmp(value, "real") == 0))
        options.bPlain = std::strcmp(value, "plain") == 0;
    else if (name == "--reach")
        options.dReach = std::atof(value);
    else if (name == "--start-ms")
        options.dStartMs = std::atof(value);
    else if (name == "--learn")
        options.nLearnKeys = std::atoi(value);
    else if (name == "--save")
        options.savePath = value;
    else if (name == "--days")
        return ParseDays(value, options);
    else
        return false;
    return true;
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(int argc, char** argv) {
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--show-lessons") {
            options.bShowLessons = true;
            continue;
        }
        if (i + 1 >= argc || !ParseOne(name, argv[++i], options)) {
            std::fputs(kUsage, stderr);
            return std::nullopt;
        }
    }
    const bool bSane = CKeyLayout::Knows(options.layout) && options.dMs > 0 &&
                       options.dNoise >= 0 && options.dMiss >= 0 && options.dMiss < 1 &&
                       options.nKeys > 0 && options.dReach >= 0 && options.dStartMs >= 0 &&
                       options.nLearnKeys > 0;
    if (!bSane) std::fputs(kUsage, stderr);
    return bSane ? std::optional(options) : std::nullopt;
}
