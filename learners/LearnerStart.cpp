/*
 * Turns the name given at the start, or the lack of one, into a learner's id, adding a learner
 * when the name is new.
 */
#include "learners/LearnerStart.h"

#include "learners/LearnerName.h"
#include "learners/Learners.h"

LearnerStart StartingLearner(CLearners& learners, const QString& named) {
    const CLearnerList& list = learners.List();
    if (named.isEmpty()) return {list.All().size() == 1 ? list.LastId() : 0, {}};
    if (const Learner* pLearner = list.FindByName(TidyLearnerName(named)))
        return {pLearner->nId, {}};
    LearnerStart start;
    start.strProblem = learners.Add(named, &start.nId);
    return start;
}
