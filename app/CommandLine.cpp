// The program's own command-line options: help, version, the working folder, the class's
// server setup and the teacher's view.
#include <QTextStream>
#include <cstdio>
#include <cstring>

#include "app/NrgsApp.h"
#include "class/ClassSetupCommand.h"
#include "res/Version.h"

namespace {

void PrintVersion() {
    const VersionRecord& v = ProgramVersion();
    const std::string_view version = ProgramVersionText();
    std::printf("나래글판 (%.*s) %.*s\n", int(v.internalName.size()), v.internalName.data(),
                int(version.size()), version.data());
}

void PrintHelp() {
    std::printf(
        "Usage: nrgs [--data-dir DIR] [--teacher] [--help] [--version]\n"
        "       nrgs --class-setup [--class NAME] [--learner-role ROLE,...]\n"
        "                          [--teacher-role ROLE,...] [--apply [--server CONNINFO]]\n"
        "나래글판: a typing tutor for Korean (Hangul) and English.\n"
        "\n"
        "The program works in its working folder, $XDG_DATA_HOME/nrgs (~/.local/share/nrgs):\n"
        "it creates the folder and copies the shipped practice texts (*.nrg) and sounds\n"
        "(*.wav) there when missing, never overwriting a file, and\n"
        "keeps the settings and the catalogue of practice texts in \"nrgs.cfg\" there.\n"
        "\n"
        "  --data-dir DIR  work in DIR instead\n"
        "  --teacher       open the teacher's view of the class that nrgs/class.conf in the\n"
        "                  XDG configuration folders (/etc/xdg/nrgs/class.conf) names\n"
        "%s"
        "  --help          show this help and exit\n"
        "  --version       show the version and exit\n",
        kClassSetupHelp);
}

int ClassSetup(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout), err(stderr);
    return RunClassSetup(arguments, out, err);
}

}  // namespace

int HandleCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            PrintHelp();
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            PrintVersion();
            return 0;
        }
        if (!std::strcmp(argv[i], "--class-setup")) return ClassSetup(argc, argv);
    }
    return -1;
}

bool ParseArguments(const QStringList& arguments, CommandLineOptions& options) {
    const QString dataDir = QStringLiteral("--data-dir");
    const QString dataDirIs = dataDir + QLatin1Char('=');
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--teacher")) {
            options.bTeacher = true;
            continue;
        }
        const bool bDataDir = arg == dataDir || arg.startsWith(dataDirIs);
        const QString value = arg == dataDir ? arguments.value(++i) : arg.mid(dataDirIs.size());
        if (bDataDir && !value.isEmpty()) {
            options.strDataDir = value;
            continue;
        }
        std::fprintf(stderr, "nrgs: %s '%s' (see --help)\n",
                     bDataDir ? "a folder must follow" : "unknown argument",
                     arg.toLocal8Bit().constData());
        return false;
    }
    return true;
}
