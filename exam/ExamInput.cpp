/*
 * Turns raw input into session calls and names the clickable areas. A key is first translated to a
 * session key; a click is matched against the layout's rectangles for the current mode and becomes
 * a picked choice or the same key its button stands for, so mouse and keyboard share the session's
 * rules. The session changes its own state and the returned action tells the caller what else to
 * do.
 */
#include "exam/ExamInput.h"

#include <QtCore/qnamespace.h>

#include "exam/ExamLayout.h"

namespace {

// The language or length shown at a point of the chooser, as the choice it makes.
std::optional<ExamChoice> ExamChoiceAt(QPoint point, const ExamChoice& current) {
    // The half of the choice not clicked is carried over from current: a click on 한글 keeps the
    // minutes, a click on a length keeps the language.
    if (kExamKoreanChoice.contains(point)) return ExamChoice{true, current.nMinutes};
    if (kExamEnglishChoice.contains(point)) return ExamChoice{false, current.nMinutes};
    // The rectangles run parallel to kExamMinutes, so a length added there needs its rectangle in
    // the layout as well.
    for (size_t i = 0; i < kExamMinutes.size(); ++i) {
        if (kExamMinuteChoices[i].contains(point))
            return ExamChoice{current.bKorean, kExamMinutes[i]};
    }
    return std::nullopt;
}

}  // namespace

std::optional<ExamKey> ExamKeyOf(int nQtKey) {
    switch (nQtKey) {
        case Qt::Key_Escape:
            return ExamKey::kEscape;
        case Qt::Key_F2:
            return ExamKey::kChoose;
        case Qt::Key_F3:
            return ExamKey::kCertificate;
        case Qt::Key_F4:
            return ExamKey::kPrint;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ExamKey::kEnter;
        case Qt::Key_Up:
            return ExamKey::kUp;
        case Qt::Key_Down:
        case Qt::Key_Tab:
            return ExamKey::kDown;
        case Qt::Key_Left:
            return ExamKey::kLeft;
        case Qt::Key_Right:
            return ExamKey::kRight;
        default:
            return std::nullopt;
    }
}

ExamAction ClickExam(CExamSession& session, QPoint point) {
    const ExamMode mode = session.Mode();
    if (mode == ExamMode::kChoosing) {
        // A click that misses every choice falls through to the panel's two buttons, which stay
        // live in each mode.
        if (const auto choice = ExamChoiceAt(point, session.Choice())) return session.Pick(*choice);
    }
    // The button's place is tested whatever the ending; the session itself ignores the key when no
    // certificate may be given.
    if (mode == ExamMode::kResult && kExamCertificateButton.contains(point))
        return session.OnKey(ExamKey::kCertificate);
    if (mode == ExamMode::kCertificate) {
        if (kCertificateSaveButton.contains(point)) return session.OnKey(ExamKey::kEnter);
        if (kCertificatePrintButton.contains(point)) return session.OnKey(ExamKey::kPrint);
        if (kCertificateBackButton.contains(point)) return session.OnKey(ExamKey::kEscape);
    }
    if (kExamSelectButton.contains(point)) return session.OnKey(ExamKey::kChoose);
    if (!kExamHomeButton.contains(point)) return ExamAction::kNone;
    // Leaving is only reported here; the session's mode stays as it is, so a running test goes on
    // until the caller has its answer.
    return mode == ExamMode::kRunning ? ExamAction::kAskAbandonAndLeave : ExamAction::kLeave;
}

NamedAreas ExamAreas(const CExamSession& session) {
    NamedAreas areas;
    switch (session.Mode()) {
        case ExamMode::kChoosing:
            areas.push_back({QString::fromUtf8("한글"), kExamKoreanChoice});
            areas.push_back({QStringLiteral("English"), kExamEnglishChoice});
            for (size_t i = 0; i < kExamMinutes.size(); ++i)
                areas.push_back(
                    {QString::fromUtf8("%1분").arg(kExamMinutes[i]), kExamMinuteChoices[i]});
            break;
        case ExamMode::kResult:
            // Listed under the same condition that lets the key work, so no name is given to a
            // button that does nothing.
            if (session.MayCertify())
                areas.push_back({QString::fromUtf8("인증서"), kExamCertificateButton});
            break;
        case ExamMode::kCertificate:
            areas.push_back({QString::fromUtf8("저장"), kCertificateSaveButton});
            areas.push_back({QString::fromUtf8("인쇄"), kCertificatePrintButton});
            areas.push_back({QString::fromUtf8("돌아가기"), kCertificateBackButton});
            break;
        default:
            break;
    }
    areas.push_back({QString::fromUtf8("시작화면"), kExamHomeButton});
    areas.push_back({QString::fromUtf8("검정선택"), kExamSelectButton});
    return areas;
}
