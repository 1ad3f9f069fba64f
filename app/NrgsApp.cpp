#include "app/NrgsApp.h"

#include "app/MainFrm.h"

CNrgsApp::CNrgsApp(int& argc, char** argv) : QApplication(argc, argv) {}

CNrgsApp::~CNrgsApp() = default;

bool CNrgsApp::InitInstance() {
    if (RejectUnknownArguments(arguments())) return false;
    if (!m_doc.OnNewDocument()) return false;
    m_pFrame = std::make_unique<CMainFrame>(m_doc);
    ExitAfterFirstPaintIfAsked(*m_pFrame);
    m_pFrame->show();
    return true;
}
