/*
 * Keeps the learners' folders and their list on disk, shared by several running copies of the
 * program through the slots of one lock file. Open comes first: it makes the folder, reads the
 * list, lists numbered folders the list lacks and, when there is still no learner, moves earlier
 * files to a first one. Add, Rename, Remove and SetLast go through Change_, which reads the list
 * again, applies the change to a copy and saves it. Hold marks the learner this copy practises as,
 * and Remove refuses a learner held here or in another copy.
 */
#include "learners/Learners.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "learners/EarlierFiles.h"
#include "learners/LearnerName.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/FileLock.h"

namespace {

const QString kFolder = QStringLiteral("learners");
const QString kListFile = QStringLiteral("list.txt");
// Written before the earlier version's files move and removed once they have: while it is
// there, the move is unfinished and the next start finishes it.
const QString kMovingFile = QStringLiteral("moving.txt");
const QString kLockFile = QStringLiteral("learners.lock");
// Not a number, so ListLostFolders and NextId pass over it.
const QString kRemovedFolder = QStringLiteral("removed");
// Slot 0 of the lock file guards the list; slot <id> is held by the copy practising as <id>.
constexpr int kListSlot = 0;
// How long a change waits for another copy's change of the list.
constexpr int kListWaitMs = 5000;

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString DefaultFirstName() { return QString::fromUtf8("학습자 1"); }

}  // namespace

CLearners::CLearners(QString dataFolder, Step step)
    : m_strData(std::move(dataFolder)), m_step(std::move(step)) {}

CLearners::~CLearners() = default;

QString CLearners::Path(const QString& name) const {
    // An empty name gives the learners folder itself, with a slash at the end.
    return m_strData + u'/' + kFolder + u'/' + name;
}

QString CLearners::Folder(int nId) const { return Path(QString::number(nId)); }

bool CLearners::Open(const QString& firstName, QString* pProblem) {
    // The folder must exist before the lock file in it can be made.
    if (!QDir().mkpath(Path(QString()))) {
        *pProblem = QString::fromUtf8("학습자 폴더(%1)를 만들지 못했습니다.").arg(Path(QString()));
        return false;
    }
    CFileLock lock(Native(Path(kLockFile)), kListSlot);
    lock.Lock(kListWaitMs);  // a lock file that cannot be made leaves only copies unguarded
    if (!ReadList(pProblem)) return false;
    const bool bMoving = QFileInfo::exists(Path(kMovingFile));
    // Skipped during an unfinished move: the first learner's folder may exist before its list
    // entry, and would be listed as "학습자 <id>" instead of by the name in the marker.
    if (!bMoving) ListLostFolders();
    if (!bMoving && m_list.IsEmpty() && !BeginMove(firstName, pProblem)) return false;
    return !QFileInfo::exists(Path(kMovingFile)) || FinishMove(pProblem);
}

// The first learner's id and name are written down before anything moves, so a start
// stopped midway finishes the same move.
bool CLearners::BeginMove(const QString& firstName, QString* pProblem) {
    const QString name = TidyLearnerName(firstName);
    // A name that cannot be a learner's does not stop the start; the default takes its place.
    const QString first = LearnerNameProblem(name, {}).isEmpty() ? name : DefaultFirstName();
    const QString marker = QString::number(NextId()) + u'\t' + first + u'\n';
    std::string reason;
    if (Proceed() && ReplaceFile(Native(Path(kMovingFile)), marker.toStdString(), &reason))
        return true;
    *pProblem = QString::fromStdString(reason);
    return false;
}

bool CLearners::ReadList(QString* pProblem) {
    std::string bytes;
    const FileStatus status = ReadWholeFile(Native(Path(kListFile)), bytes);
    // A missing file is an empty list, as on the first start. Any other failure stops here, so
    // that a list that could not be read is not taken for empty and written over.
    if (status != FileStatus::Ok && status != FileStatus::Missing) {
        *pProblem = QString::fromUtf8("학습자 목록(%1)을 읽지 못했습니다.").arg(Path(kListFile));
        return false;
    }
    m_list = CLearnerList::Parse(QByteArray::fromStdString(bytes));
    return true;
}

