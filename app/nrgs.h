#pragma once
// The settings and the text catalogue, alive for the whole run (read from "nrgs.cfg").
#include "engine/TextGroup.h"

extern int g_bSound;   ///< non-zero: the click, error and update sounds are played
extern int g_nRepeat;  ///< sentences in one short practice run
extern TextGroup g_shortKor;
extern TextGroup g_shortEng;
extern TextGroup g_longKor;
extern TextGroup g_longEng;
