#pragma once
// The program's sounds: played while the sound setting of "nrgs.cfg" (g_bSound) is on. Every
// screen plays its sounds through them.
#include "platform/Sound.h"

const CSounds& ProgramSounds();