bool CLearners::FinishMove(QString* pProblem) {
    std::string bytes;
    ReadWholeFile(Native(Path(kMovingFile)), bytes);
    const QStringList fields = QString::fromStdString(bytes).trimmed().split(u'\t');
    // value() gives an empty string for a field that is not there, so a marker cut short ends up
    // with id 0 or no name and is refused below.
    const int nId = fields.value(0).toInt();
    const QString name = TidyLearnerName(fields.value(1));
    if (nId <= 0 || !LearnerNameProblem(name, {}).isEmpty()) {
        *pProblem = QString::fromUtf8("%1 파일이 망가졌습니다.").arg(Path(kMovingFile));
        return false;
    }
    if (!Proceed() || !QDir().mkpath(Folder(nId))) {
        *pProblem = QString::fromUtf8("학습자 폴더(%1)를 만들지 못했습니다.").arg(Folder(nId));
        return false;
    }
    if (!MoveEarlierFiles(m_strData, Folder(nId), m_step, pProblem)) return false;
    // Already listed when an earlier start stopped after writing the list; then just the marker is
    // left to remove.
    if (!m_list.Find(nId)) {
        m_list.Add(nId, m_list.FindByName(name) ? QString::fromUtf8("학습자 %1").arg(nId) : name);
        m_list.SetLast(nId);
        if (!Proceed()) return false;
        if (const QString problem = WriteList(m_list); !problem.isEmpty()) {
            *pProblem = problem;
            return false;
        }
    }
    // The marker goes last: if the move stops anywhere before this, the next start comes back
    // here.
    return Proceed() && QFile::remove(Path(kMovingFile));
}

