// A class's server for a learner's computer in a real window: a throwaway server with one
// computer's role, and the class file the computer would have in FOLDER/nrgs/class.conf
// (point XDG_CONFIG_HOME at FOLDER). Prints "ready", then answers a command a line:
//   stop, start    stops or starts the server, then prints "ok"
//   silent         points the class file at a socket that accepts and never answers
//   ids            prints the ids of the records on the server, comma-separated
// and stops the server when its input closes.
// Usage: nrgs_class_server FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

#include "class/ClassConfig.h"
#include "testing/PgTestServer.h"

namespace {

const char kRole[] = "pc01";

bool WriteClass(const QDir& folder, PgParams server) {
    return WriteClassConfig(folder.filePath(QStringLiteral("nrgs/class.conf")),
                            {QString::fromUtf8("3학년2반"), std::move(server)}, nullptr);
}

void Answer(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    if (!TestServer().Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(TestServer().Problem()));
        return 1;
    }
    TestServer().AddRoles(QString::fromUtf8("3학년2반"), {QString::fromLatin1(kRole)});
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!WriteClass(folder, TestServer().As(QString::fromLatin1(kRole)))) return 1;
    Answer(QStringLiteral("ready"));
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "stop") {
            TestServer().Stop();
            Answer(QStringLiteral("ok"));
        } else if (line == "start") {
            Answer(TestServer().Start() ? QStringLiteral("ok") : TestServer().Problem());
        } else if (line == "silent") {
            PgParams silent = TestServer().As(QString::fromLatin1(kRole));
            silent[0].second = QFile::encodeName(TestServer().SilentSocketDir());
            silent[1].second = "5432";
            Answer(WriteClass(folder, silent) ? QStringLiteral("ok") : QStringLiteral("failed"));
        } else if (line == "ids") {
            QStringList ids;
            for (const QStringList& row :
                 TestServer()
                     .AdminExec(QStringLiteral("SELECT id::text FROM nrgs.records ORDER BY id"))
                     .rows)
                ids << row[0];
            Answer(ids.join(u','));
        }
    }
    TestServer().Stop();
    return 0;
}
