#include "class/ClassSetupCommand.h"

#include <QTextStream>

#include "class/ClassSetup.h"
#include "class/PgConnection.h"

const char* const kClassSetupHelp =
    "  --class-setup   print the SQL that sets up a class on the school's PostgreSQL\n"
    "                  server (schema, roles, grants, row-level security; safe to run\n"
    "                  again), with:\n"
    "    --class NAME            the class the roles below join\n"
    "    --learner-role ROLE,... a login role for each learner's computer\n"
    "    --teacher-role ROLE,... a login role for each teacher of the class\n"
    "    --apply                 run it on the server instead of printing it\n"
    "    --server CONNINFO       the server, as libpq reads it (\"service=nrgs\");\n"
    "                            by default the PG* variables and libpq's own\n";

namespace {

constexpr std::chrono::seconds kConnectTimeout{15};

struct SetupOptions {
    ClassSetupPlan plan;
    bool bApply = false;
    QString strServer;
};

// Each option with a value takes it from the next argument or after '='.
bool Parse(const QStringList& arguments, SetupOptions& options, QString& problem) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& given = arguments[i];
        QString arg = given, value;
        if (const qsizetype nEq = arg.indexOf(u'='); arg.startsWith(u'-') && nEq > 0) {
            value = arg.mid(nEq + 1);
            arg.truncate(nEq);
        } else if (arg != QLatin1String("--class-setup") && arg != QLatin1String("--apply")) {
            value = arguments.value(++i);
        }
        if (arg == QLatin1String("--class-setup")) continue;
        if (arg == QLatin1String("--apply")) {
            options.bApply = true;
        } else if (arg == QLatin1String("--class")) {
            options.plan.strClass = value;
        } else if (arg == QLatin1String("--server")) {
            options.strServer = value;
        } else if (arg == QLatin1String("--learner-role")) {
            options.plan.learnerRoles += value.split(u',', Qt::SkipEmptyParts);
        } else if (arg == QLatin1String("--teacher-role")) {
            options.plan.teacherRoles += value.split(u',', Qt::SkipEmptyParts);
        } else {
            problem = QStringLiteral("unknown argument '%1' (see --help)").arg(given);
            return false;
        }
    }
    problem = PlanProblem(options.plan);
    return problem.isEmpty();
}

}  // namespace

int RunClassSetup(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    SetupOptions options;
    QString problem;
    if (!Parse(arguments, options, problem)) {
        err << "nrgs: " << problem << '\n';
        return 2;
    }
    if (!options.bApply) {
        out << ClassSetupScript(options.plan);
        return 0;
    }
    PgParams params;
    if (!ParseConnInfo(options.strServer, params, &problem)) {
        err << "nrgs: " << problem << '\n';
        return 2;
    }
    params.emplace_back("application_name", "nrgs --class-setup");
    CPgConnection connection;
    if (!connection.Connect(params, kConnectTimeout) ||
        !ApplyClassSetup(connection, options.plan, &problem)) {
        err << "nrgs: " << QString::fromUtf8("반 설정을 적용하지 못했습니다: ")
            << (problem.isEmpty() ? connection.Error() : problem) << '\n';
        return 1;
    }
    out << QString::fromUtf8("반 설정을 적용했습니다.") << '\n';
    return 0;
}
