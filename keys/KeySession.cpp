/*
 * Turns key presses and commands, handed in with the time, into practice runs, and answers each
 * with a KeyOutcome that says what to repaint. OnKey sorts a press into a stage change, a command
 * or a strike, and Strike passes strikes to the current run. Changing the stage or the language
 * saves the drill first, because StartRun then rebuilds the lines, the run and the counters from
 * the stored state. Strokes not yet saved wait on a timer that Strike starts and Tick checks.
 */
#include "keys/KeySession.h"

#include <QtCore/qnamespace.h>

#include <QStringList>
#include <algorithm>

#include "keys/StageLines.h"
#include "platform/Random.h"

// The layout is built from m_strHangulId, not from the moved-from parameter, so that member must
// stay declared before m_layout. The store link is used without a null check.
CKeySession::CKeySession(KeySessionLinks links, std::string hangulId, bool bKorean)
    : m_links(std::move(links)),
      m_strHangulId(std::move(hangulId)),
      m_layout(bKorean ? CKeyLayout::Hangul(m_strHangulId) : CKeyLayout::English()) {
    StartRun();
}

void CKeySession::StartRun() {
    // The old run was built on the lines and records replaced below, so it goes before them.
    // m_pDrill points into the old lines and is cleared for the same reason.
    m_pRun.reset();
    m_pDrill = nullptr;
    // A layout with nothing stored starts from a default DrillState.
    const DrillState state = m_links.pStore->Load(m_layout.Id()).value_or(DrillState{});
    m_nPassedStages = state.nPassedStages;
    m_nStageTargetKpm = state.nTargetKpm;
    // Each run draws other lines, from the program's one generator.
    if (m_stage == Stage::Adaptive) {
        auto pDrill = std::make_unique<CAdaptiveDrill>(m_links.corpus(m_layout), state, NextSeed());
        // m_pLines owns the drill; this raw pointer only gives access to its drill-specific
        // methods and stays null in a classic stage.
        m_pDrill = pDrill.get();
        m_pLines = std::move(pDrill);
    } else {
        m_pLines = std::make_unique<CStageLines>(StageKeys(m_stage, m_layout), NextSeed());
    }
    m_pRecords = m_links.records ? m_links.records(m_layout.Id()) : nullptr;
    m_pRun = std::make_unique<CKeyRun>(*m_pLines, m_pRecords.get());
    m_bFinished = false;
    m_bStagePassed = false;
    m_misses.clear();
    m_nUnkeptSinceMs = -1;
    m_banner.Start(m_pDrill ? m_pDrill->NewKey() : 0);
}

// Does nothing and reports success in a classic stage. A failure is always logged or told,
// according to tell.
bool CKeySession::SaveDrill(Tell tell) {
    if (!m_pDrill) return true;
    // Cleared even if the save fails, so Tick does not retry on every call; the next stroke starts
    // a new wait of kDrillSaveMs.
    m_nUnkeptSinceMs = -1;
    std::string reason;
    if (m_links.pStore->Save(m_layout.Id(), m_pDrill->State(), &reason)) return true;
    const QString text = QString::fromUtf8("맞춤 연습의 기록을 저장하지 못했습니다: %1")
                             .arg(QString::fromStdString(reason));
    // With kOnce the first failure is told and later ones are only logged. A failure under kAlways
    // is told each time and clears the flag, so the next one while typing is told again.
    if (tell == Tell::kAlways || (tell == Tell::kOnce && !m_bFailureTold)) {
        m_bFailureTold = tell == Tell::kOnce;
        if (m_links.tell) m_links.tell(text);
    } else {
        qWarning("%s", qPrintable(text));
    }
    return false;
}

bool CKeySession::Tick(int64_t nNowMs) {
    // The wait runs from the first unkept stroke: one struck at 1000 ms is saved by the first tick
    // at 6000 ms or later.
    if (m_nUnkeptSinceMs >= 0 && nNowMs - m_nUnkeptSinceMs >= kDrillSaveMs) SaveDrill(Tell::kOnce);
    return m_pDrill && m_banner.Update(m_pDrill->NewKey(), nNowMs);
}

