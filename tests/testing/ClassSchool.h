#pragma once
// A school's records made on the test server itself (generate_series), for the teacher's
// view's benchmark and its screenshots: classes of 40 learners, each learner a computer
// role of their own, a day of practice after another up to a last day, with stages passed,
// weekly typing tests and the drill's keys.
#include <QDate>
#include <QString>

class CPgTestServer;

struct SchoolPlan {
    int nClasses = 1;
    int nDays = 56;      ///< days of practice up to lastDay
    int nPerDay = 27;    ///< records a learner a day
    QDate lastDay;       ///< the last day with records
    QString strTeacher;  ///< a teacher of every class
};

/// The name of class n (from 0): "1반", "2반"...
QString SchoolClass(int n);

/// Makes the classes, their learners' roles and the teacher, and their records: 40 x
/// nClasses x nDays x nPerDay rows, a few learners left without practice in the last week.
void FillSchool(CPgTestServer& server, const SchoolPlan& plan);
