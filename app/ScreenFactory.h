#pragma once
// Builds the practice screens for the frame, so the frame needs no practice headers.

#include "platform/Messages.h"

class CScreenView;
class QWidget;

/// A new practice screen or the records screen, a child of the frame; nullptr for the start
/// screen, which is built once. A practice screen's constructor has already run its chooser.
CScreenView* CreatePracticeScreen(Screen screen, QWidget* pParent);
