#pragma once
// What the two practice runs share: the check step over the line being typed, the
// speed of a finished line and the history of speeds behind the average. A screen
// binds a run to its field, its clock and its painter: it hands every tick's text in
// and carries out what the tick asks of it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CheckStep.h"

/// The figures of a line as it was finished, taken before the counters start again.
struct FinishedLine {
    int nStrokes = 0;
    int nTicks = 0;       ///< 10 ms units
    int nSpeed = 0;       ///< strokes per minute
    int nJudged = 0;      ///< characters of the line judged (not the key that finished it)
    int nErrors = 0;      ///< error marks counted on the line
    bool bEmpty = false;  ///< the line had nothing to type
};

/// What one tick, or a change of text, asks of the screen.
struct TickResult {
    std::optional<MarkRect> repaint;       ///< to repaint without erasing (a mark, or the strip)
    bool bLineDone = false;                ///< a line was finished: repaint the whole screen
    bool bClearFields = false;             ///< empty the typing fields
    bool bNewBest = false;                 ///< a new highest speed (the update sound)
    bool bRunOver = false;                 ///< ask whether to go on, once the tick has returned
    bool bChanged = false;                 ///< the field's text changed at this tick
    std::optional<FinishedLine> finished;  ///< the line the learner finished at this tick
};

class CPracticeRun {
public:
    explicit CPracticeRun(const ScreenConstants& screen) : m_check(screen) {}
    virtual ~CPracticeRun() = default;

    /// The chosen text's lines.
    virtual void Load(std::vector<std::string> lines) = 0;
    /// One tick with the field's text, nElapsed tick units after the last.
    TickResult Tick(std::string_view typed, int nElapsed);
    /// A paint found the mark request: records the mark; true when it counts as an error.
    bool RecordMark();

    /// The line being typed.
    virtual const std::string& TargetLine() const = 0;
    int Average() const { return m_nAverage; }
    CCheckStep& Check() { return m_check; }
    const CCheckStep& Check() const { return m_check; }

protected:
    /// Whether the tick's text finishes the line; by default once it has outgrown the line.
    virtual bool Finishes(std::string_view /*typed*/, const StepResult& step) const {
        return step.bFinished;
    }
    /// The typed text finished the line: move on and say what the screen has to do.
    virtual TickResult FinishLine() = 0;
    /// Takes the finished line's speed into the average; a line with nothing to type has
    /// no speed and leaves the average alone. Returns the speed, 0 for such a line.
    int CountLineSpeed(bool bNothingToType);
    /// A new text: no speed counted yet.
    void ClearSpeeds();
    /// Error marks counted on the line being typed.
    int LineErrors() const { return m_nLineErrors; }
    void ClearLineErrors() { m_nLineErrors = 0; }

    CCheckStep m_check;

private:
    std::vector<int> m_nSpeeds;  ///< every line finished since the text was chosen
    int m_nAverage = 0;
    int m_nLineErrors = 0;
};
