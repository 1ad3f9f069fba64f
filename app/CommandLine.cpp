// The program's own command-line options: help, version, the working folder, the learner,
// the class's server setup and the teacher's view.
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/NrgsApp.h"
#include "class/ClassSetupCommand.h"
#include "res/Version.h"

namespace {

void PrintVersion() {
    const VersionRecord& v = ProgramVersion();
    const std::string_view version = ProgramVersionText();
    // The views' text need not end in a null byte, so each is printed with its length as the
    // precision, which printf takes as an int.
    std::printf("나래글판 (%.*s) %.*s\n", int(v.internalName.size()), v.internalName.data(),
                int(version.size()), version.data());
}

void PrintHelp() {
    // This text is a printf format: a literal percent sign added to it must be doubled, and its
    // one %s takes kClassSetupHelp.
    std::printf(
        "Usage: nrgs [--data-dir DIR] [--learner NAME] [--teacher] [--help] [--version]\n"
        "       nrgs --class-setup [--class NAME] [--learner-role ROLE,...]\n"
        "                          [--teacher-role ROLE,...] [--apply [--server CONNINFO]]\n"
        "나래글판: a typing tutor for Korean (Hangul) and English.\n"
        "\n"
        "The program works in its working folder, $XDG_DATA_HOME/nrgs (~/.local/share/nrgs):\n"
        "it creates the folder and copies the shipped practice texts (*.nrg) and sounds\n"
        "(*.wav) there when missing, never overwriting a file, and\n"
        "keeps the settings and the catalogue of practice texts in \"nrgs.cfg\" there.\n"
        "\n"
        "Each learner has a folder of their own there (learners/) with their records, the\n"
        "adaptive drill's state and their settings; with two or more learners the program\n"
        "starts by asking who practises.\n"
        "\n"
        "  --data-dir DIR  work in DIR instead\n"
        "  --learner NAME  practise as the learner NAME (made when new), without asking:\n"
        "                  for a school's launcher\n"
        "  --teacher       open the teacher's view of the class that nrgs/class.conf in the\n"
        "                  XDG configuration folders (/etc/xdg/nrgs/class.conf) names\n"
        "%s"
        "  --help          show this help and exit\n"
        "  --version       show the version and exit\n",
        kClassSetupHelp);
}

int ClassSetup(int argc, char** argv) {
    QStringList arguments;
    // Starts at 0, so RunClassSetup receives the program's name as the first argument too.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout), err(stderr);
    return RunClassSetup(arguments, out, err);
}

}  // namespace

// Returns the exit code when an option here has done the whole job, or -1 when the program should
// start. The first match wins: "--version --help" prints only the version. Other arguments are
// passed over, as ParseArguments judges them.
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

// Returns false at the first argument it can't use, after telling why on stderr; options read
// before it stay set. An option given twice keeps its last value.
bool ParseArguments(const QStringList& arguments, CommandLineOptions& options) {
    // The options that take a value, as "--option VALUE" or "--option=VALUE".
    const std::pair<QString, QString*> valued[] = {
        {QStringLiteral("--data-dir"), &options.strDataDir},
        {QStringLiteral("--learner"), &options.strLearner},
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--teacher")) {
            options.bTeacher = true;
            continue;
        }
        const auto it = std::find_if(std::begin(valued), std::end(valued), [&](const auto& option) {
            // The '=' belongs to the prefix compared, so "--learners=x" is not taken for
            // "--learner".
            return arg == option.first || arg.startsWith(option.first + u'=');
        });
        const bool bValued = it != std::end(valued);
        // "--data-dir=/tmp" is cut at 10 + 1 characters, leaving "/tmp". In the two-word form ++i
        // also steps over the value, so the loop doesn't read it as an option; past the end,
        // value() gives an empty string. arg still refers to the option itself after the step.
        const QString value = !bValued           ? QString()
                              : arg == it->first ? arguments.value(++i)
                                                 : arg.mid(it->first.size() + 1);
        // An empty value counts as missing, so "--learner=" and a final "--learner" both end in
        // the error below.
        if (bValued && !value.isEmpty()) {
            *it->second = value;
            continue;
        }
        std::fprintf(stderr, "nrgs: %s '%s' (see --help)\n",
                     bValued ? "a value must follow" : "unknown argument",
                     arg.toLocal8Bit().constData());
        return false;
    }
    return true;
}
