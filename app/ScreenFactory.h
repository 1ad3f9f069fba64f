#pragma once
// Builds the practice screens for the frame, so the frame needs no practice headers.

class CScreenView;
class QWidget;

/// A new short (1) or long (2) practice screen or the records screen (3), a child of the
/// frame; nullptr otherwise. A practice screen's constructor has already run its chooser.
CScreenView* CreatePracticeScreen(int nView, QWidget* pParent);
