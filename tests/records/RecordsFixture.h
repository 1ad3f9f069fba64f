#pragma once
// A records file in a temporary folder, and records made to order.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "records/RecordsDb.h"

/// A record finished at noon (local time) of the given Julian day.
inline PracticeRecord RecordOn(int64_t nDay, Practice practice, int nSpeed, int nJudged = 10,
                               int nErrors = 0, const char* file = "a.nrg") {
    PracticeRecord r;
    r.nWhenMs = QDateTime(QDate::fromJulianDay(nDay), QTime(12, 0)).toMSecsSinceEpoch();
    r.practice = practice;
    r.strTitle = std::string("title of ") + file;
    r.strFile = file;
    r.nStrokes = nSpeed / 10;
    r.nTicks = 100 * 6 / 10;
    r.nSpeed = nSpeed;
    r.nJudged = nJudged;
    r.nErrors = nErrors;
    return r;
}

class RecordsFileTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("records.db")); }
    /// One number from the file, through a connection of its own.
    static qint64 Scalar(CRecordsDb& db, const QString& sql) {
        QSqlQuery query(db.Database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0).toLongLong() : -1;
    }

    QTemporaryDir m_dir;
};
