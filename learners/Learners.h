#pragma once
// The learners of one data folder: the list, each learner's own folder ("learners/<id>/"),
// and the changes to them. Every change takes the list's lock, reads the list as it is on
// the disk (another copy of the program may have changed it) and replaces it atomically.
#include <QString>
#include <functional>
#include <memory>

#include "learners/LearnerList.h"

class CFileLock;

class CLearners {
public:
    /// Asked before each step that changes a file; false stops there, as a killed program
    /// would (tests).
    using Step = std::function<bool()>;

    /// The learners of the data folder at dataFolder (absolute).
    explicit CLearners(QString dataFolder, Step step = {});
    ~CLearners();

    /// Reads the list. At the first start of this version, or after one that was stopped
    /// midway, first moves the files of the earlier version into the first learner's folder
    /// (a learner named firstName). A learner folder missing from the list (the list damaged)
    /// is listed again. False, with the problem in Korean, when it could not be done.
    bool Open(const QString& firstName, QString* pProblem);

    const CLearnerList& List() const { return m_list; }
    /// The learner's folder, absolute.
    QString Folder(int nId) const;

    /// Each returns the problem in Korean, empty when done.
    QString Add(const QString& typed, int* pId);
    QString Rename(int nId, const QString& typed);
    /// Moves the learner's folder aside into "learners/removed/" (named in pMovedTo) and
    /// takes the learner off the list. Refused for the learner this copy holds, or another
    /// copy practises as, and for the only learner.
    QString Remove(int nId, QString* pMovedTo);
    /// Remembers who practised last; nothing is told when it cannot be written.
    void SetLast(int nId);

    /// Makes the learner this copy's: their folder is made when it is missing (told), and
    /// held, so no other copy removes it meanwhile. The problem to tell, or empty.
    QString Hold(int nId);
    int HeldId() const { return m_nHeld; }

private:
    using Change = std::function<QString(CLearnerList&)>;
    /// Runs change on the list as it is on the disk, under the lock, and writes the result.
    QString Change_(const Change& change);
    bool ReadList(QString* pProblem);
    QString WriteList(const CLearnerList& list);
    bool BeginMove(const QString& firstName, QString* pProblem);
    bool FinishMove(QString* pProblem);
    void ListLostFolders();
    int NextId() const;
    bool Proceed() const { return !m_step || m_step(); }
    QString Path(const QString& name) const;

    QString m_strData;
    Step m_step;
    CLearnerList m_list;
    std::unique_ptr<CFileLock> m_pHold;
    int m_nHeld = 0;
};
