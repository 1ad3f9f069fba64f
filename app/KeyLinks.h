#pragma once
// What the program's key practice takes from around it: the drill's store, the corpus of the
// catalogue's texts, the run's records and a message box for what went wrong.
#include <string>

#include "keys/KeySession.h"

class CRecorder;

/// The corpus of the catalogue's texts in the layout's language.
const DrillCorpus& CatalogueCorpus(const CKeyLayout& layout);

/// The keys the learner's drill has introduced on the layout; none before its first run.
std::string IntroducedKeys(IDrillStore& store, const CKeyLayout& layout);

/// pRecorder: the run's records; none keeps none.
KeySessionLinks ProgramKeyLinks(CRecorder* pRecorder, IDrillStore& store);
/// The links, with the stages passed and the drill's keys told to the class of pClass (a
/// record of each, sent in the background); as they are without one.
KeySessionLinks ClassKeyLinks(KeySessionLinks links, class CClassLink* pClass);
