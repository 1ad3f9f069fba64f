/*
 * Paints the start picture with at most one lit button, and turns clicks and keys into messages
 * posted to the frame or into a dialog. Pointer and keyboard share m_nHover, the code of the lit
 * button, and m_bPlain, true while nothing is lit; OnMouseMove and HighlightButton set them and
 * OnDraw paints from m_nHover. Act carries out a button for a click and for Enter or Space alike.
 * The codes 1 to 9 index both kStartButtons and the names in Areas, so those orders must agree.
 */
#include "start/nrgsView.h"

#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "app/ProgramSettings.h"
#include "app/nrgs.h"
#include "graphics/BitmapResource.h"
#include "learners/LearnerChip.h"
#include "learners/LearnerLayout.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/TypingField.h"
#include "start/AboutDlg.h"
#include "start/ButtonKeys.h"
#include "start/Config.h"
#include "start/KeepSettings.h"
#include "start/ProgramSounds.h"
#include "start/SaveConfigOrWarn.h"
#include "start/SetupDlg.h"
#include "start/StartLayout.h"

namespace {

// Bitmap resources: the background, then the highlights of short, long, settings, game
// and About, in this order.
constexpr int kFirstPicture = 130;
constexpr int kRecordsPicture = 160;  // the highlight of 기록
constexpr int kKeysPicture = 152;     // the keyboard lit, with the key-position practice label
constexpr int kWordsPicture = 183;    // the highlight of 낱말연습
constexpr int kGamePicture = 171;     // the highlight of 게임 (134, its old note, is not shown)
constexpr int kExamPicture = 193;     // the highlight of 검정

}  // namespace

CNrgsView::CNrgsView(QWidget* pParent, CProgramSettings& settings)
    : CScreenView(pParent), m_settings(settings) {
    // Lets the screen take the keyboard focus, without which keyPressEvent would not be reached.
    setFocusPolicy(Qt::StrongFocus);
    if (!LoadConfig()) {
        ShowMessageBox(QString::fromUtf8("설정 파일 %1을(를) 읽을 수 없어 기본 설정과 기본 글 "
                                         "목록으로 시작합니다.\n파일은 바꾸지 않고 그대로 둡니다.")
                           .arg(QString::fromUtf8(kConfigFileName)));
    }
}

void CNrgsView::OnInitialUpdate() {
    // The order is the numbering: m_dibBack gets 130, m_dibShort 131, m_dibLong 132, m_dibSetup
    // 133, m_dibGame 134 and m_dibAbout 135.
    CDib* dibs[] = {&m_dibBack, &m_dibShort, &m_dibLong, &m_dibSetup, &m_dibGame, &m_dibAbout};
    int nId = kFirstPicture;
    for (CDib* pDib : dibs) AttachBitmapResource(*pDib, nId++);
    AttachBitmapResource(m_dibRecords, kRecordsPicture);
    AttachBitmapResource(m_dibKeys, kKeysPicture);
    AttachBitmapResource(m_dibWords, kWordsPicture);
    // Has to follow the loop, which attached 134 to the same bitmap.
    AttachBitmapResource(m_dibGame, kGamePicture);
    AttachBitmapResource(m_dibExam, kExamPicture);
}

QRect CNrgsView::ButtonRect(int nCode) const {
    // Codes start at 1 and the array at 0, so kKeys, 7, reads kStartButtons[6]. Codes outside 1 to
    // 9 get an empty rectangle, which contains no point and repaints nothing.
    if (nCode < kShort || nCode > kExam) return QRect();
    return kStartButtons[static_cast<size_t>(nCode - kShort)];
}

// A code without a case of its own, kNone included, gets the About picture, so OnDraw checks for
// kNone first.
const CDib& CNrgsView::HighlightOf(int nCode) const {
    switch (nCode) {
        case kShort:
            return m_dibShort;
        case kLong:
            return m_dibLong;
        case kGame:
            return m_dibGame;
        case kSetup:
            return m_dibSetup;
        case kRecords:
            return m_dibRecords;
        case kKeys:
            return m_dibKeys;
        case kWords:
            return m_dibWords;
        case kExam:
            return m_dibExam;
        default:
            return m_dibAbout;
    }
}

void CNrgsView::SetLearner(const QString& name, bool bChooser) {
    m_strLearner = name;
    m_bChooser = bChooser;
    InvalidateRect(kLearnerChip);
}

