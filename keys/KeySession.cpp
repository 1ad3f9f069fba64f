#include "keys/KeySession.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

#include "keys/KeyPlace.h"
#include "keys/StageLines.h"
#include "platform/Random.h"

CKeySession::CKeySession(KeySessionLinks links, std::string hangulId, bool bKorean)
    : m_links(std::move(links)),
      m_strHangulId(std::move(hangulId)),
      m_layout(bKorean ? CKeyLayout::Hangul(m_strHangulId) : CKeyLayout::English()) {
    StartRun();
}

void CKeySession::StartRun() {
    m_pRun.reset();
    m_pDrill = nullptr;
    // Each run draws other lines, from the program's one generator.
    if (m_stage == Stage::Adaptive) {
        auto pDrill = std::make_unique<CAdaptiveDrill>(
            m_links.corpus(m_layout), m_links.pStore->Load(m_layout.Id()).value_or(DrillState{}),
            NextSeed());
        m_pDrill = pDrill.get();
        m_pLines = std::move(pDrill);
    } else {
        m_pLines = std::make_unique<CStageLines>(StageKeys(m_stage, m_layout), NextSeed());
    }
    m_pRecords = m_links.records ? m_links.records(m_layout.Id()) : nullptr;
    m_pRun = std::make_unique<CKeyRun>(*m_pLines, m_pRecords.get());
    m_bFinished = false;
    m_nUnkeptSinceMs = -1;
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

void CKeySession::Tick(int64_t nNowMs) {
    if (m_nUnkeptSinceMs >= 0 && nNowMs - m_nUnkeptSinceMs >= kDrillSaveMs) SaveDrill(Tell::kOnce);
}

void CKeySession::Close() {
    if (!m_bLeft) SaveDrill(Tell::kNever);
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
    m_bFinished = m_stage != Stage::Adaptive && m_pRun->Right() >= kStageKeys;
    out.bNewLine = m_pRun->Line() != oldLine || m_pRun->Pos() < out.nOldPos || m_bFinished;
    if (m_pDrill && !m_bLeft) {
        if (m_nUnkeptSinceMs < 0) m_nUnkeptSinceMs = nNowMs;
        Tick(nNowMs);
    }
    return out;
}

QString CKeySession::StageReport() const {
    return QString::fromUtf8("%1 끝: %2타/분, 정확도 %3%  (Enter: 다시, Tab: 다음 단계)")
        .arg(QString::fromUtf8(StageName(m_stage)))
        .arg(m_pRun->KeysPerMinute())
        .arg(m_pRun->Accuracy());
}

QString CKeySession::GuideText() const {
    if (m_bFinished) return QString();
    const char next = m_pRun->Expected();
    QString text = QString::fromUtf8("다음 키  %1   %2")
                       .arg(next == ' ' ? QString::fromUtf8("띄어쓰기") : m_layout.Legend(next),
                            QString::fromUtf8(FingerName(FingerOf(next))));
    if (NeedsShift(next)) text += QString::fromUtf8(" + ") + QString::fromUtf8(ShiftName(next));
    if (m_pDrill && m_pDrill->Focus())
        text += QString::fromUtf8("     집중 키  ") + m_layout.Legend(m_pDrill->Focus());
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
    const int nIntroduced = int(m_pDrill->State().introduced.size());
    return text + QString::fromUtf8("익힌 키 %1/%2    목표 %3타/분")
                      .arg(nIntroduced)
                      .arg(nIntroduced + m_pDrill->KeysLeft())
                      .arg(m_pDrill->State().nTargetKpm);
}
