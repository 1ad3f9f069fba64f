/*
 * Answers, from a button's number alone or with the session's state, where it lies, what it says,
 * whether it shows or is lit and what pressing it does. The stage buttons sit in the middle of the
 * numbering and are placed by arithmetic, the others case by case. ButtonAt and ButtonAreas both
 * ask IsButtonShown, so a hidden button is neither hit nor named.
 */
#include "keys/KeyScreenLayout.h"

namespace {

bool IsStageButton(int nButton) {
    return nButton >= kFirstStageButton && nButton < kTargetDownButton;
}

}  // namespace

QRect CellRect(int nPos) {
    // One pixel of each step is left as a gap. A full line of 26 keys ends at 27 + 26 * 21 = 573,
    // which leaves 15 pixels on either side within kLineArea.
    return QRect(27 + nPos * kCellWidth, kCellTop, kCellWidth - 1, kCellHeight);
}

QRect ButtonRect(int nButton) {
    // Tabs are 70 wide and step by 73, so the third one starts at 12 + 2 * 73 = 158.
    if (IsStageButton(nButton)) return QRect(12 + (nButton - kFirstStageButton) * 73, 40, 70, 24);
    switch (nButton) {
        case kKoreanButton:
            return QRect(372, 10, 64, 22);
        case kEnglishButton:
            return QRect(440, 10, 64, 22);
        case kHomeButton:
            return QRect(516, 10, 72, 22);
        case kTargetDownButton:
            return QRect(534, 146, 24, 18);
        case kTargetAutoButton:
            return QRect(544, 166, 42, 16);
        // kTargetUpButton, the one button without a case of its own.
        default:
            return QRect(562, 146, 24, 18);
    }
}

QString ButtonLabel(int nButton) {
    if (IsStageButton(nButton))
        return QString::fromUtf8(StageName(Stage(nButton - kFirstStageButton)));
    const char* labels[] = {"한글", "English", "시작화면", "−", "+", "자동"};
    // The stages have no entry here, so later buttons step back by kStageCount: kTargetDownButton,
    // which is 3 + kStageCount, lands on index 3. The labels must keep the order of KeyButton.
    return QString::fromUtf8(labels[nButton < kFirstStageButton ? nButton : nButton - kStageCount]);
}

bool IsButtonShown(const CKeySession& session, int nButton) {
    if (nButton < kTargetDownButton) return true;
    // Settles all three target buttons when there is no drill, and keeps the next line from
    // dereferencing null.
    if (!session.Drill()) return false;
    return nButton != kTargetAutoButton || session.Drill()->State().bManualTarget;
}

bool IsButtonOn(const CKeySession& session, int nButton) {
    if (nButton == kKoreanButton) return session.IsKorean();
    if (nButton == kEnglishButton) return !session.IsKorean();
    return nButton == kFirstStageButton + int(session.CurrentStage());
}

int ButtonAt(const CKeySession& session, QPoint point) {
    for (int i = 0; i < kKeyButtonCount; ++i) {
        if (IsButtonShown(session, i) && ButtonRect(i).contains(point)) return i;
    }
    return -1;
}

// Does not ask whether the button is shown, and a number without a case, -1 included, counts as
// target up, so pass only a button that ButtonAt found.
KeyOutcome PressButton(CKeySession& session, int nButton) {
    if (IsStageButton(nButton)) return session.ChooseStage(Stage(nButton - kFirstStageButton));
    switch (nButton) {
        case kKoreanButton:
            return session.Do(KeyCommand::Korean);
        case kEnglishButton:
            return session.Do(KeyCommand::English);
        case kHomeButton:
            return session.Do(KeyCommand::Leave);
        case kTargetDownButton:
            return session.Do(KeyCommand::TargetDown);
        case kTargetAutoButton:
            return session.Do(KeyCommand::TargetAutomatic);
        default:
            return session.Do(KeyCommand::TargetUp);
    }
}

NamedAreas ButtonAreas(const CKeySession& session) {
    NamedAreas areas;
    for (int i = 0; i < kKeyButtonCount; ++i) {
        if (!IsButtonShown(session, i)) continue;
        // The target's buttons read as what they change: the learner sees them beside it.
        QString name = ButtonLabel(i);
        if (i >= kTargetDownButton) name.prepend(QString::fromUtf8("목표 "));
        areas.push_back({name, ButtonRect(i)});
    }
    return areas;
}
