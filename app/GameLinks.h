#pragma once
// What the program's game takes from around it: its words (the catalogue's texts of the set's
// language, the keys the learner's drill has introduced, or a text the learner chooses from
// the catalogue, the typing field's mode following the set's language), the run's records
// for its scores, a seed for each game and the wall clock.
#include "game/GameFlow.h"

class CRecorder;
class IDrillStore;

/// pRecorder: the run's records; none keeps no scores.
GameLinks ProgramGameLinks(CRecorder* pRecorder, IDrillStore& store);
