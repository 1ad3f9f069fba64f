#include "class/ClassSetup.h"

#include "class/PgConnection.h"

namespace {

constexpr std::chrono::seconds kSetupTimeout{60};

bool HasControl(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    return false;
}

// A value as an SQL string literal: the server reads quotes doubled (standard strings).
QString Literal(const QString& value) {
    QString quoted = value;
    return u'\'' + quoted.replace(u'\'', QStringLiteral("''")) + u'\'';
}

}  // namespace

bool IsClassName(const QString& name) {
    return !name.isEmpty() && name.size() <= 40 && name.trimmed() == name && !HasControl(name);
}

bool IsRoleName(const QString& name) {
    const qsizetype nBytes = name.toUtf8().size();
    return nBytes >= 1 && nBytes <= 63 && !HasControl(name) &&
           name != QLatin1String("nrgs_learner") && name != QLatin1String("nrgs_teacher");
}

QString PlanProblem(const ClassSetupPlan& plan) {
    const bool bRoles = !plan.learnerRoles.isEmpty() || !plan.teacherRoles.isEmpty();
    if (bRoles && plan.strClass.isEmpty())
        return QString::fromUtf8("역할을 넣을 반을 --class 로 정해 주십시오.");
    if (!plan.strClass.isEmpty() && !IsClassName(plan.strClass))
        return QString::fromUtf8("반 이름은 1~40자이고 앞뒤 공백이나 제어 문자가 없어야 합니다: ") +
               plan.strClass;
    for (const QStringList* roles : {&plan.learnerRoles, &plan.teacherRoles})
        for (const QString& role : *roles)
            if (!IsRoleName(role)) return QString::fromUtf8("쓸 수 없는 역할 이름입니다: ") + role;
    return {};
}

std::vector<SetupStep> RoleSteps(const ClassSetupPlan& plan) {
    std::vector<SetupStep> steps;
    for (const QString& role : plan.learnerRoles)
        steps.push_back(
            {QStringLiteral("SELECT nrgs.add_learner_role($1, $2)"), {plan.strClass, role}});
    for (const QString& role : plan.teacherRoles)
        steps.push_back(
            {QStringLiteral("SELECT nrgs.add_teacher_role($1, $2)"), {plan.strClass, role}});
    return steps;
}

QString ClassSetupScript(const ClassSetupPlan& plan) {
    QString script = QString::fromUtf8(ClassSchemaSql());
    for (const SetupStep& step : RoleSteps(plan)) {
        QString line = step.strSql;
        // Backwards, so $1 does not take the start of $10.
        for (qsizetype n = step.params.size(); n > 0; --n)
            line.replace(u'$' + QString::number(n), Literal(step.params[n - 1]));
        script += line + QStringLiteral(";\n");
    }
    return script;
}

bool ApplyClassSetup(CPgConnection& connection, const ClassSetupPlan& plan, QString* pProblem) {
    PgResult result = connection.ExecScript(QString::fromUtf8(ClassSchemaSql()), kSetupTimeout);
    for (const SetupStep& step : RoleSteps(plan)) {
        if (!result.bOk) break;
        result = connection.Exec(step.strSql, step.params, kSetupTimeout);
    }
    if (!result.bOk && pProblem) *pProblem = result.strError;
    return result.bOk;
}