void CKeySession::Close() {
    if (m_bLeft) return;
    SaveDrill(Tell::kNever);
    TellDrillKeys();
}

// The keys by their legends; the weakest are those introduced that have not passed since,
// at most five, in the order they came.
void CKeySession::TellDrillKeys() {
    if (!m_pDrill || !m_links.drillKeys || m_pDrill->State().introduced.empty()) return;
    QStringList introduced, weakest;
    for (const char key : m_pDrill->State().introduced) {
        introduced << KeyName(key);
        if (!m_pDrill->Passes(key) && weakest.size() < 5) weakest << KeyName(key);
    }
    m_links.drillKeys(introduced.join(u' '), weakest.join(u' '));
}

KeyOutcome CKeySession::ChooseStage(Stage stage) {
    // Refused before anything is saved or reset, so the run under way goes on.
    if (stage == Stage::Adaptive && m_links.corpus(m_layout).keyOrder.empty()) {
        if (m_links.tell)
            m_links.tell(
                QString::fromUtf8(
                    "맞춤 연습에 쓸 %1 연습글을 찾지 못했습니다. 목록의 연습글 파일을 확인하세요.")
                    .arg(QString::fromUtf8(IsKorean() ? "한글" : "영문")));
        return {};
    }
    SaveDrill(Tell::kAlways);
    m_stage = stage;
    StartRun();
    return {KeyOutcome::kAll};
}

KeyOutcome CKeySession::SetKorean(bool bKorean) {
    if (bKorean == IsKorean()) return {};
    // SaveDrill files the state under m_layout's id, so it must run before the layout changes, or
    // the old layout's progress would be stored under the new one.
    SaveDrill(Tell::kAlways);
    m_layout = bKorean ? CKeyLayout::Hangul(m_strHangulId) : CKeyLayout::English();
    StartRun();
    return {KeyOutcome::kAll};
}

KeyOutcome CKeySession::Leave() {
    SaveDrill(Tell::kAlways);
    TellDrillKeys();
    // Makes a later Close do nothing and keeps Strike from starting the save timer again.
    m_bLeft = true;
    if (m_links.writeRecords) m_links.writeRecords();
    return {KeyOutcome::kLeave};
}

KeyOutcome CKeySession::StepTarget(int nStep) {
    if (!m_pDrill) return {};
    const int nTarget = m_pDrill->State().nTargetKpm + nStep * kTargetStep;
    // At the limits a step has no effect: 200 goes to 210, but 1000 stays 1000.
    m_pDrill->SetTargetKpm(std::clamp(nTarget, kMinTargetKpm, kMaxTargetKpm));
    return {KeyOutcome::kFigures};
}

KeyOutcome CKeySession::AutomaticTarget() {
    if (!m_pDrill || !m_pDrill->State().bManualTarget) return {};
    m_pDrill->SetAutomaticTarget();
    return {KeyOutcome::kFigures};
}

KeyOutcome CKeySession::NextStage(int nStep) {
    // kStageCount is added because % of a negative number is negative in C++; a step of -1 from
    // stage 0 thus gives the last stage.
    return ChooseStage(Stage((int(m_stage) + kStageCount + nStep) % kStageCount));
}

KeyOutcome CKeySession::Again() {
    // Only a finished classic stage restarts, so Enter in mid-run loses nothing, and no drill
    // needs saving.
    if (!m_bFinished) return {};
    StartRun();
    return {KeyOutcome::kAll};
}

