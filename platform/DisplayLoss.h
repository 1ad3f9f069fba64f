#pragma once
// When the connection to the display breaks (the X server or Wayland compositor gone with
// the session), Qt's window-system plugin says so and ends the process at once with exit()
// from inside its event handling: no destructor runs, and exit hooks run only after Qt's
// own parts (the SQL connections among them) are gone. Its message is the last moment at
// which the program still works whole.
#include <QString>
#include <functional>

/// Whether a message from Qt is the window-system plugin's "the display connection broke".
bool IsDisplayLossMessage(const QString& message);

/// Runs onLoss once when Qt reports the display connection broken, before the process ends;
/// an empty onLoss stops it. Messages still go where they went before.
void OnDisplayLoss(std::function<void()> onLoss);
