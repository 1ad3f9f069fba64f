#pragma once
// Builds the practice screens for the frame, so the frame needs no practice headers.

class CScreenView;
class QWidget;

/// A new short (1) or long (2) practice screen, a child of the frame; nullptr otherwise.
/// Its constructor has already run its chooser.
CScreenView* CreatePracticeScreen(int nView, QWidget* pParent);