NamedAreas CNrgsView::Areas() const {
    // In the order of the hover codes, as the buttons' labels on the picture read.
    static const char* const kNames[] = {"단문연습", "장문연습",      "게임",
                                         "환경설정", "나래글판 정보", "기록",
                                         "자리연습", "낱말연습",      "타자 검정"};
    NamedAreas areas;
    for (int nCode = kShort; nCode <= kExam; ++nCode) {
        areas.push_back({QString::fromUtf8(kNames[nCode - kShort]), ButtonRect(nCode)});
    }
    // Comes after the nine buttons, so that indices 0 to 8 stay the button codes less one, as
    // FocusedArea counts them.
    if (!m_strLearner.isEmpty())
        areas.push_back({QString::fromUtf8("학습자 %1, 바꾸기").arg(m_strLearner), kLearnerChip});
    return areas;
}

int CNrgsView::FocusedArea() const {
    // An index into Areas, or -1 for none: kWords, 8, gives 7. The learner's name is not reported
    // as focused.
    return m_bPlain || m_nHover == kNone ? -1 : m_nHover - kShort;
}

int CNrgsView::ButtonAt(QPoint point) const {
    for (int nCode = kShort; nCode <= kExam; ++nCode) {
        if (ButtonRect(nCode).contains(point)) return nCode;
    }
    return kNone;
}

void CNrgsView::OnDraw(QPainter& dc) {
    m_dibBack.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    if (m_nHover != kNone) {
        const QRect rc = ButtonRect(m_nHover);
        HighlightOf(m_nHover).Draw(dc, rc.topLeft(), rc.size());
    }
    if (!m_strLearner.isEmpty()) DrawLearnerChip(dc, m_strLearner, m_bLearnerLit);
}

void CNrgsView::LightLearnerName(bool bLit) {
    if (bLit == m_bLearnerLit) return;
    m_bLearnerLit = bLit;
    InvalidateRect(kLearnerChip);
}

void CNrgsView::OnMouseMove(QPoint point) {
    LightLearnerName(!m_strLearner.isEmpty() && kLearnerChip.contains(point));
    const int nButton = ButtonAt(point);
    if (nButton == kNone) {
        // The first move off a button remembers its code here; the next move outside overwrites it
        // with kNone.
        m_nLastHover = m_nHover;
        m_nHover = kNone;
        if (!m_bPlain) InvalidateRect(ButtonRect(m_nLastHover));
        m_bPlain = true;
        Invalidate();
        return;
    }
    // Entering from outside draws the highlight; a jump straight from one button to
    // another also clears the old one, so no highlight is left on the wrong button.
    if (!m_bPlain && nButton != m_nHover) InvalidateRect(ButtonRect(m_nHover));
    if (m_bPlain || nButton != m_nHover) InvalidateRect(ButtonRect(nButton));
    m_nHover = nButton;
    m_bPlain = false;
}

void CNrgsView::OnLButtonDown(QPoint point) {
    ProgramSounds().Play("click.wav");
    // The name is looked at before the buttons. The sound has already played by then, wherever the
    // click fell.
    if (!m_strLearner.isEmpty() && kLearnerChip.contains(point))
        return PostToFrame(WM_SHOW_LEARNERS);
    Act(ButtonAt(point));
}

// Screens are switched by a posted message, so the handler that called this returns before the
// frame acts. The two dialogs run right here instead.
void CNrgsView::Act(int nCode) {
    switch (nCode) {
        case kShort:
            PostToFrame(WM_SHOW_SHORT);
            break;
        case kLong:
            PostToFrame(WM_SHOW_LONG);
            break;
        case kRecords:
            PostToFrame(WM_SHOW_RECORDS);
            break;
        case kKeys:
            PostToFrame(WM_SHOW_KEYS);
            break;
        case kWords:
            PostToFrame(WM_SHOW_WORDS);
            break;
        case kGame:
            PostToFrame(WM_SHOW_GAME);
            break;
        case kExam:
            PostToFrame(WM_SHOW_EXAM);
            break;
        case kSetup:
            // With the code left in place, HighlightButton would find this button already lit and
            // return before NotifyFocusedArea.
            m_nHover = kNone;
            RunSetupDialog();
            HighlightButton(kSetup);  // the keys go on from the button that opened it
            break;
        case kAbout:
            m_nHover = kNone;
            RunAboutDialog();
            HighlightButton(kAbout);
            break;
        default:
            break;
    }
}

