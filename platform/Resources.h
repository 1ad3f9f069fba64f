#pragma once
// Pictures and icons carried inside the program, looked up by number.
#include <QIcon>
#include <span>

/// The packed DIB (info header, colour table, pixel rows) of bitmap nId, 4-byte aligned
/// and valid for the whole run; empty when the program carries no such bitmap.
std::span<const unsigned char> FindBitmapResource(int nId);
/// Icon nId with every size its file holds; a null icon when there is none.
QIcon LoadIconResource(int nId);
