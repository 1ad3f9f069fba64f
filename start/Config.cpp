#include "start/Config.h"

#include "platform/File.h"

const TextGroup& CatalogueGroup(int nGroup) {
    const TextGroup* groups[] = {&g_shortKor, &g_shortEng, &g_longKor, &g_longEng};
    return *groups[nGroup];
}

std::vector<std::string> CatalogueFiles(bool bKorean) {
    std::vector<std::string> files;
    for (const TextGroup* pGroup :
         {&CatalogueGroup(bKorean ? 0 : 1), &CatalogueGroup(bKorean ? 2 : 3)}) {
        for (size_t i = 0; i < pGroup->Count(); ++i) files.push_back(pGroup->files[i]);
    }
    return files;
}

void ApplyConfig(const ConfigData& config) {
    g_bSound = config.bSound;
    g_nRepeat = config.nRepeat;
    g_shortKor = config.groups[0];
    g_shortEng = config.groups[1];
    g_longKor = config.groups[2];
    g_longEng = config.groups[3];
}

namespace {

// The settings last read from "nrgs.cfg" or written to it: unchanged ones write nothing.
struct SavedSettings {
    int bSound = 0;
    int nRepeat = 0;
};
SavedSettings g_saved;

// The catalogue of the file's bytes into the four groups; the settings stay.
void ApplyCatalogue(std::string_view bytes) {
    ConfigData config = ParseConfig(bytes);
    config.bSound = g_bSound;
    config.nRepeat = g_nRepeat;
    ApplyConfig(config);
}

// "nrgs.cfg" as it is now: the default text when it is missing or empty (as it would be
// made at start-up); nothing, and the reason, when it cannot be read.
std::optional<std::string> CurrentConfigBytes(std::string* pReason) {
    std::string bytes;
    const FileStatus status = ReadWholeFile(kConfigFileName, bytes);
    if (status == FileStatus::Ok && !bytes.empty()) return bytes;
    if (status == FileStatus::Ok || status == FileStatus::Missing) {
        return std::string(kDefaultConfig);
    }
    if (pReason) *pReason = "지금 파일을 읽을 수 없어 덮어쓰지 않고 그대로 둡니다.";
    return std::nullopt;
}

// Writes the bytes as "nrgs.cfg" and takes the catalogue from them.
bool WriteConfig(const std::string& bytes, std::string* pReason) {
    if (!ReplaceFile(kConfigFileName, bytes, pReason)) return false;
    ApplyCatalogue(bytes);
    return true;
}

// Changes "nrgs.cfg" as it is now by edit and writes it; edit gives nothing, and its
// reason, when the change cannot be made.
template <typename Edit>
bool EditConfig(Edit edit, const char* strRefused, std::string* pReason) {
    const std::optional<std::string> bytes = CurrentConfigBytes(pReason);
    if (!bytes) return false;
    const std::optional<std::string> edited = edit(*bytes);
    if (!edited) {
        if (pReason) *pReason = strRefused;
        return false;
    }
    return WriteConfig(*edited, pReason);
}

}  // namespace

bool LoadConfig() {
    std::string bytes;
    FileStatus status = ReadWholeFile(kConfigFileName, bytes);
    // An empty file holds no setting and no catalogue: it is taken as missing.
    if (status == FileStatus::Ok && bytes.empty()) status = FileStatus::Missing;
    if (status != FileStatus::Ok) {
        bytes.assign(kDefaultConfig);
        // Whether or not the new file can be written, the defaults are used.
        if (status == FileStatus::Missing) ReplaceFile(kConfigFileName, bytes);
    }
    const ConfigData config = ParseConfig(bytes);
    g_saved = {config.bSound, config.nRepeat};
    ApplyConfig(config);
    return status == FileStatus::Ok || status == FileStatus::Missing;
}

FileSettings ConfigFileSettings() { return {g_saved.bSound, g_saved.nRepeat}; }

bool SaveConfig(std::string* pReason) {
    if (g_bSound == g_saved.bSound && g_nRepeat == g_saved.nRepeat) return true;
    const bool bSaved = EditConfig(
        [](std::string_view bytes) {
            return std::optional(WithSettings(bytes, g_bSound, g_nRepeat));
        },
        "", pReason);
    if (bSaved) g_saved = {g_bSound, g_nRepeat};
    return bSaved;
}

bool AddConfigEntry(int nGroup, std::string_view title, std::string_view file,
                    std::string* pReason) {
    return EditConfig(
        [&](std::string_view bytes) { return WithEntryAdded(bytes, nGroup, title, file); },
        "목록에 넣을 수 없습니다. 한 목록에는 50개까지 넣을 수 있고, 제목은 비어 있거나 목록 "
        "머리줄과 같을 수 없습니다.",
        pReason);
}

bool RemoveConfigEntry(int nGroup, std::string_view title, std::string_view file,
                       std::string* pReason) {
    return EditConfig(
        [&](std::string_view bytes) { return WithEntryRemoved(bytes, nGroup, title, file); },
        "설정 파일에 그 글이 더는 없습니다.", pReason);
}

bool IsShippedText(std::string_view file) {
    const ConfigData shipped = ParseConfig(kDefaultConfig);
    for (const TextGroup& group : shipped.groups) {
        for (size_t i = 0; i < group.Count(); ++i) {
            if (group.files[i] == file) return true;
        }
    }
    return false;
}
