#pragma once
// Where the program's typing test takes its passages and sends its records: the passages
// shipped with the program (never copied to the working folder), the learner's file of
// passages had, in the working folder, and the run's records.
#include "exam/ExamSession.h"

class CRecorder;

/// pRecorder: the run's records; none keeps no tests.
ExamLinks ProgramExamLinks(CRecorder* pRecorder);
