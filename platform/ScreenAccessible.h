#pragma once
// Assistive technology sees a screen's painted controls: each entry of CScreenView::Areas()
// is a child button of the screen, named as the screen names it, and the keyboard
// highlight moving onto one is told as a focus change.
class CScreenView;

/// Registers the bridge once; screens call it as they are made.
void InstallScreenAccessibility();
/// Tells assistive technology that control nArea of the screen has the keyboard highlight.
void NotifyScreenFocus(CScreenView& screen, int nArea);
