#include "class/ClassRecordsOf.h"

#include <QDateTime>
#include <cmath>

#include "records/core/RecordBatch.h"
#include "records/core/RecordId.h"

namespace {

// The time in the offset the learner's computer has at that moment: its date is their day.
QDateTime At(int64_t nWhenMs) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nWhenMs);
    return local.toOffsetFromUtc(local.offsetFromUtc());
}

ClassRecord Piece(const std::string& id, const QString& learner, const char* kind, int64_t nWhenMs,
                  double dSeconds) {
    ClassRecord r;
    r.strId = ClassIdOf(IdOf(id));
    r.strLearner = learner;
    r.strKind = QString::fromLatin1(kind);
    r.at = At(nWhenMs);
    r.dSeconds = dSeconds;
    return r;
}

// A typed piece (a line or a word) with its figures; its ticks are 10 ms units.
template <typename Typed>
ClassRecord TypedPiece(const Typed& typed, const QString& learner, const char* kind) {
    ClassRecord r = Piece(typed.strId, learner, kind, typed.nWhenMs, typed.nTicks / 100.0);
    r.nStrokes = typed.nStrokes;
    r.nTyped = typed.nJudged;
    r.nErrors = typed.nErrors;
    r.nSpeed = typed.nSpeed;
    return r;
}

void AddLines(const RecordBatch& batch, const QString& learner, std::vector<ClassRecord>& out) {
    for (const PracticeRecord& line : batch.records) {
        if (line.bEmpty) continue;
        const char* kind = line.practice == Practice::kShort  ? "sentence"
                           : line.practice == Practice::kLong ? "line"
                                                              : "word";
        out.push_back(TypedPiece(line, learner, kind));
    }
}

void AddWords(const RecordBatch& batch, const QString& learner, std::vector<ClassRecord>& out) {
    for (const WordRecord& word : batch.words.words)
        out.push_back(TypedPiece(word, learner, "word"));
}

void AddGames(const RecordBatch& batch, const QString& learner, std::vector<ClassRecord>& out) {
    for (const GameScore& game : batch.games) {
        ClassRecord r = Piece(game.strId, learner, "game", game.nAtMs,
                              static_cast<double>(game.nPlayedMs) / 1000);
        r.nStrokes = static_cast<int>(std::lround(game.nSpeed * r.dSeconds / 60));
        r.nTyped = game.nWords;
        r.nErrors = static_cast<int>(std::lround(game.nWords * (100 - game.nAccuracy) / 100.0));
        r.nSpeed = game.nSpeed;
        r.strLabel = game.set;
        out.push_back(std::move(r));
    }
}

void AddTests(const RecordBatch& batch, const QString& learner, std::vector<ClassRecord>& out) {
    for (const ExamRecord& exam : batch.exams) {
        ClassRecord r = Piece(exam.strId, learner, "test", exam.nWhenMs, exam.nMinutes * 60.0);
        r.nStrokes = static_cast<int>(exam.nStrokes);
        r.nTyped = static_cast<int>(exam.nTyped);
        r.nErrors = static_cast<int>(exam.nTyped - exam.nCorrect);
        r.nSpeed = exam.nCorrectSpeed;
        r.strLabel = exam.grade;
        out.push_back(std::move(r));
    }
}

// The key sums of a batch, the keys struck in a few seconds of key practice, as one record:
// under the first sum's id when the waiting file gave them ids, so a chunk taken twice is
// one record.
void AddKeys(const RecordBatch& batch, const QString& learner, std::vector<ClassRecord>& out) {
    if (batch.keys.empty()) return;
    int64_t nStrikes = 0, nWrong = 0, nTimedMs = 0;
    for (const KeyDayTally& key : batch.keys) {
        nStrikes += key.tally.nStrikes;
        nWrong += key.tally.nWrong;
        nTimedMs += key.tally.nTimedMs;
    }
    // The day the keys were struck, at its noon: the sums keep no finer time.
    const KeyDayTally& first = batch.keys.front();
    const QDate day = QDate::fromJulianDay(first.nDay);
    const int64_t nWhenMs = QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
    ClassRecord r =
        Piece(first.strId, learner, "keys", nWhenMs, static_cast<double>(nTimedMs) / 1000);
    r.nStrokes = r.nTyped = static_cast<int>(nStrikes);
    r.nErrors = static_cast<int>(nWrong);
    r.nSpeed = nTimedMs > 0 ? static_cast<int>(nStrikes * 60000 / nTimedMs) : 0;
    out.push_back(std::move(r));
}

}  // namespace

std::vector<ClassRecord> ClassRecordsOf(const RecordBatch& batch, const QString& learner) {
    std::vector<ClassRecord> out;
    AddLines(batch, learner, out);
    AddWords(batch, learner, out);
    AddGames(batch, learner, out);
    AddTests(batch, learner, out);
    AddKeys(batch, learner, out);
    return out;
}

QString ClassIdOf(const std::string& recordId) {
    const QString hex = QString::fromStdString(recordId);
    if (hex.size() != 32) return hex;
    return hex.left(8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' + hex.mid(16, 4) +
           u'-' + hex.mid(20);
}
