#pragma once
// Who practises when the program starts: the learner `--learner NAME` names (made when
// new, for a school's launcher), else the only learner, else nobody yet: the chooser asks.
#include <QString>

class CLearners;

struct LearnerStart {
    int nId = 0;         ///< the learner to start as; 0: the chooser asks
    QString strProblem;  ///< why the name given cannot be a learner's, in Korean
};

/// `named` is the name --learner gave, empty when none.
LearnerStart StartingLearner(CLearners& learners, const QString& named);
