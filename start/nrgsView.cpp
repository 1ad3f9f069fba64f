#include "start/nrgsView.h"

#include <QPainter>
#include <cstdlib>
#include <string>

#include "app/nrgs.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "start/AboutDlg.h"
#include "start/Config.h"
#include "start/SaveConfigOrWarn.h"
#include "start/SetupDlg.h"
#include "start/StartLayout.h"

namespace {

// Bitmap resources: the background, then the highlights of short, long, settings, game
// and About, in this order.
constexpr int kFirstPicture = 130;

}  // namespace

CNrgsView::CNrgsView(QWidget* pParent) : CScreenView(pParent) { LoadConfig(); }

void CNrgsView::OnInitialUpdate() {
    CDib* dibs[] = {&m_dibBack, &m_dibShort, &m_dibLong, &m_dibSetup, &m_dibGame, &m_dibAbout};
    int nId = kFirstPicture;
    for (CDib* pDib : dibs) {
        if (const unsigned char* pBits = FindBitmapResource(nId++)) pDib->AttachMemory(pBits);
    }
}

QRect CNrgsView::ButtonRect(int nCode) const {
    switch (nCode) {
        case kShort:
            return kShortButton;
        case kLong:
            return kLongButton;
        case kGame:
            return kGameButton;
        case kSetup:
            return kSetupButton;
        case kAbout:
            return kAboutButton;
        default:
            return QRect();
    }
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
        default:
            return m_dibAbout;
    }
}

int CNrgsView::ButtonAt(QPoint point) const {
    for (int nCode : {kShort, kLong, kGame, kSetup, kAbout}) {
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
    switch (ButtonAt(point)) {
        case kShort:
            PostToFrame(WM_SHOW_SHORT);
            break;
        case kLong:
            PostToFrame(WM_SHOW_LONG);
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

void CNrgsView::RunSetupDialog() {
    CSetupDlg dlg;
    dlg.m_bSound = g_bSound ? 1 : 0;
    dlg.m_strRepeat = std::to_string(g_nRepeat);
    dlg.DoModal();
    if (dlg.m_bOK) {
        g_bSound = dlg.m_bSound;
        g_nRepeat = std::atoi(dlg.m_strRepeat.c_str());
    }
    SaveConfigOrWarn();  // also after cancelling: the file is rewritten as it stands
}

void CNrgsView::RunAboutDialog() {
    CAboutDlg dlg;
    dlg.DoModal();
}
