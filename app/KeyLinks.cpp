/*
 * Builds the callbacks a key practice session works through. ProgramKeyLinks ties them to the
 * drill store, corpus, recorder and message box; ClassKeyLinks then takes that set and adds the
 * two that report to a class. Store, recorder and class are held as plain pointers, so they must
 * outlive the links.
 */
#include "app/KeyLinks.h"

#include "class/ClassLink.h"
#include "corpus/ShippedCorpus.h"
#include "keyboard/KeyLayout.h"
#include "keys/DrillStore.h"
#include "keys/KeyRecords.h"
#include "platform/MessageBox.h"
#include "records/db/Recorder.h"
#include "start/Config.h"

const DrillCorpus& CatalogueCorpus(const CKeyLayout& layout) {
    return ShippedCorpus(layout, CatalogueFiles(layout.IsHangul()));
}

std::string IntroducedKeys(IDrillStore& store, const CKeyLayout& layout) {
    const auto state = store.Load(layout.Id());
    return state ? state->introduced : std::string();
}

KeySessionLinks ProgramKeyLinks(CRecorder* pRecorder, IDrillStore& store) {
    KeySessionLinks links;
    links.pStore = &store;
    links.corpus = CatalogueCorpus;
    // Without a recorder both callbacks stay unset.
    if (pRecorder) {
        links.records = [pRecorder](const std::string& id) {
            return std::make_unique<CKeyRecords>(id, *pRecorder);
        };
        links.writeRecords = [pRecorder] { pRecorder->WriteSoon(); };
    }
    links.tell = [](const QString& text) { ShowMessageBox(text); };
    return links;
}

KeySessionLinks ClassKeyLinks(KeySessionLinks links, CClassLink* pClass) {
    if (!pClass) return links;
    const auto event = [](const char* kind) {
        ClassRecord record;
        record.strKind = QString::fromLatin1(kind);
        // Gives the local time an explicit UTC offset, so the moment stays clear when read in
        // another time zone.
        record.at = QDateTime::currentDateTime().toOffsetFromUtc(
            QDateTime::currentDateTime().offsetFromUtc());
        return record;
    };
    links.stagePassed = [pClass, event](const QString& stage) {
        ClassRecord record = event("stage");
        record.strLabel = stage;
        pClass->AddEvent(record);
    };
    links.drillKeys = [pClass, event](const QString& introduced, const QString& weakest) {
        ClassRecord record = event("drill");
        // Both key lists are cut to their first 200 characters; shorter ones pass whole.
        record.strKeys = introduced.left(200);
        record.strLabel = weakest.left(200);
        pClass->AddEvent(record);
    };
    return links;
}
