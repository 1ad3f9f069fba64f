#pragma once
// The program's catalogue for the choosers: the four groups of "nrgs.cfg" as the program runs
// on them (g_shortKor ... g_longEng), and the learner's own texts added to and taken out of
// the file.
#include "engine/Catalogue.h"

ICatalogue& ProgramCatalogue();
