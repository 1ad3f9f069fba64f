// The program's own command-line options: none but help and version.
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "app/NrgsApp.h"
#include "res/Version.h"

namespace {

void PrintVersion() {
    const VersionRecord& v = ProgramVersion();
    std::printf("%.*s (%.*s) %.*s\n", int(v.productName.size()), v.productName.data(),
                int(v.internalName.size()), v.internalName.data(), int(v.productVersion.size()),
                v.productVersion.data());
}

void PrintHelp() {
    std::printf(
        "Usage: nrgs [--help] [--version]\n"
        "나래글판: a typing tutor for Korean (Hangul) and English.\n"
        "\n"
        "The program works in its working folder: it reads the settings and the catalogue\n"
        "of practice texts from \"nrgs.cfg\" there (and creates it when missing), and opens\n"
        "the practice texts (*.nrg) and the sounds (click.wav, error.wav, update.wav) there.\n"
        "\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and exit\n");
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

bool RejectUnknownArguments(const QStringList& arguments) {
    if (arguments.size() <= 1) return false;
    std::fprintf(stderr, "nrgs: unknown argument '%s' (see --help)\n",
                 arguments[1].toLocal8Bit().constData());
    return true;
}
