#pragma once
// The learner's own texts: stored in the working folder as code page 949 practice texts
// and listed in "nrgs.cfg", and taken out of the list again (the file is kept, renamed).
#include <string>
#include <vector>

#include "app/nrgs.h"

/// Stores the lines (code page 949) as a new text in the working folder, under a name
/// made from the title (code page 949) that no file and no catalogue entry uses, and
/// appends its entry to group nGroup of "nrgs.cfg". On success the new file's name; on
/// failure false and the reason, and no new file is left.
bool AddOwnText(int nGroup, const std::string& title, const std::vector<std::string>& lines,
                std::string* pFile, std::string* pReason);

/// Whether entry nIndex of the group is a text the learner brought (not a shipped one).
bool IsOwnText(const TextGroup& group, int nIndex);

/// Takes entry nIndex of catalogue group nGroup out of "nrgs.cfg", and renames its file
/// aside ("name-removed-<date>-<time>.nrg") unless another entry still names it; the
/// file is never deleted. On success the name the file now has (empty when it stayed or
/// was missing); on failure false and the reason.
bool RemoveOwnText(int nGroup, int nIndex, std::string* pAside, std::string* pReason);
