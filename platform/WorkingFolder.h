#pragma once
// The per-user folder the program works in: "nrgs.cfg", the practice texts and the sounds
// live there and are opened by bare name. The shipped texts and sounds are copied in when
// missing; a file already there (perhaps changed by the learner) is never overwritten.
#include <QString>

/// The folder to work in: `chosen` when not empty, else $NRGS_HOME, else
/// $XDG_DATA_HOME/nrgs, else ~/.local/share/nrgs.
QString WorkingFolderPath(const QString& chosen);

/// The folder of the shipped texts and sounds: the installed one beside the executable,
/// else the source tree's (when the program runs from its build tree); empty if neither.
QString ShippedDataFolder();

/// Creates `folder`, copies into it every file of `shipped` it lacks, and makes it the
/// current folder. False when the folder cannot be made or entered; a shipped file that
/// could not be copied still returns true. Either problem is told, in Korean, in `pReason`.
bool EnterWorkingFolder(const QString& folder, const QString& shipped, QString* pReason);
