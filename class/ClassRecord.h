#pragma once
// What a learner's computer sends to the class's server: one finished piece of practice or
// one event (a stage passed, a test's grade, the drill's keys), as plain values handed in by
// the caller. The id is globally unique, so the server keeps a record sent twice once.
#include <QDateTime>
#include <QString>

struct ClassRecord {
    QString strId;        ///< a UUID as text: NewClassRecordId()
    QString strLearner;   ///< the learner's name as the program shows it
    QString strKind;      ///< one of kClassKinds
    QDateTime at;         ///< when it ended; its date in its own offset is the learner's day
    double dSeconds = 0;  ///< time spent typing
    int nStrokes = 0;     ///< strokes (keys for key practice)
    int nTyped = 0;       ///< characters (or keys) judged
    int nErrors = 0;      ///< of those, wrong
    int nSpeed = 0;       ///< strokes a minute of this piece (for a test: its net speed)
    QString strLabel;     ///< the stage passed, the test's grade, or the drill's weakest keys
    QString strKeys;      ///< for the drill: the keys it has introduced

    bool operator==(const ClassRecord&) const = default;
};

/// The kinds the server takes: pieces of practice, whose time and figures add up, and
/// events, which only mark a moment.
inline constexpr const char* kClassKinds[] = {"sentence", "line", "word",  "keys",
                                              "game",     "test", "stage", "drill"};

bool IsClassKind(const QString& kind);
/// A new random id (a version 4 UUID) for a record.
QString NewClassRecordId();
/// The learner's day of the record: the date of its time in the offset it was taken in.
QString ClassRecordDay(const ClassRecord& record);
