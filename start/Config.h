#pragma once
// "nrgs.cfg" in the working folder and the globals it fills. Every change the program makes
// is made to the file as it is at that moment, line by line, so that what the learner
// changed in an editor meanwhile stays.
#include <string>
#include <string_view>
#include <vector>

#include "start/ConfigText.h"

/// The configuration file, relative to the working folder.
inline constexpr const char* kConfigFileName = "nrgs.cfg";

/// The catalogue group nGroup (0 to 3) the program runs on: g_shortKor ... g_longEng.
const TextGroup& CatalogueGroup(int nGroup);
/// The files of a language's texts, short then long, as the catalogue names them.
std::vector<std::string> CatalogueFiles(bool bKorean);

/// The two settings as "nrgs.cfg" holds them, last read or written.
struct FileSettings {
    int bSound;
    int nRepeat;
};
FileSettings ConfigFileSettings();

/// Sets the globals from one value.
void ApplyConfig(const ConfigData& config);

/// Fills the settings and the catalogue from "nrgs.cfg". A missing file is created with
/// the default text; when it can be neither read nor created the defaults are used. False
/// when the file is there but cannot be read (it is then never written over).
bool LoadConfig();
/// Writes the settings from the globals into "nrgs.cfg" as it is now when they differ from
/// those last read or written, changing nothing else in it, atomically: on failure the
/// old file stays whole, false is returned and, when asked, the reason. The catalogue is
/// then taken from the file, with whatever was added to it meanwhile.
bool SaveConfig(std::string* pReason = nullptr);
/// Adds an entry to group nGroup of "nrgs.cfg" as it is now, or removes one, as
/// WithEntryAdded and WithEntryRemoved do, atomically, and takes the catalogue from the
/// file written. False, and the reason, when the file cannot be read or written, the
/// group is full or the entry is gone.
bool AddConfigEntry(int nGroup, std::string_view title, std::string_view file,
                    std::string* pReason = nullptr);
bool RemoveConfigEntry(int nGroup, std::string_view title, std::string_view file,
                       std::string* pReason = nullptr);
/// Whether file is one of the shipped texts (named in the default catalogue).
bool IsShippedText(std::string_view file);
