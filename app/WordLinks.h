#pragma once
// Where the program's word practice takes its words and sends its records: the catalogue's
// texts' words, the drill's introduced keys, and the run's records.
#include "words/WordSession.h"

class CRecorder;
class IDrillStore;

/// pRecorder: the run's records; none keeps none and reads no weak words.
WordSessionLinks ProgramWordLinks(CRecorder* pRecorder, IDrillStore& store);
