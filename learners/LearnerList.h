#pragma once
// The list of learners and the last one who practised, as "learners/list.txt" holds them:
// UTF-8, a line "<id><TAB><name>" for each learner in the order they came, and a line
// "last<TAB><id>". A learner's folder is named by the id, so a new name moves no file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct Learner {
    int nId = 0;
    QString strName;
};

class CLearnerList {
public:
    /// Reads the list; lines that are no learner of ours are left out.
    static CLearnerList Parse(const QByteArray& bytes);
    QByteArray Format() const;

    const std::vector<Learner>& All() const { return m_learners; }
    bool IsEmpty() const { return m_learners.empty(); }
    /// The learner who practised last: the first learner when the list names none (or one
    /// not in it); 0 when the list is empty.
    int LastId() const;
    const Learner* Find(int nId) const;
    const Learner* FindByName(const QString& name) const;
    /// The names of every learner but nId (to compare a new or changed name with).
    QStringList NamesBut(int nId) const;
    /// The learners sorted by name as a Korean reader sorts them.
    std::vector<Learner> Sorted() const;

    /// Adds a learner with the id; the caller has checked the name.
    void Add(int nId, const QString& name) { m_learners.push_back({nId, name}); }
    void Rename(int nId, const QString& name);
    void Remove(int nId);
    void SetLast(int nId) { m_nLast = nId; }

private:
    std::vector<Learner> m_learners;
    int m_nLast = 0;
};
