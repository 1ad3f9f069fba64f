#pragma once
// Saving the settings from a screen: a failure is told to the user.

/// Saves "nrgs.cfg" (the old file stays whole on failure); on failure shows a message box
/// naming the file and the reason. Returns whether the file was saved.
bool SaveConfigOrWarn();
