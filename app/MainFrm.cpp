#include "app/MainFrm.h"

#include "app/ScreenFactory.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "start/nrgsView.h"

namespace {

constexpr int kMainIcon = 128;

// A caption with minimize and close boxes; no maximize box, and the fixed size leaves no
// sizing border.
constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

}  // namespace

QString FrameCaption() { return QString::fromUtf8("나래글판 v1.04"); }

CMainFrame::CMainFrame() : QWidget(nullptr, kFrameFlags), m_pStart(nullptr), m_pActive(nullptr) {
    setWindowTitle(FrameCaption());
    setWindowIcon(LoadIconResource(kMainIcon));
    setFixedSize(CScreenView::kWidth, CScreenView::kHeight);
    m_pStart = new CNrgsView(this);
    m_pStart->OnInitialUpdate();
    Activate(m_pStart);
}

void CMainFrame::customEvent(QEvent* pEvent) {
    if (pEvent->type() != CFrameMessage::kType) return QWidget::customEvent(pEvent);
    if (const auto screen = ScreenOfMessage(static_cast<CFrameMessage*>(pEvent)->Message()))
        SwitchView(*screen);
}

void CMainFrame::SwitchView(Screen screen) {
    // A practice screen's constructor runs its chooser while the old screen is still shown.
    CScreenView* pNew = CreatePracticeScreen(screen, this);
    if (pNew && !pNew->IsReady()) {
        Discard(pNew);  // nothing chosen or nothing to practise: back to the start
        pNew = nullptr;
    }
    if (pNew) pNew->OnInitialUpdate();
    Activate(pNew ? pNew : m_pStart);
}

void CMainFrame::Activate(CScreenView* pNew) {
    CScreenView* pOld = m_pActive;
    if (pNew == pOld) return;
    m_pActive = pNew;
    pNew->setGeometry(rect());
    pNew->show();
    // Focus the screen asked for while it was hidden (its typing field) takes effect now.
    if (QWidget* pFocus = pNew->focusWidget()) pFocus->setFocus();
    if (!pOld) return;
    pOld->hide();
    if (pOld != m_pStart) Discard(pOld);
}

void CMainFrame::Discard(CScreenView* pView) {
    pView->hide();
    pView->deleteLater();
}
