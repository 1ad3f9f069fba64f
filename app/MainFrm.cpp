#include "app/MainFrm.h"

#include <QScreen>

#include "app/ProgramSettings.h"
#include "app/ScreenFactory.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "res/Version.h"
#include "start/nrgsView.h"

namespace {

constexpr int kMainIcon = 128;

// What the window's frame adds to its client area, about: a caption and thin borders.
constexpr QSize kFrameBorder(12, 40);

// A caption with minimize, maximize and close boxes and a sizing border: the screens
// scale with the window.
constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                        Qt::WindowCloseButtonHint;

}  // namespace

QString FrameCaption() {
    const std::string_view version = ProgramVersionText();
    return QString::fromUtf8("나래글판 v") +
           QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size()));
}

CMainFrame::CMainFrame(CScreenFactory& screens, CProgramSettings& settings)
    : QWidget(nullptr, kFrameFlags), m_pScreens(&screens), m_pStart(nullptr), m_pActive(nullptr) {
    setWindowTitle(FrameCaption());
    setWindowIcon(LoadIconResource(kMainIcon));
    setMinimumSize(CScreenView::kWidth, CScreenView::kHeight);
    ApplyScreenSize(settings.ScreenSize());
    m_pStart = new CNrgsView(this, settings);
    connect(m_pStart, &CNrgsView::screenSizeChosen, this, &CMainFrame::ApplyScreenSize);
    m_pStart->OnInitialUpdate();
    Activate(m_pStart);
}

void CMainFrame::ApplyScreenSize(int nSize) {
    if (nSize == CProgramSettings::kFit) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    const int nPercent = nSize == CProgramSettings::kUnchosen
                             ? FirstScreenSize(screen()->availableGeometry().size(), kFrameBorder)
                             : nSize;
    resize(QSize(CScreenView::kWidth, CScreenView::kHeight) * nPercent / 100);
}

void CMainFrame::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    if (m_pActive) m_pActive->setGeometry(rect());
}

void CMainFrame::customEvent(QEvent* pEvent) {
    if (pEvent->type() != CFrameMessage::kType) return QWidget::customEvent(pEvent);
    if (const auto screen = ScreenOfMessage(static_cast<CFrameMessage*>(pEvent)->Message()))
        SwitchView(*screen);
}

void CMainFrame::SwitchView(Screen screen) {
    // A practice screen's constructor runs its chooser while the old screen is still shown.
    if (screen == Screen::Learners) return ShowLearners(true);
    CScreenView* pNew = m_pScreens->Create(screen, this);
    if (pNew && !pNew->IsReady()) {
        Discard(pNew);  // nothing chosen or nothing to practise: back to the start
        pNew = nullptr;
    }
    if (pNew) pNew->OnInitialUpdate();
    Activate(pNew ? pNew : m_pStart);
}

void CMainFrame::ShowLearners(bool bCanCancel) {
    if (!m_makeChooser) return;
    CScreenView* pChooser = m_makeChooser(this, bCanCancel);
    pChooser->OnInitialUpdate();
    Activate(pChooser);
}

void CMainFrame::ShowStart() { Activate(m_pStart); }

void CMainFrame::EnterLearner(CScreenFactory& screens, int nScreenSize, const QString& name) {
    m_pScreens = &screens;
    ApplyScreenSize(nScreenSize);
    m_pStart->SetLearner(name, true);
    Activate(m_pStart);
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
