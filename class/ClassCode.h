#pragma once
// A class code: what a teacher writes on the board so a learner can join the class from the
// settings. It holds the class's name and the server's address, and nothing secret:
//
//     CLASS@HOST[:PORT][/DATABASE]-CC
//
// e.g. "3학년2반@db.school.kr-ZG". CC is a check of two characters (Crockford's base 32,
// read without regard to case, O as 0, I and L as 1) of all that comes before it, so a typo
// is caught before any connection is tried. The database is "nrgs" unless given.
#include <QString>

#include "class/ClassConfig.h"

/// The code for a class on a server; empty when the class or host cannot go into one.
QString MakeClassCode(const QString& cls, const QString& host, int nPort = 0,
                      const QString& database = {});

/// Reads a code into a class and a server; false with a message in Korean.
bool ParseClassCode(const QString& code, ClassConfig& config, QString* pProblem);
