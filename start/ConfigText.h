#pragma once
// The bytes of "nrgs.cfg": the two settings and the text catalogue. Line 1 the sound flag,
// line 2 the repeat count, then four groups, each a header line followed by title and
// file-name lines, the last group running to the end of the file. The program writes code
// page 949 with CR LF lines; it reads UTF-8 too, and LF or CR line ends, as text editors
// save them. A change is made line by line to the bytes given, every other byte kept.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/nrgs.h"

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

/// Reads a configuration file's bytes, with any line ends. A catalogue is code page 949 or
/// UTF-8 as a whole, and in a code page 949 one a line that is no code page 949 but valid
/// UTF-8 is read as UTF-8 (an editor appended it). Titles come out in code page 949, file names as
/// the file system spells them (UTF-8). Empty lines (or lines of blanks) are no lines of the
/// catalogue; the lists keep the first 50 entries of a group; a group with no entries gets
/// lastIndex -1.
ConfigData ParseConfig(std::string_view bytes);
/// The file's bytes with its first two lines holding the given settings; every other
/// byte, line ends included, stays as it was.
std::string WithSettings(std::string_view bytes, int bSound, int nRepeat);
/// The file's bytes with an entry (a code page 949 title, a UTF-8 file name) after the
/// last of group nGroup, written in the catalogue's encoding and line ends; every other
/// byte stays. A group without its header gets one. Nothing when the group's list is full
/// or the title is blank or a header.
std::optional<std::string> WithEntryAdded(std::string_view bytes, int nGroup,
                                          std::string_view title, std::string_view file);
/// The file's bytes without the last entry of group nGroup that has this title (code
/// page 949) and file name (UTF-8): its two lines go, every other byte stays. Nothing
/// when the group holds no such entry.
std::optional<std::string> WithEntryRemoved(std::string_view bytes, int nGroup,
                                            std::string_view title, std::string_view file);
