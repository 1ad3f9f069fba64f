#include "start/nrgsView.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "app/nrgs.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "start/AboutDlg.h"
#include "start/ButtonKeys.h"
#include "start/Config.h"
#include "start/SaveConfigOrWarn.h"
#include "start/SetupDlg.h"
#include "start/StartLayout.h"

namespace {

// Bitmap resources: the background, then the highlights of short, long, settings, game
// and About, in this order.
constexpr int kFirstPicture = 130;
// The keyboard lit, with the key-position practice label.
constexpr int kKeysPicture = 152;

// The hover code of each rectangle of kStartButtons.
constexpr std::array<int, kStartButtons.size()> kButtonCodes = {
    CNrgsView::kShort, CNrgsView::kLong,  CNrgsView::kGame,
    CNrgsView::kSetup, CNrgsView::kAbout, CNrgsView::kKeys};

// The index into kStartButtons of button nCode; -1 for none.
int IndexOfButton(int nCode) {
    const auto it = std::find(kButtonCodes.begin(), kButtonCodes.end(), nCode);
    return it == kButtonCodes.end() ? -1 : static_cast<int>(it - kButtonCodes.begin());
}

}  // namespace

CNrgsView::CNrgsView(QWidget* pParent) : CScreenView(pParent) {
    setFocusPolicy(Qt::StrongFocus);
    LoadConfig();
}

void CNrgsView::OnInitialUpdate() {
    CDib* dibs[] = {&m_dibBack, &m_dibShort, &m_dibLong, &m_dibSetup, &m_dibGame, &m_dibAbout};
    int nId = kFirstPicture;
    for (CDib* pDib : dibs) {
        const std::span<const unsigned char> bitmap = FindBitmapResource(nId++);
        if (!bitmap.empty()) pDib->AttachMemory(bitmap.data(), bitmap.size());
    }
    const std::span<const unsigned char> keys = FindBitmapResource(kKeysPicture);
    if (!keys.empty()) m_dibKeys.AttachMemory(keys.data(), keys.size());
}

QRect CNrgsView::ButtonRect(int nCode) const {
    const int nIndex = IndexOfButton(nCode);
    return nIndex < 0 ? QRect() : kStartButtons[static_cast<size_t>(nIndex)];
}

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
        case kKeys:
            return m_dibKeys;
        default:
            return m_dibAbout;
    }
}

int CNrgsView::ButtonAt(QPoint point) const {
    for (size_t i = 0; i < kStartButtons.size(); ++i) {
        if (kStartButtons[i].contains(point)) return kButtonCodes[i];
    }
    return kNone;
}

void CNrgsView::OnDraw(QPainter& dc) {
    m_dibBack.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    if (m_nHover != kNone) {
        const QRect rc = ButtonRect(m_nHover);
        HighlightOf(m_nHover).Draw(dc, rc.topLeft(), rc.size());
    }
}

void CNrgsView::OnMouseMove(QPoint point) {
    const int nButton = ButtonAt(point);
    if (nButton == kNone) {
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
    if (g_bSound) PlaySoundAsync("click.wav");
    Act(ButtonAt(point));
}

void CNrgsView::Act(int nCode) {
    switch (nCode) {
        case kShort:
            PostToFrame(WM_SHOW_SHORT);
            break;
        case kLong:
            PostToFrame(WM_SHOW_LONG);
            break;
        case kKeys:
            PostToFrame(WM_SHOW_KEYS);
            break;
        case kSetup:
            m_nHover = kNone;
            RunSetupDialog();
            break;
        case kAbout:
            m_nHover = kNone;
            RunAboutDialog();
            break;
        default:
            break;  // the game button only shows its note
    }
}

bool CNrgsView::OnKeyDown(int nKey) {
    const int nFrom = m_bPlain ? -1 : IndexOfButton(m_nHover);
    auto move = [&](KeyMove how) {
        HighlightButton(
            kButtonCodes[static_cast<size_t>(MoveHighlight(kStartButtons, nFrom, how))]);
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
            if (m_bPlain || m_nHover == kNone) return true;  // nothing highlighted
            if (g_bSound) PlaySoundAsync("click.wav");
            Act(m_nHover);
            return true;
        default:
            return false;  // Esc among them: the start screen has nothing to leave
    }
}

void CNrgsView::HighlightButton(int nCode) {
    if (!m_bPlain && nCode == m_nHover) return;
    if (!m_bPlain) InvalidateRect(ButtonRect(m_nHover));
    m_nHover = nCode;
    m_bPlain = false;
    InvalidateRect(ButtonRect(nCode));
}

void CNrgsView::keyPressEvent(QKeyEvent* pEvent) {
    if (!OnKeyDown(pEvent->key())) CScreenView::keyPressEvent(pEvent);
}

bool CNrgsView::focusNextPrevChild(bool /*bNext*/) { return false; }  // Tab moves the highlight

void CNrgsView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    setFocus();  // back from a practice screen, the keys work here again
}

void CNrgsView::RunSetupDialog() {
    CSetupDlg dlg;
    dlg.m_bSound = g_bSound ? 1 : 0;
    dlg.m_strRepeat = std::to_string(g_nRepeat);
    dlg.DoModal();
    if (dlg.m_bOK) {
        g_bSound = dlg.m_bSound;
        g_nRepeat = BoundedRepeat(std::atol(dlg.m_strRepeat.c_str()));
    }
    SaveConfigOrWarn();  // writes only what changed
}

void CNrgsView::RunAboutDialog() {
    CAboutDlg dlg;
    dlg.DoModal();
}
