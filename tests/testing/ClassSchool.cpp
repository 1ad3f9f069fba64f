#include "testing/ClassSchool.h"

#include <gtest/gtest.h>

#include "testing/PgTestServer.h"

namespace {

constexpr int kPerClass = 40;
constexpr long long kChunk = 1000000;

QString Role(int nLearner) {
    return QStringLiteral("school_%1").arg(nLearner, 4, 10, QLatin1Char('0'));
}

// Records g of the school, learner g % learners: day by day backwards from the last day,
// kinds in turn; every seventh learner has not practised in the last week.
const char* const kRecordsSql = R"sql(
INSERT INTO nrgs.records (id, owner, learner, kind, at, day, seconds, strokes, typed, errors,
                          speed)
SELECT gen_random_uuid(), 'school_' || lpad(l::text, 4, '0'), n.name,
       (ARRAY['sentence', 'sentence', 'line', 'word', 'keys', 'game'])[1 + i % 6],
       d + time '15:00' + (i % $5) * interval '1 minute', d,
       8 + (l + i) % 9, 30 + (l * 7 + i) % 40, 24 + i % 10, (l + i) % 4 / 3,
       120 + l % 200 + (i * 13) % 60
FROM generate_series($1::bigint, $2::bigint) g,
     LATERAL (SELECT (g % $3)::int AS l, (g / $3)::int AS i) x,
     LATERAL (SELECT $4::date - (i / $5) - CASE WHEN l % 7 = 3 THEN 7 ELSE 0 END AS d) y,
     LATERAL (SELECT (ARRAY['김','이','박','최','정','강','조','윤','장','임'])[1 + l % 10] ||
                     (ARRAY['민준','서연','도윤','하은','시우','지유','주원','서윤','하준',
                            '지민','예준','채원','건우','수아'])[1 + (l / 10) % 14] ||
                     CASE WHEN l >= 140 THEN (l / 140)::text ELSE '' END AS name) n
)sql";

// Each learner's stages, a test a week with its grade, and the drill's keys; none in the
// last week for those who have not practised in it.
const char* const kEventsSql = R"sql(
INSERT INTO nrgs.records (id, owner, learner, kind, at, day, label, keys, seconds, strokes,
                          typed, errors, speed)
SELECT gen_random_uuid(), r.owner, r.learner, e.kind, e.day + time '16:00', e.day, e.label,
       e.keys, e.seconds, e.strokes, e.typed, e.errors, e.speed
FROM (SELECT owner, learner, (substr(owner, 8))::int AS l FROM nrgs.learners
      WHERE owner LIKE 'school\_%') r,
LATERAL (
    SELECT 'stage' AS kind, $1::date - 5 * s - r.l % 5 AS day,
           (ARRAY['기본자리','윗줄','아랫줄','가운데','전체','윗글쇠','숫자·기호'])[s] AS label,
           '' AS keys, 0 AS seconds, 0 AS strokes, 0 AS typed, 0 AS errors, 0 AS speed
    FROM generate_series(1, 1 + r.l % 7) s
    UNION ALL
    SELECT 'test', $1::date - 7 * w - r.l % 6,
           (ARRAY['9급','8급','7급','6급','5급','4급','3급','2급','1급','특급'])[1 + (r.l + w) % 10],
           '', 300, 900, 600, 12, 180 + r.l % 200
    FROM generate_series(0, $2::int / 7) w
    UNION ALL
    SELECT 'drill', $1::date - r.l % 9, substr('ㅓㅏㄹㅎㅣㅇㄴㅁㅗㅂ', 1 + r.l % 5, 3),
           substr('ㅁㄴㅇㄹㅎㅗㅓㅏㅣㅂㅈㄷㄱㅅㅐㅔㅋㅌㅊㅍ', 1, 6 + r.l % 15), 0, 0, 0, 0, 0
) e WHERE e.day <= $1::date - CASE WHEN r.l % 7 = 3 THEN 7 ELSE 0 END
)sql";

}  // namespace

QString SchoolClass(int n) { return QStringLiteral("%1반").arg(n + 1); }

void FillSchool(CPgTestServer& server, const SchoolPlan& plan) {
    const int nLearners = kPerClass * plan.nClasses;
    for (int c = 0; c < plan.nClasses; ++c) {
        QStringList roles;
        for (int l = c; l < nLearners; l += plan.nClasses) roles << Role(l);
        server.AddRoles(SchoolClass(c), roles, {plan.strTeacher});
    }
    const long long nTotal = static_cast<long long>(nLearners) * plan.nDays * plan.nPerDay;
    for (long long nFirst = 0; nFirst < nTotal; nFirst += kChunk) {
        server.AdminExec(
            QString::fromUtf8(kRecordsSql),
            {QString::number(nFirst), QString::number(std::min(nTotal, nFirst + kChunk) - 1),
             QString::number(nLearners), plan.lastDay.toString(Qt::ISODate),
             QString::number(plan.nPerDay)});
    }
    server.AdminExec(QString::fromUtf8(kEventsSql),
                     {plan.lastDay.toString(Qt::ISODate), QString::number(plan.nDays)});
    server.AdminExec(QStringLiteral("VACUUM ANALYZE"));
}
