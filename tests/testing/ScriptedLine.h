#pragma once
// A check step bound to a scripted field: tests set the field's text before each tick,
// paint when they like, and read what the step invalidated and finished.
#include <string>
#include <vector>

#include "engine/CheckStep.h"

class CScriptedLine : public CCheckStep {
public:
    explicit CScriptedLine(std::string target, const ScreenConstants& screen = kShort)
        : CCheckStep(screen), m_strTarget(std::move(target)) {
        m_nTargetLen = static_cast<int>(m_strTarget.size());
    }

    static constexpr ScreenConstants kShort{75, 128, 450, 55, 55};
    static constexpr ScreenConstants kLong{68, 113, 468, 60, 58};

    /// One tick with the field holding text.
    void Tick(const std::string& text) {
        m_strField = text;
        RunCheckStep(1);
    }
    /// Ticks through every text in turn, painting after each as the screen would.
    void Type(const std::vector<std::string>& texts) {
        for (const auto& text : texts) {
            Tick(text);
            Paint();
        }
    }
    /// What a paint does with the pending request; counts recorded errors.
    void Paint() {
        if (m_nPaint == kPaintMark) m_nErrors += RecordMark();
        else if (m_nPaint == kPaintPlain) OnPlainPaint();
    }

    int m_nErrors = 0;
    int m_nFinished = 0;
    std::vector<MarkRect> m_invalidated;
    bool DelPending() const { return m_bDelPending; }
    int MarkAt(int n) const { return m_nMarkAt[n]; }
    int NewestMark() const { return m_nMarks[m_nMarkCount - 1]; }

protected:
    std::string ReadField() override { return m_strField; }
    const std::string& TargetLine() const override { return m_strTarget; }
    void InvalidateMarkRect(const MarkRect& rc) override { m_invalidated.push_back(rc); }
    void FinishLine() override { ++m_nFinished; }

private:
    std::string m_strTarget;
    std::string m_strField;
};
