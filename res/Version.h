#pragma once
// The program's version record: the numbers and names it reports about itself.
#include <string_view>

struct VersionRecord {
    std::string_view fileVersion;     // "1.0.0.4"
    std::string_view productVersion;  // "1.0.0.4"
    std::string_view productName;     // UTF-8, as every field here
    std::string_view fileDescription;
    std::string_view comments;
    std::string_view companyName;
    std::string_view legalCopyright;
    std::string_view internalName;
    std::string_view originalFilename;
};

/// The version record of this build of the program.
const VersionRecord& ProgramVersion();
/// The version as the learner sees it in the caption, --version and the package: "1.04".
std::string_view ProgramVersionText();
