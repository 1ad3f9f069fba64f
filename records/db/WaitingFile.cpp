#include "records/db/WaitingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// The file is small; a bigger one is not ours to read whole.
constexpr qint64 kMaxBytes = 64 << 20;

QByteArray Line(const PracticeRecord& r) {
    const QJsonObject o{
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
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Line(const KeyDayTally& k) {
    const QJsonObject o{
        {QStringLiteral("day"), double(k.nDay)},
        {QStringLiteral("layout"), QString::fromStdString(k.strLayout)},
        {QStringLiteral("key"), QString(QLatin1Char(k.key))},
        {QStringLiteral("strikes"), double(k.tally.nStrikes)},
        {QStringLiteral("wrong"), double(k.tally.nWrong)},
        {QStringLiteral("timed_ms"), double(k.tally.nTimedMs)},
        {QStringLiteral("timed"), double(k.tally.nTimed)},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Line(const WordRecord& w) {
    const QJsonObject o{
        {QStringLiteral("word"), w.word},
        {QStringLiteral("at"), double(w.nWhenMs)},
        {QStringLiteral("lang"), QString::fromStdString(w.strLang)},
        {QStringLiteral("strokes"), w.nStrokes},
        {QStringLiteral("ticks"), w.nTicks},
        {QStringLiteral("speed"), w.nSpeed},
        {QStringLiteral("judged"), w.nJudged},
        {QStringLiteral("errors"), w.nErrors},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Line(const WordRunRecord& r) {
    const QJsonObject o{
        {QStringLiteral("word_set"), QString::fromStdString(r.strSet)},
        {QStringLiteral("at"), double(r.nWhenMs)},
        {QStringLiteral("speed"), r.nSpeed},
        {QStringLiteral("accuracy"), r.nAccuracy},
        {QStringLiteral("words"), r.nWords},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Line(const GameScore& g) {
    const QJsonObject o{
        {QStringLiteral("game_set"), g.set},       {QStringLiteral("at"), double(g.nAtMs)},
        {QStringLiteral("score"), g.nScore},       {QStringLiteral("level"), g.nLevel},
        {QStringLiteral("words"), g.nWords},       {QStringLiteral("speed"), g.nSpeed},
        {QStringLiteral("accuracy"), g.nAccuracy},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Line(const ExamRecord& e) {
    const QJsonObject o{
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
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

int64_t Int(const QJsonObject& o, const char* name) {
    return static_cast<int64_t>(o.value(QLatin1String(name)).toDouble());
}

int Small(const QJsonObject& o, const char* name) { return o.value(QLatin1String(name)).toInt(); }

QString Text(const QJsonObject& o, const char* name) {
    return o.value(QLatin1String(name)).toString();
}

void ReadLine(const QByteArray& line, WaitingRecords& waiting) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.contains(QStringLiteral("word"))) {
        waiting.words.words.push_back({Int(o, "at"), Text(o, "lang").toStdString(), Text(o, "word"),
                                       Small(o, "strokes"), Small(o, "ticks"), Small(o, "speed"),
                                       Small(o, "judged"), Small(o, "errors")});
    } else if (o.contains(QStringLiteral("word_set"))) {
        waiting.words.runs.push_back({Int(o, "at"), Text(o, "word_set").toStdString(),
                                      Small(o, "speed"), Small(o, "accuracy"), Small(o, "words")});
    } else if (o.contains(QStringLiteral("game_set"))) {
        waiting.games.push_back({Text(o, "game_set"), Small(o, "score"), Small(o, "level"),
                                 Small(o, "words"), Small(o, "speed"), Small(o, "accuracy"),
                                 Int(o, "at")});
    } else if (o.contains(QStringLiteral("exam"))) {
        waiting.exams.push_back({Int(o, "at"), Text(o, "exam").toStdString(), Small(o, "minutes"),
                                 Small(o, "speed"), Small(o, "correct_speed"),
                                 o.value(QStringLiteral("accuracy")).toDouble(), Small(o, "wpm"),
                                 Small(o, "net_wpm"), Text(o, "grade"), Int(o, "strokes"),
                                 Int(o, "correct_strokes"), Int(o, "typed"), Int(o, "correct"),
                                 Text(o, "passages"), o.value(QStringLiteral("left")).toBool()});
    } else if (o.contains(QStringLiteral("at"))) {
        PracticeRecord r;
        r.nWhenMs = Int(o, "at");
        r.practice =
            Small(o, "practice") == int(Practice::kLong) ? Practice::kLong : Practice::kShort;
        r.strTitle = o.value(QStringLiteral("title")).toString().toStdString();
        r.strFile = o.value(QStringLiteral("file")).toString().toStdString();
        r.nStrokes = Small(o, "strokes");
        r.nTicks = Small(o, "ticks");
        r.nSpeed = Small(o, "speed");
        r.nJudged = Small(o, "judged");
        r.nErrors = Small(o, "errors");
        r.bEmpty = o.value(QStringLiteral("empty")).toBool();
        waiting.records.push_back(r);
    } else if (const QString key = o.value(QStringLiteral("key")).toString();
               key.size() == 1 && key[0].unicode() < 128) {
        const KeyTally tally{Int(o, "strikes"), Int(o, "wrong"), Int(o, "timed_ms"),
                             Int(o, "timed")};
        waiting.keys.push_back({Int(o, "day"),
                                o.value(QStringLiteral("layout")).toString().toStdString(),
                                static_cast<char>(key[0].unicode()), tally});
    }
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    return file.read(kMaxBytes);
}

}  // namespace

QString WaitingPath(const QString& strDbPath) {
    const QFileInfo info(strDbPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-waiting.txt"));
}

bool AddToWaitingFile(const QString& path, const WaitingRecords& waiting) {
    QByteArray bytes = ReadBytes(path);
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += '\n';  // a line cut short stays apart
    for (const PracticeRecord& r : waiting.records) bytes += Line(r);
    for (const KeyDayTally& k : waiting.keys) bytes += Line(k);
    for (const WordRecord& w : waiting.words.words) bytes += Line(w);
    for (const WordRunRecord& r : waiting.words.runs) bytes += Line(r);
    for (const GameScore& g : waiting.games) bytes += Line(g);
    for (const ExamRecord& e : waiting.exams) bytes += Line(e);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.commit();
}

WaitingRecords ReadWaitingFile(const QString& path) {
    WaitingRecords waiting;
    for (const QByteArray& line : ReadBytes(path).split('\n')) {
        if (!line.trimmed().isEmpty()) ReadLine(line, waiting);
    }
    return waiting;
}
