#pragma once
// A dialog's frame under the window manager: a title and a close box, never minimise or
// maximise. Qt's hints (a fixed size, Motif functions without minimise and maximise) say so
// to every window manager that reads them; Openbox reads them for maximise only and keeps
// minimise on every dialog, but gives a window it takes for a toolbar only a close box.
class QWidget;

/// Before the dialog is first shown: under Openbox, its window types are a toolbar first and
/// a dialog after, for any window manager that knows no toolbar; elsewhere nothing changes.
void KeepCloseBoxOnly(QWidget& dialog);
