#include "app/NrgsApp.h"

#include <ctime>

#include "app/MainFrm.h"
#include "platform/Random.h"
#include "records/Recorder.h"
#include "records/RecordsSession.h"

CNrgsApp::CNrgsApp(int& argc, char** argv) : QApplication(argc, argv) {}

CNrgsApp::~CNrgsApp() = default;

bool CNrgsApp::InitInstance() {
    if (RejectUnknownArguments(arguments())) return false;
    if (!m_doc.OnNewDocument()) return false;
    // Sentences are drawn at random: a new order every run.
    SeedRandom(static_cast<unsigned>(std::time(nullptr)));
    m_pRecorder = StartRecords();
    m_pFrame = std::make_unique<CMainFrame>(m_doc);
    ExitAfterFirstPaintIfAsked(*m_pFrame);
    m_pFrame->show();
    return true;
}
