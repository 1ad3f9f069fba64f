// The program's own command-line options: help, version and the working folder.
#include <cstdio>
#include <cstring>

#include "app/NrgsApp.h"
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
        "Usage: nrgs [--data-dir DIR] [--help] [--version]\n"
        "나래글판: a typing tutor for Korean (Hangul) and English.\n"
        "\n"
        "The program works in its working folder, $XDG_DATA_HOME/nrgs (~/.local/share/nrgs):\n"
        "it creates the folder and copies the shipped practice texts (*.nrg) and sounds\n"
        "(*.wav) there when missing, never overwriting a file, and\n"
        "keeps the settings and the catalogue of practice texts in \"nrgs.cfg\" there.\n"
        "\n"
        "  --data-dir DIR  work in DIR instead\n"
        "  --help          show this help and exit\n"
        "  --version       show the version and exit\n");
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
    }
    return -1;
}

bool ParseArguments(const QStringList& arguments, CommandLineOptions& options) {
    const QString dataDir = QStringLiteral("--data-dir");
    const QString dataDirIs = dataDir + QLatin1Char('=');
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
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
