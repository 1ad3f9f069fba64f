/*
 * Keeps the learners and the last one's id in memory and converts them to and from the text of the
 * list file. Parse checks each line with the rules of LearnerName, while Add and Rename take names
 * unchecked, so callers check them first. Lookups return pointers into the vector, which a later
 * Add or Remove can leave dangling.
 */
#include "learners/LearnerList.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "learners/LearnerName.h"

namespace {

const QString kLastKey = QStringLiteral("last");

}  // namespace

CLearnerList CLearnerList::Parse(const QByteArray& bytes) {
    CLearnerList list;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 2) continue;
        bool bOk = false;
        // The id is the second field on the "last" line and the first on a learner's.
        const int nId = fields[fields[0] == kLastKey ? 1 : 0].toInt(&bOk);
        if (!bOk || nId <= 0) continue;
        if (fields[0] == kLastKey) {
            // Taken even if no such learner is listed, as this line may come before theirs; LastId
            // settles it.
            list.m_nLast = nId;
            continue;
        }
        const QString name = TidyLearnerName(fields[1]);
        // A line an editor broke or doubled is left out rather than showing a learner twice.
        if (!list.Find(nId) && LearnerNameProblem(name, list.NamesBut(0)).isEmpty())
            list.Add(nId, name);
    }
    return list;
}

QByteArray CLearnerList::Format() const {
    QString text;
    for (const Learner& learner : m_learners)
        text += QString::number(learner.nId) + u'\t' + learner.strName + u'\n';
    if (m_nLast > 0) text += kLastKey + u'\t' + QString::number(m_nLast) + u'\n';
    return text.toUtf8();
}

int CLearnerList::LastId() const {
    if (Find(m_nLast)) return m_nLast;
    return m_learners.empty() ? 0 : m_learners.front().nId;
}

const Learner* CLearnerList::Find(int nId) const {
    const auto it = std::find_if(m_learners.begin(), m_learners.end(),
                                 [nId](const Learner& l) { return l.nId == nId; });
    return it == m_learners.end() ? nullptr : &*it;
}

const Learner* CLearnerList::FindByName(const QString& name) const {
    const auto it = std::find_if(m_learners.begin(), m_learners.end(), [&](const Learner& l) {
        return SameLearnerName(l.strName, name);
    });
    return it == m_learners.end() ? nullptr : &*it;
}

QStringList CLearnerList::NamesBut(int nId) const {
    QStringList names;
    for (const Learner& learner : m_learners) {
        if (learner.nId != nId) names << learner.strName;
    }
    return names;
}

std::vector<Learner> CLearnerList::Sorted() const {
    QCollator collator{QLocale(QLocale::Korean)};
    collator.setNumericMode(true);  // 학습자 2 before 학습자 10
    std::vector<Learner> sorted = m_learners;
    // Learners that compare equal keep their order in the list.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Learner& a, const Learner& b) {
        return collator.compare(a.strName, b.strName) < 0;
    });
    return sorted;
}

void CLearnerList::Rename(int nId, const QString& name) {
    for (Learner& learner : m_learners) {
        if (learner.nId == nId) learner.strName = name;
    }
}

void CLearnerList::Remove(int nId) {
    std::erase_if(m_learners, [nId](const Learner& l) { return l.nId == nId; });
    // LastId then falls back to the first learner.
    if (m_nLast == nId) m_nLast = 0;
}
