// The class's schema on the school's server: roles, tables, the summaries the teacher's
// view reads, row-level security and grants. Idempotent: running it again changes nothing.
#include "class/ClassSetup.h"

// The literal is one script between BEGIN and COMMIT, so a statement that fails leaves nothing
// half built. Its order matters: roles come before the grants that name them, and tables before
// the trigger and policies on them. CREATE TABLE IF NOT EXISTS passes over a table that is already
// there, so a changed column or CHECK here does not reach a server set up earlier without an ALTER
// of its own. Functions, the trigger and policies are replaced or dropped first, so edits to them
// take effect on the next run. The kinds in the CHECK on records must match kClassKinds.
const char* ClassSchemaSql() {
    return R"sql(
BEGIN;
DO $roles$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'nrgs_learner') THEN
        CREATE ROLE nrgs_learner NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'nrgs_teacher') THEN
        CREATE ROLE nrgs_teacher NOLOGIN;
    END IF;
END
$roles$;

CREATE SCHEMA IF NOT EXISTS nrgs;
REVOKE ALL ON SCHEMA nrgs FROM PUBLIC;
GRANT USAGE ON SCHEMA nrgs TO nrgs_learner, nrgs_teacher;

-- Each learner's computer logs in as a role of its own, a member of one class.
CREATE TABLE IF NOT EXISTS nrgs.members (
    role name PRIMARY KEY,
    class text NOT NULL CHECK (length(class) BETWEEN 1 AND 40)
);
CREATE TABLE IF NOT EXISTS nrgs.teaching (
    teacher name NOT NULL,
    class text NOT NULL CHECK (length(class) BETWEEN 1 AND 40),
    PRIMARY KEY (teacher, class)
);

-- Every record as the computer sent it; its id makes a second sending a no-op.
CREATE TABLE IF NOT EXISTS nrgs.records (
    id uuid PRIMARY KEY,
    owner name NOT NULL DEFAULT current_user,
    learner text NOT NULL CHECK (length(learner) BETWEEN 1 AND 40),
    kind text NOT NULL CHECK (kind IN ('sentence', 'line', 'word', 'keys', 'game', 'test',
                                       'stage', 'drill')),
    at timestamptz NOT NULL,
    day date NOT NULL,
    seconds real NOT NULL DEFAULT 0 CHECK (seconds >= 0 AND seconds < 86400),
    strokes integer NOT NULL DEFAULT 0 CHECK (strokes >= 0),
    typed integer NOT NULL DEFAULT 0 CHECK (typed >= 0),
    errors integer NOT NULL DEFAULT 0 CHECK (errors >= 0),
    speed integer NOT NULL DEFAULT 0 CHECK (speed >= 0),
    label text NOT NULL DEFAULT '' CHECK (length(label) <= 200),
    keys text NOT NULL DEFAULT '' CHECK (length(keys) <= 200)
);
CREATE INDEX IF NOT EXISTS records_owner_day ON nrgs.records (owner, learner, day);

-- What the teacher's view reads, kept up to date as records arrive: a learner's practice
-- a day and a month (so that a month or a term of a whole school reads a few rows a
-- learner), their latest test and drill, and the stages they passed.
DO $sums$
DECLARE
    sums record;
BEGIN
    FOR sums IN SELECT * FROM (VALUES ('daily', 'day'), ('monthly', 'month')) AS v (tbl, span)
    LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS nrgs.%1$I (
            %2$I date NOT NULL,
            owner name NOT NULL,
            learner text NOT NULL,
            seconds double precision NOT NULL,
            strokes bigint NOT NULL,
            typed bigint NOT NULL,
            errors bigint NOT NULL,
            best integer NOT NULL,
            PRIMARY KEY (%2$I, owner, learner))', sums.tbl, sums.span);
        EXECUTE format('CREATE INDEX IF NOT EXISTS %1$I ON nrgs.%2$I (owner, %3$I)',
                       sums.tbl || '_owner_' || sums.span, sums.tbl, sums.span);
    END LOOP;
END
$sums$;
CREATE TABLE IF NOT EXISTS nrgs.learners (
    owner name NOT NULL,
    learner text NOT NULL,
    last_day date,
    test_at timestamptz,
    test_grade text,
    drill_at timestamptz,
    drill_keys text,
    drill_weak text,
    PRIMARY KEY (owner, learner)
);
CREATE TABLE IF NOT EXISTS nrgs.passed (
    owner name NOT NULL,
    learner text NOT NULL,
    stage text NOT NULL,
    first_day date NOT NULL,
    PRIMARY KEY (owner, learner, stage)
);

