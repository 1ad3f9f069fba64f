/*
 * Adds a learner's text to the working folder and the catalogue, and takes one out again. The two
 * operations order their steps so that no entry is left without its file: adding writes the file
 * first and deletes it if the entry cannot be written, while removing drops the entry first and
 * then renames the file. Names are checked against both the disk and the catalogue groups.
 */
#include "start/OwnTexts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "engine/OwnText.h"
#include "platform/Codec.h"
#include "platform/NewFile.h"
#include "start/Config.h"

namespace {

// Whether an entry of any group names the file.
bool Listed(const std::string& file) {
    for (int g = 0; g < 4; ++g) {
        const TextGroup& group = CatalogueGroup(g);
        for (size_t i = 0; i < group.Count(); ++i) {
            if (group.files[i] == file) return true;
        }
    }
    return false;
}

bool Exists(const std::string& file) { return QFileInfo::exists(QString::fromStdString(file)); }

// mine.nrg -> mine-removed-20261215-080102.nrg (-2, -3 ... when taken).
std::string AsideName(const std::string& file, int nTry) {
    // Cuts at the last dot, so a.b.nrg keeps a.b as its base and nrg as its suffix.
    const QFileInfo info(QString::fromStdString(file));
    QString name = info.completeBaseName() + QStringLiteral("-removed-") +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (nTry > 1) name += u'-' + QString::number(nTry);
    if (!info.suffix().isEmpty()) name += u'.' + info.suffix();
    return (info.path() == QStringLiteral(".") ? name : info.path() + u'/' + name).toStdString();
}

}  // namespace

bool AddOwnText(int nGroup, const std::string& title, const std::vector<std::string>& lines,
                std::string* pFile, std::string* pReason) {
    // An entry may name a file that is missing; reusing that name would give the entry the new
    // text.
    const std::string file = OwnTextFileName(
        FromCp949(title), [](const std::string& name) { return Exists(name) || Listed(name); });
    if (!WriteNewFile(file, OwnTextBytes(lines), pReason)) return false;
    if (!AddConfigEntry(nGroup, title, file, pReason)) {
        QFile::remove(QString::fromStdString(file));  // made just now, and listed nowhere
        return false;
    }
    if (pFile) *pFile = file;
    return true;
}

bool IsOwnText(const TextGroup& group, int nIndex) {
    return nIndex >= 0 && nIndex <= group.lastIndex &&
           !IsShippedText(group.files[static_cast<size_t>(nIndex)]);
}

bool RemoveOwnText(int nGroup, int nIndex, std::string* pAside, std::string* pReason) {
    const TextGroup& group = CatalogueGroup(nGroup);
    if (!IsOwnText(group, nIndex)) {
        if (pReason) *pReason = "함께 들어 있는 글은 목록에서 뺄 수 없습니다.";
        return false;
    }
    // Copied because both are still needed once the entry is gone.
    const std::string title = group.titles[static_cast<size_t>(nIndex)];
    const std::string file = group.files[static_cast<size_t>(nIndex)];
    if (!RemoveConfigEntry(nGroup, title, file, pReason)) return false;
    if (pAside) pAside->clear();
    // Asked after the removal, so the entry just removed does not count. Success here leaves
    // pAside empty.
    if (Listed(file) || !Exists(file)) return true;
    for (int nTry = 1; nTry < 100; ++nTry) {
        const std::string aside = AsideName(file, nTry);
        if (RenameWithoutReplacing(file, aside)) {
            if (pAside) *pAside = aside;
            return true;
        }
        // A taken name is worth another number; any other failure would repeat, so the loop ends.
        if (Exists(aside)) continue;
        break;
    }
    if (pReason)
        *pReason = "목록에서는 뺐지만 " + file +
                   " 파일의 이름을 바꾸지 못했습니다. 파일은 그대로 있습니다.";
    return false;
}
