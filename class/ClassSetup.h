#pragma once
// Setting up a class on the school's server: the schema (ClassSchemaSql), then the roles
// of the class's computers and teachers, printed for the administrator to read and run, or
// applied through libpq with every name passed as a parameter.
#include <QString>
#include <QStringList>
#include <vector>

class CPgConnection;

/// The schema, roles, grants and row-level security, as one idempotent script.
const char* ClassSchemaSql();

struct ClassSetupPlan {
    QString strClass;          ///< the class the roles join; empty: the schema only
    QStringList learnerRoles;  ///< a role per learner's computer (or learner)
    QStringList teacherRoles;  ///< the roles that read the whole class
};

/// A class's name: 1 to 40 characters, no control character, no space at either end.
bool IsClassName(const QString& name);
/// A role name the server can take: 1 to 63 bytes, no control character, not one of the
/// two group roles the schema makes.
bool IsRoleName(const QString& name);
/// What is wrong with the plan, in Korean; empty when nothing is.
QString PlanProblem(const ClassSetupPlan& plan);

/// One statement of the roles' part, with its values apart.
struct SetupStep {
    QString strSql;
    QStringList params;
};
std::vector<SetupStep> RoleSteps(const ClassSetupPlan& plan);

/// The whole setup as a psql script: the schema, then a line per role with its values
/// written as SQL string literals.
QString ClassSetupScript(const ClassSetupPlan& plan);

/// Runs the setup on an open connection; false with the server's message.
bool ApplyClassSetup(CPgConnection& connection, const ClassSetupPlan& plan, QString* pProblem);
