/*
 * Checks a kind against kClassKinds by exact text, makes record ids, and reads a record's day in
 * its own offset.
 */
#include "class/ClassRecord.h"

#include <QUuid>

bool IsClassKind(const QString& kind) {
    for (const char* known : kClassKinds)
        if (kind == QLatin1String(known)) return true;
    return false;
}

QString NewClassRecordId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString ClassRecordDay(const ClassRecord& record) { return record.at.date().toString(Qt::ISODate); }
