#pragma once
// The catalogue of practice texts as the choosers use it: its four groups by number (0 short
// Korean, 1 short English, 2 long Korean, 3 long English), their headers in "nrgs.cfg", and
// the learner's own texts added to a group and taken out of it again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/TextGroup.h"

class ICatalogue {
public:
    virtual ~ICatalogue() = default;
    /// Group nGroup as it is now.
    virtual const TextGroup& Group(int nGroup) const = 0;
    /// The group's header line in "nrgs.cfg", code page 949.
    virtual std::string_view Header(int nGroup) const = 0;
    /// Whether entry nIndex of the group is a text the learner brought.
    virtual bool IsOwnText(int nGroup, int nIndex) const = 0;
    /// Stores the lines (code page 949) as a new text of the group under the title; the new
    /// file's name, or false and the reason.
    virtual bool AddOwnText(int nGroup, const std::string& title,
                            const std::vector<std::string>& lines, std::string* pFile,
                            std::string* pReason) = 0;
    /// Takes entry nIndex out of the group; the name its file has now (empty when it kept its
    /// name), or false and the reason.
    virtual bool RemoveOwnText(int nGroup, int nIndex, std::string* pAside,
                               std::string* pReason) = 0;
};
