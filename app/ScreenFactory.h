#pragma once
// Builds the practice screens for the frame, so the frame needs no practice headers.

#include "platform/Messages.h"

class CScreenView;
class QWidget;

/// A new practice screen, a child of the frame; nullptr for the start screen, which is
/// built once. Its constructor has already run its chooser.
CScreenView* CreatePracticeScreen(Screen screen, QWidget* pParent);
