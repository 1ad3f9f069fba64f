#pragma once
// Builds the practice screens for the frame, so the frame needs no practice headers.

class CScreenView;
class QWidget;

/// A new short (1), long (2) or key-position (3) practice screen, a child of the frame;
/// nullptr otherwise. Its constructor has already run its chooser.
CScreenView* CreatePracticeScreen(int nView, QWidget* pParent);