KeyOutcome CKeySession::Do(KeyCommand command) {
    switch (command) {
        case KeyCommand::Korean:
            return SetKorean(true);
        case KeyCommand::English:
            return SetKorean(false);
        case KeyCommand::ToggleLanguage:
            return SetKorean(!IsKorean());
        case KeyCommand::Leave:
            return Leave();
        case KeyCommand::TargetDown:
            return StepTarget(-1);
        case KeyCommand::TargetUp:
            return StepTarget(1);
        case KeyCommand::TargetAutomatic:
            return AutomaticTarget();
        case KeyCommand::Again:
            return Again();
    }
    return {};
}

KeyOutcome CKeySession::OnKey(const KeyInput& input, int64_t nNowMs) {
    const int nKey = input.nQtKey;
    // Relies on the Qt codes of the function keys being consecutive, in the order of Stage.
    if (nKey >= Qt::Key_F1 && nKey < Qt::Key_F1 + kStageCount)
        return ChooseStage(Stage(nKey - Qt::Key_F1));
    switch (nKey) {
        case Qt::Key_Escape:
            return Leave();
        case Qt::Key_Tab:
            return NextStage(1);
        case Qt::Key_Backtab:
            return NextStage(-1);
        case Qt::Key_Hangul:
            return Do(KeyCommand::ToggleLanguage);
        case Qt::Key_PageUp:
            return StepTarget(1);
        case Qt::Key_PageDown:
            return StepTarget(-1);
        case Qt::Key_Home:
            return AutomaticTarget();
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Again();
        default:
            break;
    }
    // Tested before the chord, since right Alt may also be reported as a held Alt.
    if (input.bLanguage) return Do(KeyCommand::ToggleLanguage);
    if (input.bChord) return {};
    return Strike(input.key, nNowMs);
}

KeyOutcome CKeySession::Strike(char key, int64_t nNowMs) {
    if (m_bFinished || key == 0) return {};
    KeyOutcome out{KeyOutcome::kStruck, m_pRun->Expected(), key};
    out.nOldPos = m_pRun->Pos();
    // A copy, taken before Press, to compare with the line afterwards.
    const std::string oldLine = m_pRun->Line();
    out.bRight = m_pRun->Press(key, nNowMs);
    if (!out.bRight) ++m_misses[out.expected];
    // Only right presses count towards the end; the adaptive drill never finishes.
    m_bFinished = m_stage != Stage::Adaptive && m_pRun->Right() >= kStageKeys;
    if (m_bFinished) JudgeStage();
    // The position falling back reveals a new line whose text equals the old one.
    out.bNewLine = m_pRun->Line() != oldLine || m_pRun->Pos() < out.nOldPos || m_bFinished;
    if (m_pDrill && !m_bLeft) {
        // Later strokes leave the start time alone; otherwise steady typing would put the save off
        // forever.
        if (m_nUnkeptSinceMs < 0) m_nUnkeptSinceMs = nNowMs;
        out.bBanner = Tick(nNowMs);
    }
    return out;
}

// A stage passed is kept with the layout's drill state, which no drill holds meanwhile.
void CKeySession::JudgeStage() {
    m_bStagePassed =
        m_pRun->Accuracy() >= kStagePassAccuracy && m_pRun->KeysPerMinute() >= m_nStageTargetKpm;
    // A repeated pass still shows in the report through m_bStagePassed, but is neither stored nor
    // announced again.
    if (!m_bStagePassed || IsStagePassed(m_stage)) return;
    // The whole state is loaded and written back, so the drill's keys and figures survive the
    // change of one bit.
    DrillState state = m_links.pStore->Load(m_layout.Id()).value_or(DrillState{});
    // With stage 0 passed (1), passing stage 2 adds 4 and gives 5.
    state.nPassedStages |= 1u << int(m_stage);
    m_nPassedStages = state.nPassedStages;
    std::string reason;
    if (!m_links.pStore->Save(m_layout.Id(), state, &reason))
        qWarning("stage passed but not kept: %s", reason.c_str());
    if (m_links.stagePassed)
        m_links.stagePassed(QString::fromUtf8("%1 (%2)").arg(
            QString::fromUtf8(StageName(m_stage)), QString::fromStdString(m_layout.Id())));
}
