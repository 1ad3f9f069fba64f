#pragma once
// Where a computer finds its class: a system-wide file the school's administrator installs
// (nrgs/class.conf in the XDG configuration folders, e.g. /etc/xdg/nrgs/class.conf), or a
// class code a learner types. Either names the class and the server; neither holds a
// password (libpq finds that in the learner's pgpass file, or the school uses certificates).
#include <QString>

#include "class/PgConnection.h"

struct ClassConfig {
    QString strClass;  ///< the class's name on the server
    PgParams server;   ///< how to reach the server, as libpq takes it
    /// `role=teacher`: the computer's user teaches the class, and the records screen offers
    /// the class's view. What they may read is still the server's to decide.
    bool bTeacher = false;

    bool operator==(const ClassConfig&) const = default;
};

/// The class file: the first nrgs/class.conf in the XDG configuration folders (the user's,
/// then the system's); empty when there is none.
QString FindClassConfig();

/// Where a class code joined in the settings is kept: nrgs/class.conf in the user's own
/// configuration folder. A class file found anywhere else is the school's.
QString UserClassConfig();

/// Reads a class file: lines of key=value, `class` the class's name and `server` a libpq
/// connection string ("service=nrgs" names a section of the system's pg_service.conf), and
/// `role=teacher` on a teacher's computer.
/// False with a message in Korean when it cannot be read or is not right.
bool ReadClassConfig(const QString& path, ClassConfig& config, QString* pProblem);

/// Writes a class file (its folder made when missing), replacing the file whole: the class
/// and the server's keywords, never a password. False with a message in Korean.
bool WriteClassConfig(const QString& path, const ClassConfig& config, QString* pProblem);

/// libpq's keywords as a connection string, each value quoted where it needs to be.
QString ConnInfoText(const PgParams& params);