// Folders of learners the list has lost (an editor, a damaged disk) come back as
// "학습자 <id>": nothing of theirs goes out of sight.
void CLearners::ListLostFolders() {
    bool bFound = false;
    for (const QString& entry :
         QDir(Path(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool bNumber = false;
        const int nId = entry.toInt(&bNumber);
        if (!bNumber || nId <= 0 || m_list.Find(nId)) continue;
        QString name = QString::fromUtf8("학습자 %1").arg(nId);
        // If "학습자 5" is taken, "학습자 5-2" is tried, then "학습자 5-3".
        for (int n = 2; m_list.FindByName(name); ++n)
            name = QString::fromUtf8("학습자 %1-%2").arg(nId).arg(n);
        m_list.Add(nId, name);
        bFound = true;
    }
    // A failed write is not reported: the folders are still there, so the next Open finds them
    // again.
    if (bFound) WriteList(m_list);
}

// One above the highest id in the list or among the folders: ids 1 and 3 with a folder 5 give 6.
// Callers take the list slot first, against two copies picking the same id.
int CLearners::NextId() const {
    int nMax = 0;
    for (const Learner& learner : m_list.All()) nMax = std::max(nMax, learner.nId);
    for (const QString& entry : QDir(Path(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        nMax = std::max(nMax, entry.toInt());
    return nMax + 1;
}

QString CLearners::WriteList(const CLearnerList& list) {
    std::string reason;
    if (ReplaceFile(Native(Path(kListFile)), list.Format().toStdString(), &reason)) return {};
    return QString::fromUtf8("학습자 목록을 저장하지 못했습니다. ") +
           QString::fromStdString(reason);
}

QString CLearners::Change_(const Change& change) {
    CFileLock lock(Native(Path(kLockFile)), kListSlot);
    lock.Lock(kListWaitMs);
    QString problem;
    // Read again, as another copy may have changed the file since; working from the old m_list
    // would undo that.
    if (!ReadList(&problem)) return problem;
    // The change works on a copy, so a refused change or a failed write leaves m_list as it was
    // just read.
    CLearnerList list = m_list;
    problem = change(list);
    if (problem.isEmpty()) problem = WriteList(list);
    if (problem.isEmpty()) m_list = list;
    return problem;
}

// The caller may use *pId only when the returned text is empty, as it is set before the list is
// written.
QString CLearners::Add(const QString& typed, int* pId) {
    const QString name = TidyLearnerName(typed);
    return Change_([&](CLearnerList& list) {
        if (QString problem = LearnerNameProblem(name, list.NamesBut(0)); !problem.isEmpty())
            return problem;
        const int nId = NextId();
        if (!QDir().mkpath(Folder(nId)))
            return QString::fromUtf8("학습자 폴더(%1)를 만들지 못했습니다.").arg(Folder(nId));
        list.Add(nId, name);
        *pId = nId;
        return QString();
    });
}

QString CLearners::Rename(int nId, const QString& typed) {
    const QString name = TidyLearnerName(typed);
    return Change_([&](CLearnerList& list) {
        if (!list.Find(nId)) return QString::fromUtf8("이 학습자는 이미 목록에 없습니다.");
        // The learner's own name is left out, so "kim" can become "Kim".
        if (QString problem = LearnerNameProblem(name, list.NamesBut(nId)); !problem.isEmpty())
            return problem;
        list.Rename(nId, name);
        return QString();
    });
}

QString CLearners::Remove(int nId, QString* pMovedTo) {
    if (nId == m_nHeld)
        return QString::fromUtf8(
            "지금 연습하고 있는 학습자는 지울 수 없습니다.\n"
            "다른 학습자로 바꾼 뒤에 지워 주십시오.");
    // Held through the move, so no copy starts as this learner meanwhile.
    CFileLock inUse(Native(Path(kLockFile)), nId);
    if (!inUse.TryLock())
        return QString::fromUtf8("다른 창에서 이 학습자가 연습하고 있어 지울 수 없습니다.");
    return Change_([&](CLearnerList& list) {
        const Learner* pLearner = list.Find(nId);
        if (!pLearner) return QString::fromUtf8("이 학습자는 이미 목록에 없습니다.");
        if (list.All().size() < 2) return QString::fromUtf8("하나뿐인 학습자는 지울 수 없습니다.");
        const QString stamp = QDateTime::fromMSecsSinceEpoch(CurrentClock().WallMs())
                                  .toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // pLearner points into list, so this comes before list.Remove. The stamp tells folders
        // apart when an id freed by a removal is given out again under the same name.
        const QString aside = Path(kRemovedFolder) + u'/' + QString::number(nId) + u'-' +
                              pLearner->strName + u'-' + stamp;
        // The folder moves before the entry goes, so a failed move leaves the learner listed. A
        // folder already gone is no obstacle.
        if (QFileInfo::exists(Folder(nId)) &&
            (!QDir().mkpath(Path(kRemovedFolder)) || !QDir().rename(Folder(nId), aside)))
            return QString::fromUtf8("학습자의 폴더(%1)를 옮기지 못했습니다.").arg(Folder(nId));
        list.Remove(nId);
        *pMovedTo = aside;
        return QString();
    });
}

void CLearners::SetLast(int nId) {
    Change_([nId](CLearnerList& list) {
        list.SetLast(nId);
        return QString();
    });
}

QString CLearners::Hold(int nId) {
    // Lets go of the former learner, whom another copy may then remove.
    m_pHold.reset();
    // Set whatever follows: the text returned is a warning, and the learner is held all the same.
    m_nHeld = nId;
    const QString name = m_list.Find(nId) ? m_list.Find(nId)->strName : QString();
    const QFileInfo folder(Folder(nId));
    QString problem;
    if (!folder.exists()) {
        problem = QDir().mkpath(Folder(nId))
                      ? QString::fromUtf8(
                            "'%1' 학습자의 폴더가 없어 새로 만들었습니다.\n"
                            "이 학습자의 기록과 설정은 처음부터 다시 쌓입니다.")
                            .arg(name)
                      : QString::fromUtf8(
                            "'%1' 학습자의 폴더(%2)를 만들지 못했습니다.\n"
                            "기록과 설정이 저장되지 않습니다.")
                            .arg(name, Folder(nId));
    } else if (!folder.isDir() || !folder.isWritable() || !folder.isReadable()) {
        problem = QString::fromUtf8(
                      "'%1' 학습자의 폴더(%2)를 읽거나 쓸 수 없습니다.\n"
                      "기록과 설정이 저장되지 않습니다.")
                      .arg(name, Folder(nId));
    }
    m_pHold = std::make_unique<CFileLock>(Native(Path(kLockFile)), nId);
    m_pHold->TryLock();  // two copies as one learner may practise side by side
    return problem;
}
