/*
 * Defines the program-wide sound and repeat settings and text groups.
 */
#include "app/nrgs.h"

int g_bSound = 0;
int g_nRepeat = 0;
TextGroup g_shortKor;
TextGroup g_shortEng;
TextGroup g_longKor;
TextGroup g_longEng;
