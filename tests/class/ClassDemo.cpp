// A class on a throwaway server for the teacher's view in a real window: 40 learners with
// eight weeks of practice up to today, a teacher, and the class file and pgpass a school
// would install, in FOLDER/nrgs/class.conf (point XDG_CONFIG_HOME at FOLDER). Prints
// "ready" when the class can be read, and stops the server when its input closes.
// Usage: nrgs_class_demo FOLDER
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

#include "testing/ClassSchool.h"
#include "testing/PgTestServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    if (!TestServer().Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(TestServer().Problem()));
        return 1;
    }
    FillSchool(TestServer(), {1, 56, 27, QDate::currentDate(), QStringLiteral("teacher")});
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("nrgs"));
    QFile conf(folder.filePath(QStringLiteral("nrgs/class.conf")));
    if (!conf.open(QIODevice::WriteOnly)) return 1;
    QStringList server;
    for (const auto& [key, value] : TestServer().As(QStringLiteral("teacher")))
        server << QString::fromUtf8(key + '=' + value);
    conf.write(
        QStringLiteral("class=%1\nserver=%2\n").arg(SchoolClass(0), server.join(u' ')).toUtf8());
    conf.close();
    std::printf("ready\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    TestServer().Stop();
    return 0;
}
