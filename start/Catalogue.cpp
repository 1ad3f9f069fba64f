/*
 * Hands the choosers' ICatalogue calls on to the free functions that work on the configuration and
 * the learner's own texts, keeping no data of its own.
 */
#include "start/Catalogue.h"

#include "start/Config.h"
#include "start/OwnTexts.h"

namespace {

class CProgramCatalogue : public ICatalogue {
public:
    const TextGroup& Group(int nGroup) const override { return CatalogueGroup(nGroup); }
    std::string_view Header(int nGroup) const override { return GroupHeader(nGroup); }
    bool IsOwnText(int nGroup, int nIndex) const override {
        return ::IsOwnText(CatalogueGroup(nGroup), nIndex);
    }
    bool AddOwnText(int nGroup, const std::string& title, const std::vector<std::string>& lines,
                    std::string* pFile, std::string* pReason) override {
        // The leading :: matters: without it this member would call itself without end.
        return ::AddOwnText(nGroup, title, lines, pFile, pReason);
    }
    bool RemoveOwnText(int nGroup, int nIndex, std::string* pAside, std::string* pReason) override {
        return ::RemoveOwnText(nGroup, nIndex, pAside, pReason);
    }
};

}  // namespace

ICatalogue& ProgramCatalogue() {
    // Built on the first call; later calls get the same object.
    static CProgramCatalogue catalogue;
    return catalogue;
}
