#pragma once
// Where the key screen's parts lie, in its 600 x 380 coordinates, and its buttons: the
// language and the start screen at the top right, the stages under them, and the target's
// − and + beside the figures; each button's label, whether it shows and is lit, and what
// pressing it asks of the session.
#include <QRect>
#include <QString>

#include "keys/KeySession.h"
#include "platform/NamedArea.h"

inline constexpr QRect kTitleArea(16, 8, 200, 28);
inline constexpr QRect kLineArea(12, 70, 576, 48);
/// The guide, the figures, the target's hint and the drill's key strip.
inline constexpr QRect kInfoArea(12, 122, 576, 78);
/// The drill's keys in the order they come, each coloured by how well it is known.
inline constexpr QRect kStripArea(16, 181, 568, 18);
/// The new key's banner, beside the title.
inline constexpr QRect kBannerArea(108, 8, 258, 28);
inline constexpr int kCellWidth = 21, kCellTop = 72, kCellHeight = 30;

/// The cell of the drill line's key at nPos.
QRect CellRect(int nPos);

enum KeyButton {
    kKoreanButton,
    kEnglishButton,
    kHomeButton,
    kFirstStageButton,
    kTargetDownButton = kFirstStageButton + kStageCount,
    kTargetUpButton,
    kTargetAutoButton,
    kKeyButtonCount
};

QRect ButtonRect(int nButton);
QString ButtonLabel(int nButton);
/// The target's buttons show only in the adaptive drill; 자동 only while the learner has
/// set the target.
bool IsButtonShown(const CKeySession& session, int nButton);
/// The language and the stage chosen are lit.
bool IsButtonOn(const CKeySession& session, int nButton);
/// The button shown at point; -1 for none.
int ButtonAt(const CKeySession& session, QPoint point);
KeyOutcome PressButton(CKeySession& session, int nButton);
/// The buttons shown, by the names the learner reads on them.
NamedAreas ButtonAreas(const CKeySession& session);
