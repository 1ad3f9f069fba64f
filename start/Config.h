#pragma once
// "nrgs.cfg": the two settings and the text catalogue, in code page 949 with CR LF lines.
// Line 1 the sound flag, line 2 the repeat count, then four groups, each a header line
// followed by title and file-name lines, the last group running to the end of the file.
#include <array>
#include <string>
#include <string_view>

#include "app/nrgs.h"

/// The configuration file, relative to the working folder.
inline constexpr const char* kConfigFileName = "nrgs.cfg";

/// The file written when none exists: sound on, 30 sentences and the shipped catalogue.
extern const std::string_view kDefaultConfig;

/// The settings and the four groups as one value (short Korean, short English, long
/// Korean, long English), so that reading and writing can be done without the globals.
struct ConfigData {
    int bSound = 0;
    int nRepeat = 0;
    std::array<TextGroup, 4> groups;
};

/// The header line of group nGroup (0 to 3), without its CR LF.
std::string_view GroupHeader(int nGroup);

/// Reads a configuration file's bytes. Never reads past the end, keeps at most 50 entries
/// a group; a group with no entries (or never reached) gets lastIndex -1.
ConfigData ParseConfig(std::string_view bytes);
/// Writes the file's bytes for the given settings and groups.
std::string FormatConfig(const ConfigData& config);

/// The globals as one value, and back.
ConfigData CurrentConfig();
void ApplyConfig(const ConfigData& config);

/// Fills the settings and the catalogue from "nrgs.cfg". A missing file is created with
/// the default text; when it can be neither read nor created the defaults are used.
void LoadConfig();
/// Rewrites "nrgs.cfg" from the globals, atomically: on failure the old file stays whole,
/// false is returned and, when asked, the reason.
bool SaveConfig(std::string* pReason = nullptr);
