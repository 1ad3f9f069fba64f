// What the key-position screen says: the stage's report, the guide to the next key, the
// figures, the drill's target and the new key's banner, all read from the session.
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "keyboard/KeyPlace.h"
#include "keys/KeySession.h"

namespace {

// What makes a key slower than a home key, as the learner reads it beside its target.
const char* ReachReason(char key) {
    // The first matching reason wins, so a shifted key on the number row reads "Shift", not the
    // row. Row 0 is the number row, 1 the upper and 3 the lower. What falls through is a key off
    // those rows and off the ring and little fingers, described as an index finger's stretch.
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

// The keys missed most often, at most three, the most missed first.
QString CKeySession::MostMissedText() const {
    // The map yields keys in character order and the stable sort keeps that order among equals:
    // misses a 2, f 5, j 2, s 1 give f, a, j.
    std::vector<std::pair<char, int>> missed(m_misses.begin(), m_misses.end());
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList names;
    // The smaller of the two sizes covers runs with fewer than three missed keys, and with none
    // the list stays empty and the other text is used.
    for (size_t i = 0; i < std::min<size_t>(missed.size(), 3); ++i)
        names << QString::fromUtf8("%1 (%2)").arg(KeyName(missed[i].first)).arg(missed[i].second);
    return names.isEmpty() ? QString::fromUtf8("틀린 키 없음")
                           : QString::fromUtf8("많이 틀린 키 ") + names.join(QStringLiteral(", "));
}

// Meaningful only after JudgeStage has set m_bStagePassed. A stage that was not passed also shows
// the accuracy and speed it required; the figures, the missed keys and the key hints follow either
// way.
QString CKeySession::StageReport() const {
    const QString name = QString::fromUtf8(StageName(m_stage));
    const QString verdict = m_bStagePassed
                                ? QString::fromUtf8("%1 통과! ").arg(name)
                                : QString::fromUtf8("%1 끝 (통과: 정확도 %2% 이상, %3타/분 이상) ")
                                      .arg(name)
                                      .arg(kStagePassAccuracy)
                                      .arg(m_nStageTargetKpm);
    // Wraps as NextStage(1) does, so the name shown is the stage Tab asks for, the first one after
    // the last.
    const Stage next = Stage((int(m_stage) + 1) % kStageCount);
    return verdict + QString::fromUtf8("%1타/분, 정확도 %2%\n%3    Enter: 다시    Tab: %4")
                         .arg(m_pRun->KeysPerMinute())
                         .arg(m_pRun->Accuracy())
                         .arg(MostMissedText(), QString::fromUtf8(StageName(next)));
}

QString CKeySession::KeyName(char key) const {
    // A space has no visible legend, so it is named in words.
    if (key == ' ') return QString::fromUtf8("띄어쓰기");
    const QString& legend = m_layout.Legend(key);
    // The prefix tells a final consonant from an initial one with the same letter, which matters
    // where a layout gives them separate keys.
    return m_layout.IsFinal(key) ? QString::fromUtf8("받침 ") + legend : legend;
}

QString CKeySession::GuideText() const {
    // After the end Strike ignores keys, so there is no next key to guide to.
    if (m_bFinished) return QString();
    const char next = m_pRun->Expected();
    QString text = QString::fromUtf8("다음 키  %1   %2")
                       .arg(KeyName(next), QString::fromUtf8(FingerName(FingerOf(next))));
    if (NeedsShift(next)) text += QString::fromUtf8(" + ") + QString::fromUtf8(ShiftName(next));
    // Focus() is 0 when the lesson has no focused key, and the text then ends with the finger.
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
    // The total is the keys introduced plus those still to come: with 6 introduced, 20 left and 4
    // passing it reads 4/26.
    text += QString::fromUtf8("익힌 키 %1/%2    ")
                .arg(m_pDrill->KeysPassing())
                .arg(int(state.introduced.size()) + m_pDrill->KeysLeft());
    // Without a focus there is no single key to compare, so the learner's overall target stands in
    // its place.
    if (!m_pDrill->Focus()) return text + QString::fromUtf8("목표 %1타/분").arg(state.nTargetKpm);
    return text + FocusText();
}

// The focused key's speed against its own target, and why that target is lower than the
// learner's: "ㅖ 96 / 110타, Shift".
QString CKeySession::FocusText() const {
    // Needs a focused key; FiguresText calls it only after checking that there is one.
    const char focus = m_pDrill->Focus();
    const KeyStat* pStat = StatOf(m_pDrill->State(), focus);
    // 0 stands for no speed yet, as before the key's first strike, and is shown as a dash below.
    const int nKpm = pStat ? KeyKpm(*pStat) : 0;
    // Rounded before the comparison below, so a reason appears only when the number shown is
    // lower: against 200, a key target of 199.7 shows as 200 with no reason, while 180 gets one.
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
    // Tested first, so a target set by hand is never described as following the last lesson.
    if (state.bManualTarget)
        return QString::fromUtf8("목표 %1타/분 (직접 정함)    Home 키나 자동 단추: 자동 목표로")
            .arg(state.nTargetKpm);
    const int nBefore = m_pDrill->PreviousTargetKpm();
    // A move from 200 to 210 reads as raised and the reverse as lowered; with no change the
    // general hint below is used.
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
    // 0 means that no key is being announced, which gives an empty text.
    const char key = m_banner.Key();
    if (!key) return QString();
    return QString::fromUtf8("새 키: %1 — %2")
        .arg(KeyName(key), QString::fromUtf8(FingerName(FingerOf(key))));
}
