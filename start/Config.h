#pragma once
// "nrgs.cfg": the two settings and the text catalogue. Line 1 the sound flag, line 2 the
// repeat count, then four groups, each a header line followed by title and file-name
// lines, the last group running to the end of the file. The program writes code page 949
// with CR LF lines; it reads UTF-8 too, and LF or CR line ends, as text editors save them.
#include <array>
#include <string>
#include <string_view>

#include "app/nrgs.h"

/// The configuration file, relative to the working folder.
inline constexpr const char* kConfigFileName = "nrgs.cfg";

/// The file written when none exists: sound on, 30 sentences and the shipped catalogue.
extern const std::string_view kDefaultConfig;

/// The repeat counts the settings dialog can give; a count read is kept within them.
inline constexpr int kMinRepeat = 1;
inline constexpr int kMaxRepeat = 999;

/// The settings and the four groups as one value (short Korean, short English, long
/// Korean, long English), so that reading and writing can be done without the globals.
struct ConfigData {
    int bSound = 0;
    int nRepeat = 0;
    std::array<TextGroup, 4> groups;
};

/// The header line of group nGroup (0 to 3), without its CR LF.
std::string_view GroupHeader(int nGroup);

/// A repeat count taken into kMinRepeat..kMaxRepeat.
int BoundedRepeat(long nRepeat);

/// Reads a configuration file's bytes, in code page 949 or UTF-8 (decided for the whole
/// catalogue), with any line ends. Titles come out in code page 949, file names as the
/// file system spells them (UTF-8). Entries with an empty title or file name are skipped;
/// the lists keep the first 50 entries of a group; a group with no entries gets lastIndex -1.
ConfigData ParseConfig(std::string_view bytes);
/// The file's bytes with its first two lines holding the given settings; every other
/// byte, line ends included, stays as it was.
std::string WithSettings(std::string_view bytes, int bSound, int nRepeat);

/// Sets the globals from one value.
void ApplyConfig(const ConfigData& config);

/// Fills the settings and the catalogue from "nrgs.cfg". A missing file is created with
/// the default text; when it can be neither read nor created the defaults are used. False
/// when the file is there but cannot be read (it is then never written over).
bool LoadConfig();
/// Writes the settings from the globals into "nrgs.cfg" when they differ from the file's,
/// changing nothing else in it, atomically: on failure the old file stays whole, false is
/// returned and, when asked, the reason.
bool SaveConfig(std::string* pReason = nullptr);