-- Folds a statement's new records into the tables above, a learner and day at a time.
CREATE OR REPLACE FUNCTION nrgs.fold_records() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, nrgs AS $fold$
BEGIN
    INSERT INTO nrgs.daily AS d
    SELECT day, owner, learner, sum(seconds), sum(strokes), sum(typed), sum(errors), max(speed)
    FROM added WHERE kind NOT IN ('stage', 'drill')
    GROUP BY day, owner, learner
    ON CONFLICT (day, owner, learner) DO UPDATE SET
        seconds = d.seconds + excluded.seconds, strokes = d.strokes + excluded.strokes,
        typed = d.typed + excluded.typed, errors = d.errors + excluded.errors,
        best = greatest(d.best, excluded.best);

    INSERT INTO nrgs.monthly AS d
    SELECT date_trunc('month', day)::date, owner, learner, sum(seconds), sum(strokes),
           sum(typed), sum(errors), max(speed)
    FROM added WHERE kind NOT IN ('stage', 'drill')
    GROUP BY 1, owner, learner
    ON CONFLICT (month, owner, learner) DO UPDATE SET
        seconds = d.seconds + excluded.seconds, strokes = d.strokes + excluded.strokes,
        typed = d.typed + excluded.typed, errors = d.errors + excluded.errors,
        best = greatest(d.best, excluded.best);

    INSERT INTO nrgs.learners AS l (owner, learner, last_day)
    SELECT owner, learner, max(day) FILTER (WHERE kind NOT IN ('stage', 'drill'))
    FROM added GROUP BY owner, learner
    ON CONFLICT (owner, learner) DO UPDATE SET
        last_day = greatest(l.last_day, excluded.last_day);

    UPDATE nrgs.learners l SET test_at = t.at, test_grade = t.label
    FROM (SELECT DISTINCT ON (owner, learner) owner, learner, at, label FROM added
          WHERE kind = 'test' ORDER BY owner, learner, at DESC) t
    WHERE l.owner = t.owner AND l.learner = t.learner
      AND (l.test_at IS NULL OR l.test_at <= t.at);

    UPDATE nrgs.learners l SET drill_at = t.at, drill_keys = t.keys, drill_weak = t.label
    FROM (SELECT DISTINCT ON (owner, learner) owner, learner, at, keys, label FROM added
          WHERE kind = 'drill' ORDER BY owner, learner, at DESC) t
    WHERE l.owner = t.owner AND l.learner = t.learner
      AND (l.drill_at IS NULL OR l.drill_at <= t.at);

    INSERT INTO nrgs.passed AS p
    SELECT owner, learner, label, min(day) FROM added WHERE kind = 'stage'
    GROUP BY owner, learner, label
    ON CONFLICT (owner, learner, stage) DO UPDATE SET
        first_day = least(p.first_day, excluded.first_day);
    RETURN NULL;
END
$fold$;
DROP TRIGGER IF EXISTS records_fold ON nrgs.records;
CREATE TRIGGER records_fold AFTER INSERT ON nrgs.records
    REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION nrgs.fold_records();

-- Who reads what is the server's rule: a learner's computer its own rows, a teacher the
-- rows of the computers of the classes they teach (a teacher sees only their own lines of
-- teaching, and so only those classes' members), nobody else anything.
ALTER TABLE nrgs.members ENABLE ROW LEVEL SECURITY;
ALTER TABLE nrgs.teaching ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS learner_adds ON nrgs.records;
CREATE POLICY learner_adds ON nrgs.records FOR INSERT TO nrgs_learner
    WITH CHECK (owner = current_user);
DO $rows$
DECLARE
    tbl text;
BEGIN
    FOREACH tbl IN ARRAY ARRAY['records', 'daily', 'monthly', 'learners', 'passed'] LOOP
        EXECUTE format('ALTER TABLE nrgs.%I ENABLE ROW LEVEL SECURITY', tbl);
        EXECUTE format('DROP POLICY IF EXISTS own_rows ON nrgs.%I', tbl);
        EXECUTE format('CREATE POLICY own_rows ON nrgs.%I FOR SELECT TO nrgs_learner '
                       'USING (owner = current_user)', tbl);
        EXECUTE format('DROP POLICY IF EXISTS class_rows ON nrgs.%I', tbl);
        EXECUTE format('CREATE POLICY class_rows ON nrgs.%I FOR SELECT TO nrgs_teacher '
                       'USING (owner IN (SELECT role FROM nrgs.members))', tbl);
    END LOOP;
END
$rows$;
DROP POLICY IF EXISTS class_rows ON nrgs.members;
CREATE POLICY class_rows ON nrgs.members FOR SELECT TO nrgs_teacher
    USING (class IN (SELECT class FROM nrgs.teaching));
DROP POLICY IF EXISTS own_classes ON nrgs.teaching;
CREATE POLICY own_classes ON nrgs.teaching FOR SELECT TO nrgs_teacher
    USING (teacher = current_user);

REVOKE ALL ON ALL TABLES IN SCHEMA nrgs FROM PUBLIC;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA nrgs FROM PUBLIC;
GRANT SELECT ON nrgs.records, nrgs.daily, nrgs.monthly, nrgs.learners, nrgs.passed
    TO nrgs_learner, nrgs_teacher;
GRANT INSERT (id, learner, kind, at, day, seconds, strokes, typed, errors, speed, label, keys)
    ON nrgs.records TO nrgs_learner;
GRANT SELECT ON nrgs.members, nrgs.teaching TO nrgs_teacher;

-- The administrator's helpers: a learner's computer or a teacher joins a class. The role
-- is made when missing (it logs in; give it a password or a certificate the school's way).
CREATE OR REPLACE FUNCTION nrgs.add_learner_role(class_name text, role_name name) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, nrgs AS $add$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = role_name) THEN
        EXECUTE format('CREATE ROLE %I LOGIN', role_name);
    END IF;
    EXECUTE format('GRANT nrgs_learner TO %I', role_name);
    INSERT INTO nrgs.members VALUES (role_name, class_name)
    ON CONFLICT (role) DO UPDATE SET class = excluded.class;
END
$add$;
CREATE OR REPLACE FUNCTION nrgs.add_teacher_role(class_name text, role_name name) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, nrgs AS $add$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = role_name) THEN
        EXECUTE format('CREATE ROLE %I LOGIN', role_name);
    END IF;
    EXECUTE format('GRANT nrgs_teacher TO %I', role_name);
    INSERT INTO nrgs.teaching VALUES (role_name, class_name) ON CONFLICT DO NOTHING;
END
$add$;
REVOKE ALL ON FUNCTION nrgs.add_learner_role(text, name), nrgs.add_teacher_role(text, name)
    FROM PUBLIC;
COMMIT;
)sql";
}
