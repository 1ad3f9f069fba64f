#pragma once
// A picture the program carries, attached to a CDib by its resource number.
#include "graphics/Dib.h"

/// Attaches bitmap resource nId to dib; false when the program carries no such bitmap
/// (dib is left as it was) or its header is not usable.
bool AttachBitmapResource(CDib& dib, int nId);
