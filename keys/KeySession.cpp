#include "keys/KeySession.h"

#include <QtCore/qnamespace.h>

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "keyboard/KeyPlace.h"
#include "keys/StageLines.h"
#include "platform/Random.h"

namespace {

// What makes a key slower than a home key, as the learner reads it beside its target.
const char* ReachReason(char key) {
    const auto place = PlaceOf(key);
    const Finger finger = FingerOf(key);
    if (!place) return "";
    if (place->bShift) return "Shift";
    if (place->nRow == 0) return "숫자 줄";
    if (finger == Finger::LeftPinky || finger == Finger::RightPinky) return "소지";
    if (finger == Finger::LeftRing || finger == Finger::RightRing) return "약지";
    if (place->nRow == 3) return "아랫줄";
    if (place->nRow == 1) return "윗줄";
    return "검지 뻗기";
}

}  // namespace

CKeySession::CKeySession(KeySessionLinks links, std::string hangulId, bool bKorean)
    : m_links(std::move(links)),
      m_strHangulId(std::move(hangulId)),
      m_layout(bKorean ? CKeyLayout::Hangul(m_strHangulId) : CKeyLayout::English()) {
    StartRun();
}

void CKeySession::StartRun() {
    m_pRun.reset();
    m_pDrill = nullptr;
    const DrillState state = m_links.pStore->Load(m_layout.Id()).value_or(DrillState{});
    m_nPassedStages = state.nPassedStages;
    m_nStageTargetKpm = state.nTargetKpm;
    // Each run draws other lines, from the program's one generator.
    if (m_stage == Stage::Adaptive) {
        auto pDrill = std::make_unique<CAdaptiveDrill>(m_links.corpus(m_layout), state, NextSeed());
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

bool CKeySession::SaveDrill(Tell tell) {
    if (!m_pDrill) return true;
    m_nUnkeptSinceMs = -1;
    std::string reason;
    if (m_links.pStore->Save(m_layout.Id(), m_pDrill->State(), &reason)) return true;
    const QString text = QString::fromUtf8("맞춤 연습의 기록을 저장하지 못했습니다: %1")
                             .arg(QString::fromStdString(reason));
    if (tell == Tell::kAlways || (tell == Tell::kOnce && !m_bFailureTold)) {
        m_bFailureTold = tell == Tell::kOnce;
        if (m_links.tell) m_links.tell(text);
    } else {
        qWarning("%s", qPrintable(text));
    }
    return false;
}

bool CKeySession::Tick(int64_t nNowMs) {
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
    SaveDrill(Tell::kAlways);
    m_layout = bKorean ? CKeyLayout::Hangul(m_strHangulId) : CKeyLayout::English();
    StartRun();
    return {KeyOutcome::kAll};
}

KeyOutcome CKeySession::Leave() {
    SaveDrill(Tell::kAlways);
    TellDrillKeys();
    m_bLeft = true;
    if (m_links.writeRecords) m_links.writeRecords();
    return {KeyOutcome::kLeave};
}

KeyOutcome CKeySession::StepTarget(int nStep) {
    if (!m_pDrill) return {};
    const int nTarget = m_pDrill->State().nTargetKpm + nStep * kTargetStep;
    m_pDrill->SetTargetKpm(std::clamp(nTarget, kMinTargetKpm, kMaxTargetKpm));
    return {KeyOutcome::kFigures};
}

KeyOutcome CKeySession::AutomaticTarget() {
    if (!m_pDrill || !m_pDrill->State().bManualTarget) return {};
    m_pDrill->SetAutomaticTarget();
    return {KeyOutcome::kFigures};
}

KeyOutcome CKeySession::NextStage(int nStep) {
    return ChooseStage(Stage((int(m_stage) + kStageCount + nStep) % kStageCount));
}

KeyOutcome CKeySession::Again() {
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
    if (input.bLanguage) return Do(KeyCommand::ToggleLanguage);
    if (input.bChord) return {};
    return Strike(input.key, nNowMs);
}

KeyOutcome CKeySession::Strike(char key, int64_t nNowMs) {
    if (m_bFinished || key == 0) return {};
    KeyOutcome out{KeyOutcome::kStruck, m_pRun->Expected(), key};
    out.nOldPos = m_pRun->Pos();
    const std::string oldLine = m_pRun->Line();
    out.bRight = m_pRun->Press(key, nNowMs);
    if (!out.bRight) ++m_misses[out.expected];
    m_bFinished = m_stage != Stage::Adaptive && m_pRun->Right() >= kStageKeys;
    if (m_bFinished) JudgeStage();
    out.bNewLine = m_pRun->Line() != oldLine || m_pRun->Pos() < out.nOldPos || m_bFinished;
    if (m_pDrill && !m_bLeft) {
        if (m_nUnkeptSinceMs < 0) m_nUnkeptSinceMs = nNowMs;
        out.bBanner = Tick(nNowMs);
    }
    return out;
}

// A stage passed is kept with the layout's drill state, which no drill holds meanwhile.
void CKeySession::JudgeStage() {
    m_bStagePassed =
        m_pRun->Accuracy() >= kStagePassAccuracy && m_pRun->KeysPerMinute() >= m_nStageTargetKpm;
    if (!m_bStagePassed || IsStagePassed(m_stage)) return;
    DrillState state = m_links.pStore->Load(m_layout.Id()).value_or(DrillState{});
    state.nPassedStages |= 1u << int(m_stage);
    m_nPassedStages = state.nPassedStages;
    std::string reason;
    if (!m_links.pStore->Save(m_layout.Id(), state, &reason))
        qWarning("stage passed but not kept: %s", reason.c_str());
    if (m_links.stagePassed)
        m_links.stagePassed(QString::fromUtf8("%1 (%2)").arg(
            QString::fromUtf8(StageName(m_stage)), QString::fromStdString(m_layout.Id())));
}

// The keys missed most often, at most three, the most missed first.
QString CKeySession::MostMissedText() const {
    std::vector<std::pair<char, int>> missed(m_misses.begin(), m_misses.end());
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList names;
    for (size_t i = 0; i < std::min<size_t>(missed.size(), 3); ++i)
        names << QString::fromUtf8("%1 (%2)").arg(KeyName(missed[i].first)).arg(missed[i].second);
    return names.isEmpty() ? QString::fromUtf8("틀린 키 없음")
                           : QString::fromUtf8("많이 틀린 키 ") + names.join(QStringLiteral(", "));
}

QString CKeySession::StageReport() const {
    const QString name = QString::fromUtf8(StageName(m_stage));
    const QString verdict = m_bStagePassed
                                ? QString::fromUtf8("%1 통과! ").arg(name)
                                : QString::fromUtf8("%1 끝 (통과: 정확도 %2% 이상, %3타/분 이상) ")
                                      .arg(name)
                                      .arg(kStagePassAccuracy)
                                      .arg(m_nStageTargetKpm);
    const Stage next = Stage((int(m_stage) + 1) % kStageCount);
    return verdict + QString::fromUtf8("%1타/분, 정확도 %2%\n%3    Enter: 다시    Tab: %4")
                         .arg(m_pRun->KeysPerMinute())
                         .arg(m_pRun->Accuracy())
                         .arg(MostMissedText(), QString::fromUtf8(StageName(next)));
}

QString CKeySession::KeyName(char key) const {
    if (key == ' ') return QString::fromUtf8("띄어쓰기");
    const QString& legend = m_layout.Legend(key);
    return m_layout.IsFinal(key) ? QString::fromUtf8("받침 ") + legend : legend;
}

QString CKeySession::GuideText() const {
    if (m_bFinished) return QString();
    const char next = m_pRun->Expected();
    QString text = QString::fromUtf8("다음 키  %1   %2")
                       .arg(KeyName(next), QString::fromUtf8(FingerName(FingerOf(next))));
    if (NeedsShift(next)) text += QString::fromUtf8(" + ") + QString::fromUtf8(ShiftName(next));
    if (m_pDrill && m_pDrill->Focus())
        text += QString::fromUtf8("     집중 키  ") + KeyName(m_pDrill->Focus());
    return text;
}

QString CKeySession::FiguresText() const {
    QString text = QString::fromUtf8("타수 %1타/분    정확도 %2%    ")
                       .arg(m_pRun->KeysPerMinute())
                       .arg(m_pRun->Accuracy());
    if (!m_pDrill)
        return text + QString::fromUtf8("진행 %1/%2")
                          .arg(std::min(m_pRun->Right(), kStageKeys))
                          .arg(kStageKeys);
    const DrillState& state = m_pDrill->State();
    text += QString::fromUtf8("익힌 키 %1/%2    ")
                .arg(m_pDrill->KeysPassing())
                .arg(int(state.introduced.size()) + m_pDrill->KeysLeft());
    if (!m_pDrill->Focus()) return text + QString::fromUtf8("목표 %1타/분").arg(state.nTargetKpm);
    return text + FocusText();
}

// The focused key's speed against its own target, and why that target is lower than the
// learner's: "ㅖ 96 / 110타, Shift".
QString CKeySession::FocusText() const {
    const char focus = m_pDrill->Focus();
    const auto it = m_pDrill->State().stats.find(focus);
    const int nKpm = it == m_pDrill->State().stats.end() ? 0 : KeyKpm(it->second);
    const int nTarget = int(std::lround(m_pDrill->KeyTargetKpm(focus)));
    QString text = QString::fromUtf8("%1 %2 / %3타")
                       .arg(KeyName(focus), nKpm ? QString::number(nKpm) : QStringLiteral("–"))
                       .arg(nTarget);
    if (nTarget < m_pDrill->State().nTargetKpm)
        text += QString::fromUtf8(", ") + QString::fromUtf8(ReachReason(focus));
    if (m_pDrill->IsWeak(focus)) text += QString::fromUtf8(" (약한 키)");
    return text;
}

QString CKeySession::TargetHintText() const {
    if (!m_pDrill) return QString();
    const DrillState& state = m_pDrill->State();
    if (state.bManualTarget)
        return QString::fromUtf8("목표 %1타/분 (직접 정함)    Home 키나 자동 단추: 자동 목표로")
            .arg(state.nTargetKpm);
    const int nBefore = m_pDrill->PreviousTargetKpm();
    if (nBefore != state.nTargetKpm)
        return QString::fromUtf8("목표 %1 → %2타/분: 지난 수업의 속도를 따라 %3")
            .arg(nBefore)
            .arg(state.nTargetKpm)
            .arg(QString::fromUtf8(nBefore < state.nTargetKpm ? "올렸습니다" : "내렸습니다"));
    return QString::fromUtf8(
               "목표 %1타/분 (자동: 익힌 키의 속도를 따름)    PageUp·PageDown: 직접 정하기")
        .arg(state.nTargetKpm);
}

QString CKeySession::BannerText() const {
    const char key = m_banner.Key();
    if (!key) return QString();
    return QString::fromUtf8("새 키: %1 — %2")
        .arg(KeyName(key), QString::fromUtf8(FingerName(FingerOf(key))));
}
