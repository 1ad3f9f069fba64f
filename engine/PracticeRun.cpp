#include "engine/PracticeRun.h"

#include "engine/Speed.h"

TickResult CPracticeRun::Tick(std::string_view typed, int nElapsed) {
    const StepResult step = m_check.Run(typed, TargetLine(), nElapsed);
    if (!step.bFinished) return {step.repaint, false, false, false, false, step.bChanged};
    // A mismatch found by the finishing tick is neither marked nor counted.
    m_check.SetPaintRequest(kPaintPlain);
    TickResult result = FinishLine();
    result.bChanged = true;
    return result;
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
