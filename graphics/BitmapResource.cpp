/*
 * Attaches a found bitmap's bytes uncopied; an empty result skips AttachMemory, which would clear
 * dib.
 */
#include "graphics/BitmapResource.h"

#include "platform/Resources.h"

bool AttachBitmapResource(CDib& dib, int nId) {
    const std::span<const unsigned char> bitmap = FindBitmapResource(nId);
    return !bitmap.empty() && dib.AttachMemory(bitmap.data(), bitmap.size());
}
