/*
 * Shares one CSounds, made on the first call, which reads g_bSound through a callback.
 */
#include "start/ProgramSounds.h"

#include "app/nrgs.h"

const CSounds& ProgramSounds() {
    static const CSounds sounds([] { return g_bSound != 0; });
    return sounds;
}
