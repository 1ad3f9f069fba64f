/*
 * Turns a batch of records into lines of compact JSON and reads such lines back into a batch.
 * Writing picks a Line overload by record type, and these end in the one that adds the id and the
 * line end. Reading parses a line, settles its id, finds the kind by which field is present and
 * checks the fields through CFields before anything joins the batch. The field names are thus
 * shared by both halves and by files already on disk: one changed in a single place makes lines
 * unreadable or gives them another kind.
 */
#include "records/db/WaitingLines.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>
#include <cmath>

#include "records/core/RecordId.h"

namespace {

// Times of records: from 2000 to the end of 2099 (ms since 1970, UTC; as Julian days).
constexpr double kFirstMs = 946684800000.0;
constexpr double kEndMs = 4102444800000.0;
// Both pairs span the same 36525 days: (4102444800000 - 946684800000) / 86400000 = 2488070 -
// 2451545. The end values are the first ones refused, so move the pairs together.
constexpr double kFirstDay = 2451545.0;
constexpr double kEndDay = 2488070.0;
// Sums are kept exactly while they stay below 2^53.
constexpr double kMaxSum = 9007199254740991.0;

// Compact JSON escapes a line break inside a string, so a title holding one still fills a single
// line of the file, which the reader splits at '\n'.
QByteArray Line(QJsonObject o, const std::string& id) {
    o.insert(QStringLiteral("id"), QString::fromStdString(IdOf(id)));
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// The practice is stored as its enum's number, so renumbering Practice would change what waiting
// lines mean. Times go out as double, the type of a JSON number here, exact below 2^53.
QByteArray Line(const PracticeRecord& r) {
    return Line(
        {
            {QStringLiteral("at"), double(r.nWhenMs)},
            {QStringLiteral("practice"), int(r.practice)},
            {QStringLiteral("title"), QString::fromStdString(r.strTitle)},
            {QStringLiteral("file"), QString::fromStdString(r.strFile)},
            {QStringLiteral("strokes"), r.nStrokes},
            {QStringLiteral("ticks"), r.nTicks},
            {QStringLiteral("speed"), r.nSpeed},
            {QStringLiteral("judged"), r.nJudged},
            {QStringLiteral("errors"), r.nErrors},
            {QStringLiteral("empty"), r.bEmpty},
        },
        r.strId);
}

// A key sum carries a day and no "at"; ReadRecord tests "at" before "key", so adding a time here
// would make these lines read as practice records.
QByteArray Line(const KeyDayTally& k) {
    return Line(
        {
            {QStringLiteral("day"), double(k.nDay)},
            {QStringLiteral("layout"), QString::fromStdString(k.strLayout)},
            {QStringLiteral("key"), QString(QLatin1Char(k.key))},
            {QStringLiteral("strikes"), double(k.tally.nStrikes)},
            {QStringLiteral("wrong"), double(k.tally.nWrong)},
            {QStringLiteral("timed_ms"), double(k.tally.nTimedMs)},
            {QStringLiteral("timed"), double(k.tally.nTimed)},
        },
        k.strId);
}

QByteArray Line(const WordRecord& w) {
    return Line(
        {
            {QStringLiteral("word"), w.word},
            {QStringLiteral("at"), double(w.nWhenMs)},
            {QStringLiteral("lang"), QString::fromStdString(w.strLang)},
            {QStringLiteral("strokes"), w.nStrokes},
            {QStringLiteral("ticks"), w.nTicks},
            {QStringLiteral("speed"), w.nSpeed},
            {QStringLiteral("judged"), w.nJudged},
            {QStringLiteral("errors"), w.nErrors},
        },
        w.strId);
}

QByteArray Line(const WordRunRecord& r) {
    return Line(
        {
            {QStringLiteral("word_set"), QString::fromStdString(r.strSet)},
            {QStringLiteral("at"), double(r.nWhenMs)},
            {QStringLiteral("speed"), r.nSpeed},
            {QStringLiteral("accuracy"), r.nAccuracy},
            {QStringLiteral("words"), r.nWords},
        },
        r.strId);
}

// The set's name goes under "game_set", which both marks the line as a game and holds a value.
QByteArray Line(const GameScore& g) {
    return Line(
        {
            {QStringLiteral("game_set"), g.set},
            {QStringLiteral("at"), double(g.nAtMs)},
            {QStringLiteral("score"), g.nScore},
            {QStringLiteral("level"), g.nLevel},
            {QStringLiteral("words"), g.nWords},
            {QStringLiteral("speed"), g.nSpeed},
            {QStringLiteral("accuracy"), g.nAccuracy},
            {QStringLiteral("played_ms"), double(g.nPlayedMs)},
        },
        g.strId);
}

// "exam" holds the language of the test and marks the kind at once, so no separate "lang" is
// written.
QByteArray Line(const ExamRecord& e) {
    return Line(
        {
            {QStringLiteral("exam"), QString::fromStdString(e.strLang)},
            {QStringLiteral("at"), double(e.nWhenMs)},
            {QStringLiteral("minutes"), e.nMinutes},
            {QStringLiteral("speed"), e.nSpeed},
            {QStringLiteral("correct_speed"), e.nCorrectSpeed},
            {QStringLiteral("accuracy"), e.dAccuracy},
            {QStringLiteral("wpm"), e.nWpm},
            {QStringLiteral("net_wpm"), e.nNetWpm},
            {QStringLiteral("grade"), e.grade},
            {QStringLiteral("strokes"), double(e.nStrokes)},
            {QStringLiteral("correct_strokes"), double(e.nCorrectStrokes)},
            {QStringLiteral("typed"), double(e.nTyped)},
            {QStringLiteral("correct"), double(e.nCorrect)},
            {QStringLiteral("passages"), e.passages},
            {QStringLiteral("left"), e.bLeft},
        },
        e.strId);
}

// A line's fields, each read as the type and within the bounds it must have; one that is
// not makes the whole line no record.
class CFields {
public:
    explicit CFields(const QJsonObject& o) : m_o(o) {}
    bool Ok() const { return m_bOk; }

    /// A whole number from fMin to fMax.
    int64_t Number(const char* name, double fMin, double fMax) {
        const QJsonValue value = m_o.value(QLatin1String(name));
        // A missing field or one of another type becomes NaN, which fails both comparisons; the
        // negated range test therefore refuses it before the cast. 12.5 is refused too, since its
        // trunc is 12.
        const double f = value.toDouble(std::nan(""));
        if (!value.isDouble() || !(f >= fMin && f <= fMax) || std::trunc(f) != f) {
            m_bOk = false;
            return 0;
        }
        return static_cast<int64_t>(f);
    }
    /// A number from fMin to fMax, fractions allowed.
    double Real(const char* name, double fMin, double fMax) {
        // NaN fails the range test here as well, so no type check is needed; it is still returned,
        // and the value counts only while Ok() holds.
        const double f = m_o.value(QLatin1String(name)).toDouble(std::nan(""));
        if (!(f >= fMin && f <= fMax)) m_bOk = false;
        return f;
    }
    // nMax never exceeds INT_MAX, so the narrowing loses nothing. Count("accuracy", 100) takes 0
    // to 100 and refuses 101.
    int Count(const char* name, int nMax = INT_MAX) {
        return static_cast<int>(Number(name, 0, nMax));
    }
    int64_t Sum(const char* name) { return Number(name, 0, kMaxSum); }
    // Number includes its upper bound, hence the 1 taken off the exclusive end, here and in Day.
    int64_t Time(const char* name) { return Number(name, kFirstMs, kEndMs - 1); }
    int64_t Day(const char* name) { return Number(name, kFirstDay, kEndDay - 1); }
    // An absent field fails even where empty text is allowed: "title":"" passes, a line without
    // "title" does not.
    QString Text(const char* name, bool bMayBeEmpty = true) {
        const QJsonValue value = m_o.value(QLatin1String(name));
        if (!value.isString() || (!bMayBeEmpty && value.toString().isEmpty())) m_bOk = false;
        return value.toString();
    }
    // Only true and false pass; a number 0 or 1 makes the line no record.
    bool Flag(const char* name) {
        const QJsonValue value = m_o.value(QLatin1String(name));
        if (!value.isBool()) m_bOk = false;
        return value.toBool();
    }

private:
    const QJsonObject& m_o;
    bool m_bOk = true;
};

// Adds the record the line holds, by the field that names its kind; false when it is none.
bool ReadRecord(const QJsonObject& o, std::string id, RecordBatch& into) {
    CFields f(o);
    const auto has = [&o](const char* name) { return o.contains(QLatin1String(name)); };
    // The order of these tests matters: words, word runs, games and tests also have "at", so their
    // own fields must be looked for before the plain "at" of a practice record.
    if (has("word")) {
        const QString lang = f.Text("lang");
        // The values are given by position and must follow the members' order in the struct;
        // several neighbours are ints, so a swap would compile unnoticed.
        WordRecord w{f.Time("at"),       lang.toStdString(), f.Text("word", false),
                     f.Count("strokes"), f.Count("ticks"),   f.Count("speed"),
                     f.Count("judged"),  f.Count("errors"),  std::move(id)};
        // Checked before the push, so a refused line leaves the batch as it was.
        if (!f.Ok() || (lang != QLatin1String("ko") && lang != QLatin1String("en"))) return false;
        into.words.words.push_back(std::move(w));
    } else if (has("word_set")) {
        WordRunRecord r{f.Time("at"),     f.Text("word_set", false).toStdString(),
                        f.Count("speed"), f.Count("accuracy", 100),
                        f.Count("words"), std::move(id)};
        if (!f.Ok()) return false;
        into.words.runs.push_back(std::move(r));
    } else if (has("game_set")) {
        GameScore g{
            f.Text("game_set", false), f.Count("score"),         f.Count("level"), f.Count("words"),
            f.Count("speed"),          f.Count("accuracy", 100), f.Time("at"),     std::move(id)};
        // Lines written before games kept their time have none.
        if (has("played_ms")) g.nPlayedMs = f.Sum("played_ms");
        // Asked after the optional field, so a "played_ms" that is present but out of range still
        // refuses the line.
        if (!f.Ok()) return false;
        into.games.push_back(std::move(g));
    } else if (has("exam")) {
        const QString lang = f.Text("exam");
        ExamRecord e{f.Time("at"),     lang.toStdString(),       f.Count("minutes", 60),
                     f.Count("speed"), f.Count("correct_speed"), f.Real("accuracy", 0, 100),
                     f.Count("wpm"),   f.Count("net_wpm"),       f.Text("grade", false),
                     f.Sum("strokes"), f.Sum("correct_strokes"), f.Sum("typed"),
                     f.Sum("correct"), f.Text("passages"),       f.Flag("left"),
                     std::move(id)};
        if (!f.Ok() || (lang != QLatin1String("ko") && lang != QLatin1String("en"))) return false;
        into.exams.push_back(std::move(e));
    } else if (has("at")) {
        PracticeRecord r;
        r.strId = std::move(id);
        r.nWhenMs = f.Time("at");
        // The bounds keep the cast within kShort to kLong; on failure Number gives 0, but the
        // record is then dropped by the Ok() test.
        r.practice = static_cast<Practice>(
            f.Number("practice", int(Practice::kShort), int(Practice::kLong)));
        r.strTitle = f.Text("title").toStdString();
        r.strFile = f.Text("file").toStdString();
        r.nStrokes = f.Count("strokes");
        r.nTicks = f.Count("ticks");
        r.nSpeed = f.Count("speed");
        r.nJudged = f.Count("judged");
        r.nErrors = f.Count("errors");
        r.bEmpty = f.Flag("empty");
        if (!f.Ok()) return false;
        into.records.push_back(std::move(r));
    } else if (has("key")) {
        const QString key = f.Text("key");
        // The key stays 0 until its text has been checked below.
        KeyDayTally k{f.Day("day"),
                      f.Text("layout", false).toStdString(),
                      0,
                      {f.Sum("strikes"), f.Sum("wrong"), f.Sum("timed_ms"), f.Sum("timed")},
                      std::move(id)};
        // A key by its US-QWERTY character: one printable ASCII character.
        if (!f.Ok() || key.size() != 1 || key[0].unicode() <= 0x20 || key[0].unicode() >= 0x7F)
            return false;
        // What is left lies between 0x21 and 0x7E and fits a char; a space, 0x20, was refused.
        k.key = static_cast<char>(key[0].unicode());
        into.keys.push_back(std::move(k));
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Each Line brings its own line end, so the pieces are simply joined; an empty batch gives no
// bytes. The order of the groups is free, as every line names its own kind.
QByteArray WaitingLines(const RecordBatch& batch) {
    QByteArray bytes;
    for (const PracticeRecord& r : batch.records) bytes += Line(r);
    for (const KeyDayTally& k : batch.keys) bytes += Line(k);
    for (const WordRecord& w : batch.words.words) bytes += Line(w);
    for (const WordRunRecord& r : batch.words.runs) bytes += Line(r);
    for (const GameScore& g : batch.games) bytes += Line(g);
    for (const ExamRecord& e : batch.exams) bytes += Line(e);
    return bytes;
}

bool ReadWaitingLine(std::string_view line, RecordBatch& into,
                     const std::function<std::string()>& oldId) {
    QJsonParseError error{};
    // The bytes are not copied, so the line must stay valid while it is parsed.
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject o = doc.object();
    const QJsonValue id = o.value(QStringLiteral("id"));
    // Only a line with no "id" at all asks oldId for one, which lets the caller count equal lines
    // and know this one as old. An id of another type turns into empty text and has to pass
    // IsRecordId like any other.
    if (id.isUndefined()) return ReadRecord(o, oldId(), into);
    const std::string text = id.toString().toStdString();
    return IsRecordId(text) && ReadRecord(o, text, into);
}

// The same line at the same count gives the same id on every reading, so a second taking can be
// recognised. The count keeps equal lines apart: the first hashes the line plus "\n0", the next
// the line plus "\n1". The first 16 bytes of the hash become 32 hex digits.
std::string OldLineId(std::string_view line, int nEarlierEqual) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    hash.addData(QByteArray("\n") + QByteArray::number(nEarlierEqual));
    return hash.result().left(16).toHex().toStdString();
}
