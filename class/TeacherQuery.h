#pragma once
// The teacher's view's one query: a row per learner of a class, from the summaries the
// server keeps as records arrive (so a year of a school's records reads as quickly as a
// week's). The server's row-level security limits it to the teacher's own classes.
#include <chrono>
#include <vector>

#include "class/PgConnection.h"
#include "class/TeacherPeriod.h"
#include "class/TeacherRow.h"

/// The class's learners for the period, by name (with cls empty, those of every class the
/// teacher teaches); false with the server's message.
bool LoadTeacherRows(CPgConnection& connection, const QString& cls, const DayRange& range,
                     std::vector<TeacherRow>& rows, QString* pProblem,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));
