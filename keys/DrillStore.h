#pragma once
// Where the adaptive drill's state is kept between runs, one state a layout: a small text
// file; tests put a store of their own in its place.
#include <optional>
#include <string>

#include "keys/KeyStat.h"

class IDrillStore {
public:
    virtual ~IDrillStore() = default;
    virtual std::optional<DrillState> Load(const std::string& layoutId) = 0;
    /// False (and a reason) when it could not be kept.
    virtual bool Save(const std::string& layoutId, const DrillState& state,
                      std::string* pReason) = 0;
};

/// A small text file in the working folder, replaced atomically on every save.
class CDrillFile : public IDrillStore {
public:
    explicit CDrillFile(std::string path = "keydrill.txt") : m_strPath(std::move(path)) {}
    std::optional<DrillState> Load(const std::string& layoutId) override;
    bool Save(const std::string& layoutId, const DrillState& state, std::string* pReason) override;

private:
    std::string m_strPath;
};

/// The file's lines for one layout, and back; lines of other layouts are left alone.
std::string FormatDrillState(const std::string& layoutId, const DrillState& state);
std::optional<DrillState> ParseDrillState(const std::string& bytes, const std::string& layoutId);
