#include "app/KeyLinks.h"

#include "corpus/ShippedCorpus.h"
#include "keys/KeyRecords.h"
#include "platform/MessageBox.h"
#include "records/db/Recorder.h"
#include "start/Config.h"

const DrillCorpus& CatalogueCorpus(const CKeyLayout& layout) {
    return ShippedCorpus(layout, CatalogueFiles(layout.IsHangul()));
}

KeySessionLinks ProgramKeyLinks(CRecorder* pRecorder, IDrillStore& store) {
    KeySessionLinks links;
    links.pStore = &store;
    links.corpus = CatalogueCorpus;
    if (pRecorder) {
        links.records = [pRecorder](const std::string& id) {
            return std::make_unique<CKeyRecords>(id, *pRecorder);
        };
        links.writeRecords = [pRecorder] { pRecorder->WriteSoon(); };
    }
    links.tell = [](const QString& text) { ShowMessageBox(text); };
    return links;
}
