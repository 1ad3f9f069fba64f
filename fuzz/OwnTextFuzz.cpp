// Any bytes as a learner's own text and its title, through 글 추가: decoded as a text file,
// made into practice lines, stored and listed in the catalogue. What is stored must read back
// as the lines the program made of it, and the entry as its title and file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "engine/OwnText.h"
#include "engine/TextReader.h"
#include "platform/Codec.h"
#include "start/ConfigText.h"

namespace {

QTemporaryDir* g_pDir = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv) {
    static QCoreApplication app(*pArgc, *pArgv);
    const QString shm = QStringLiteral("/dev/shm");
    g_pDir = new QTemporaryDir((QFileInfo(shm).isDir() ? shm : QDir::tempPath()) +
                               QStringLiteral("/nrgs-owntext-fuzz-XXXXXX"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize < 2) return 0;
    // The first byte: the width lines are wrapped to (0 for a sentence a line) and the group.
    const size_t nWrap = pData[0] % 8 == 0 ? 0 : 4 + pData[0] % 80;
    const int nGroup = pData[0] / 128 * 2;
    // The title runs to the first NUL byte, the text after it.
    const std::string_view input(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    const size_t nNul = std::min(input.find('\0'), input.size());
    const std::optional<QString> title = DecodeTextFile(input.substr(0, nNul));
    const std::optional<QString> text =
        DecodeTextFile(input.substr(std::min(nNul + 1, input.size())));
    if (!title || !text) return 0;

    const OwnText own = MakeOwnText(*text, nWrap);
    const QString path = QDir(g_pDir->path()).filePath(QStringLiteral("own.nrg"));
    {
        const std::string stored = OwnTextBytes(own.lines);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(stored.data(), qsizetype(stored.size())) != qsizetype(stored.size())) {
            return 0;
        }
    }
    const PracticeText read = ReadPracticeText(path.toStdString(), nWrap ? nWrap : SIZE_MAX);
    if (!own.lines.empty() && (read.status != TextStatus::Ok || read.lines != own.lines))
        std::abort();

    const OwnText ownTitle = MakeOwnText(*title, 0);
    if (ownTitle.lines.empty()) return 0;
    const std::string& cp949 = ownTitle.lines.front();
    const std::string file =
        OwnTextFileName(FromCp949(cp949), [](const std::string&) { return false; });
    const std::optional<std::string> catalogue =
        WithEntryAdded(kDefaultConfig, nGroup, cp949, file);
    if (!catalogue) return 0;  // a title that reads as a group's header
    const ConfigData config = ParseConfig(*catalogue);
    const TextGroup& group = config.groups[size_t(nGroup)];
    if (group.lastIndex < 0 || group.titles[size_t(group.lastIndex)] != cp949 ||
        group.files[size_t(group.lastIndex)] != file) {
        std::abort();
    }
    return 0;
}
