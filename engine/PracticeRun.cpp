#include "engine/PracticeRun.h"

#include "engine/Figures.h"

TickResult CPracticeRun::Tick(std::string_view typed, int nElapsed) {
    // The finishing key is judged against the line's end, but its judgement is dropped
    // with its mark: the line's characters are those judged before it.
    const int nJudged = m_check.State().nCompared;
    const StepResult step = m_check.Run(typed, TargetLine(), nElapsed);
    if (!Finishes(typed, step)) {
        TickResult result;
        result.repaint = step.repaint;
        result.bChanged = step.bChanged;
        return result;
    }
    // A mismatch found by the finishing tick is neither marked nor counted.
    m_check.SetPaintRequest(kPaintPlain);
    FinishedLine line;
    line.nStrokes = m_check.Keys();
    line.nTicks = m_check.Ticks();
    line.nSpeed = StrokesPerMinute(line.nStrokes, line.nTicks);
    line.nJudged = nJudged;
    line.nErrors = m_nLineErrors;
    line.bEmpty = TargetLine().empty();
    TickResult result = FinishLine();
    m_nLineErrors = 0;
    result.bChanged = true;
    result.finished = line;
    return result;
}

bool CPracticeRun::RecordMark() {
    const bool bCounted = m_check.RecordMark();
    if (bCounted) ++m_nLineErrors;
    return bCounted;
}

int CPracticeRun::CountLineSpeed(bool bNothingToType) {
    const int nSpeed = m_check.TakeSpeed();
    if (bNothingToType) return 0;
    m_nSpeeds.push_back(nSpeed);
    m_nAverage = AverageSpeed(m_nSpeeds);
    return nSpeed;
}

void CPracticeRun::ClearSpeeds() {
    m_nSpeeds.clear();
    m_nAverage = 0;
}
