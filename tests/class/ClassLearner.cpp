// One learner's computer for the test of a room of them: adds an hour of practice to its
// outbox at a steady pace while its sender sends in the background, then waits until the
// outbox is empty. Writes the ids it made, one a line, to IDS.
// Usage: nrgs_class_learner OUTBOX IDS CONNINFO LEARNER COUNT SPREAD_MS
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>

#include "ClassTesting.h"
#include "class/ClassSender.h"
#include "class/Outbox.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) return 2;
    ClassSenderOptions options;
    QString problem;
    if (!ParseConnInfo(args[3], options.server, &problem)) return 2;
    options.strOutbox = args[1];
    options.connectTimeout = std::chrono::seconds(2);
    options.firstWait = std::chrono::milliseconds(100);
    options.longestWait = std::chrono::milliseconds(400);
    const int nCount = args[5].toInt();
    const int nPauseMs = args[6].toInt() / nCount;
    QFile ids(args[2]);
    if (!ids.open(QIODevice::WriteOnly)) return 2;
    COutbox outbox(args[1]);
    CClassSender sender(options);
    for (int n = 0; n < nCount; ++n) {
        // A sentence every ten seconds of the hour.
        ClassRecord record = Sentence(args[4], 150 + n % 100);
        record.at = record.at.addSecs(10 * n);
        if (!outbox.Add(record)) return 3;
        ids.write(record.strId.toUtf8() + '\n');
        sender.Wake();
        QThread::msleep(static_cast<unsigned long>(nPauseMs));
    }
    ids.close();
    if (!WaitUntil([&] { return outbox.Count() == 0; }, std::chrono::seconds(90))) {
        std::fprintf(stderr, "%s: %d unsent: %s\n", qPrintable(args[4]), outbox.Count(),
                     qPrintable(sender.CurrentStatus().strProblem));
        return 1;
    }
    return 0;
}
