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

namespace {

// Bitmap resources: the background, then the highlights of short, long, settings, game
// and About, in this order.
constexpr int kFirstPicture = 130;
// The keyboard lit, with the key-position practice label.
constexpr int kKeysPicture = 152;

}  // namespace

CNrgsView::CNrgsView(QWidget* pParent)
    : CScreenView(pParent),
      m_rcShort(RectFromEdges(147, 149, 259, 187)),
      m_rcLong(RectFromEdges(335, 149, 451, 188)),
      m_rcGame(RectFromEdges(255, 209, 330, 250)),
      m_rcSetup(RectFromEdges(67, 208, 183, 250)),
      m_rcAbout(RectFromEdges(393, 209, 567, 251)),
      m_rcKeys(RectFromEdges(64, 270, 536, 380)),
      m_rgnShort(m_rcShort),
      m_rgnLong(m_rcLong),
      m_rgnGame(m_rcGame),
      m_rgnSetup(m_rcSetup),
      m_rgnAbout(m_rcAbout),
      m_rgnKeys(m_rcKeys) {
    LoadConfig();
}

void CNrgsView::OnInitialUpdate() {
    CDib* dibs[] = {&m_dibBack, &m_dibShort, &m_dibLong, &m_dibSetup, &m_dibGame, &m_dibAbout};
    int nId = kFirstPicture;
    for (CDib* pDib : dibs) {
        if (const unsigned char* pBits = FindBitmapResource(nId++)) pDib->AttachMemory(pBits);
    }
    if (const unsigned char* pBits = FindBitmapResource(kKeysPicture)) m_dibKeys.AttachMemory(pBits);
}

QRect CNrgsView::ButtonRect(int nCode) const {
    switch (nCode) {
        case kShort: return m_rcShort;
        case kLong: return m_rcLong;
        case kGame: return m_rcGame;
        case kSetup: return m_rcSetup;
        case kAbout: return m_rcAbout;
        case kKeys: return m_rcKeys;
        default: return QRect();
    }
}

const CDib& CNrgsView::HighlightOf(int nCode) const {
    switch (nCode) {
        case kShort: return m_dibShort;
        case kLong: return m_dibLong;
        case kGame: return m_dibGame;
        case kSetup: return m_dibSetup;
        case kKeys: return m_dibKeys;
        default: return m_dibAbout;
    }
}

int CNrgsView::ButtonAt(QPoint point) const {
    if (m_rgnShort.contains(point)) return kShort;
    if (m_rgnLong.contains(point)) return kLong;
    if (m_rgnGame.contains(point)) return kGame;
    if (m_rgnSetup.contains(point)) return kSetup;
    if (m_rgnAbout.contains(point)) return kAbout;
    if (m_rgnKeys.contains(point)) return kKeys;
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
        case kShort: PostToFrame(WM_SHOW_SHORT); break;
        case kLong: PostToFrame(WM_SHOW_LONG); break;
        case kKeys: PostToFrame(WM_SHOW_KEYS); break;
        case kSetup:
            m_nHover = kNone;
            RunSetupDialog();
            break;
        case kAbout:
            m_nHover = kNone;
            RunAboutDialog();
            break;
        default: break;  // the game button only shows its note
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
