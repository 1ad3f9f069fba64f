#pragma once
// A check step over a scripted field: tests set the field's text before each tick,
// paint when they like, and read what the step asked to repaint and finished.
#include <string>
#include <vector>

#include "engine/CheckStep.h"
#include "short/ShortLayout.h"

class CScriptedLine : public CCheckStep {
public:
    explicit CScriptedLine(std::string target, const ScreenConstants& screen = kShortLayout.marks)
        : CCheckStep(screen), m_strTarget(std::move(target)) {}

    /// One tick with the field holding text.
    void Tick(const std::string& text) {
        const StepResult result = Run(text, m_strTarget, 1);
        if (result.repaint) m_invalidated.push_back(*result.repaint);
        if (result.bFinished) ++m_nFinished;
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
        if (PaintRequest() == kPaintMark)
            m_nErrors += RecordMark();
        else if (PaintRequest() == kPaintPlain)
            OnPlainPaint();
    }

    int m_nErrors = 0;
    int m_nFinished = 0;
    std::vector<MarkRect> m_invalidated;

private:
    std::string m_strTarget;
};
