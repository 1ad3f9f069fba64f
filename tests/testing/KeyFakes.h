#pragma once
// The fakes that key-practice tests share, without widgets: drill lines given by the test,
// a sink that keeps every struck key, a drill store in memory that can be made to fail,
// and a learner who types a run's lines at set speeds.
#include <map>
#include <string>
#include <vector>

#include "keys/DrillStore.h"
#include "keys/KeyRun.h"

/// Lines given by the test, then empty ones; every stroke heard is kept.
class CScriptedLines : public IKeyLines {
public:
    explicit CScriptedLines(std::vector<std::string> lines) : m_lines(std::move(lines)) {}
    std::string NextLine() override {
        return m_nNext < m_lines.size() ? m_lines[m_nNext++] : std::string();
    }
    void OnKeyStroke(const KeyStroke& stroke) override { m_heard.push_back(stroke); }
    std::vector<KeyStroke> m_heard;

private:
    std::vector<std::string> m_lines;
    size_t m_nNext = 0;
};

/// Keeps every struck key it hears, with the layout it was made for.
class CStrokeLog : public IKeyStrokeSink {
public:
    explicit CStrokeLog(std::string layoutId = {}, std::vector<std::string>* pLayouts = nullptr)
        : m_strLayout(std::move(layoutId)), m_pLayouts(pLayouts) {}
    void OnKeyStroke(const KeyStroke& stroke) override {
        m_heard.push_back(stroke);
        if (m_pLayouts) m_pLayouts->push_back(m_strLayout);
    }
    std::vector<KeyStroke> m_heard;

private:
    std::string m_strLayout;
    std::vector<std::string>* m_pLayouts;  ///< where each stroke's layout is noted, when given
};

/// Drill states in memory; saves fail with m_strFailure when it is set.
class CMemoryDrillStore : public IDrillStore {
public:
    std::optional<DrillState> Load(const std::string& layoutId) override {
        const auto it = m_states.find(layoutId);
        return it == m_states.end() ? std::nullopt : std::optional<DrillState>(it->second);
    }
    bool Save(const std::string& layoutId, const DrillState& state, std::string* pReason) override {
        ++m_nSaves;
        if (!m_strFailure.empty()) {
            if (pReason) *pReason = m_strFailure;
            return false;
        }
        m_states[layoutId] = state;
        return true;
    }
    std::map<std::string, DrillState> m_states;
    std::string m_strFailure;
    int m_nSaves = 0;
};

/// A learner who strikes every key in a set time, slower on one key, on a clock of their own.
class CLearner {
public:
    char m_slowKey = 0;
    int64_t m_nSlowMs = 600;
    int64_t m_nFastMs = 150;  // 400 keys a minute, well above the default target
    int64_t m_nNow = 1000;

    /// The time of the next key, which the learner strikes then.
    int64_t NextTime(char key) { return m_nNow += key == m_slowKey ? m_nSlowMs : m_nFastMs; }
    /// Types the run's current line to its end; returns the line.
    std::string TypeLine(CKeyRun& run) {
        const std::string line = run.Line();
        for (const char key : line) run.Press(key, NextTime(key));
        return line;
    }
};