bool CNrgsView::OnKeyDown(int nKey) {
    // The button's index in kStartButtons, or -1 when nothing is lit; the move below adds kShort
    // to turn the resulting index back into a code.
    const int nFrom = m_bPlain ? -1 : m_nHover - kShort;
    auto move = [&](KeyMove how) {
        HighlightButton(MoveHighlight(kStartButtons, nFrom, how) + kShort);
    };
    switch (nKey) {
        case Qt::Key_Tab:
        case Qt::Key_Right:
            move(KeyMove::Next);
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_Left:
            move(KeyMove::Previous);
            return true;
        case Qt::Key_Up:
            move(KeyMove::Up);
            return true;
        case Qt::Key_Down:
            move(KeyMove::Down);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The key still counts as handled, so it is not passed on to the base class.
            if (m_bPlain || m_nHover == kNone) return true;  // nothing highlighted
            ProgramSounds().Play("click.wav");
            Act(m_nHover);
            return true;
        case Qt::Key_F2:  // another learner, as F2 chooses another text on the practice screens
            // Without a chooser F2 does nothing, yet it is reported as handled too.
            if (m_bChooser) PostToFrame(WM_SHOW_LEARNERS);
            return true;
        default:
            return false;  // Esc among them: the start screen has nothing to leave
    }
}

void CNrgsView::HighlightButton(int nCode) {
    // Already lit: no repaint and no second notice of the focus. Otherwise the old button is
    // repainted along with the new one, so its highlight goes.
    if (!m_bPlain && nCode == m_nHover) return;
    if (!m_bPlain) InvalidateRect(ButtonRect(m_nHover));
    m_nHover = nCode;
    m_bPlain = false;
    InvalidateRect(ButtonRect(nCode));
    NotifyFocusedArea();
}

void CNrgsView::keyPressEvent(QKeyEvent* pEvent) {
    if (!OnKeyDown(pEvent->key())) CScreenView::keyPressEvent(pEvent);
}

// Qt asks this on Tab before it calls keyPressEvent; false lets the key go on to OnKeyDown.
bool CNrgsView::focusNextPrevChild(bool /*bNext*/) { return false; }  // Tab moves the highlight

void CNrgsView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    setFocus();               // back from a practice screen, the keys work here again
    LightLearnerName(false);  // the pointer moved on meanwhile
}

void CNrgsView::RunSetupDialog() {
    CSetupDlg dlg(nullptr, m_pClass, m_settings.Language());
    dlg.m_bSound = g_bSound ? 1 : 0;
    dlg.m_strRepeat = std::to_string(g_nRepeat);
    dlg.m_nScreenSize = ScreenSizeInUse(m_settings, Scale());
    // Remembered so that KeepWordRunLength can compare the new length with the one the dialog
    // opened with.
    const int nWordRun = m_settings.WordRunLength();
    dlg.m_strWordRun = std::to_string(nWordRun);
    dlg.m_bSystemIm = CTypingField::UsesSystemInputMethod() ? 1 : 0;
    dlg.DoModal();
    if (dlg.m_bOK) {
        // Both globals are set before KeepSoundAndRun, which is handed no values of its own.
        g_bSound = dlg.m_bSound;
        g_nRepeat = BoundedRepeat(std::atol(dlg.m_strRepeat.c_str()));
        KeepWordRunLength(m_settings, std::atoi(dlg.m_strWordRun.c_str()), nWordRun);
        KeepSoundAndRun(m_settings);
        KeepSystemInputMethod(m_settings, dlg.m_bSystemIm != 0);
    }
    // Reached after a cancel as well, with both globals as they were.
    SaveConfigOrWarn();  // writes only what changed
    // Compared with the size in use, not just a chosen one. With nothing chosen and a window at
    // scale 1.5 the list shows 150; confirming it unchanged then keeps no size and sends no
    // signal.
    if (dlg.m_bOK && dlg.m_nScreenSize != ScreenSizeInUse(m_settings, Scale()))
        ChangeScreenSize(dlg.m_nScreenSize);
}

void CNrgsView::ChangeScreenSize(int nSize) {
    // Kept before the signal, whose receivers may count on the size being in the settings already.
    KeepScreenSize(m_settings, nSize);
    emit screenSizeChosen(nSize);
}

void CNrgsView::RunAboutDialog() {
    CAboutDlg dlg;
    dlg.DoModal();
}
