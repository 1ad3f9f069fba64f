#pragma once
// `nrgs --class-setup`: prints the class's SQL, or applies it with --apply.
#include <QStringList>

class QTextStream;

/// Runs the command for the program's arguments (the first is the program); returns the
/// exit code. The SQL goes to out, messages to err.
int RunClassSetup(const QStringList& arguments, QTextStream& out, QTextStream& err);

/// The command's lines of --help.
extern const char* const kClassSetupHelp;
