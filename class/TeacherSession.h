#pragma once
// The teacher's view without its widgets: the class's table (period, sort, the learner
// chosen, the rows in sight) or one learner's charts, what each key and click asks for, and
// what the screen says while the server answers or when it cannot be reached. Qt Core only;
// the view binds it to the loader and paints.
#include <optional>

#include "class/LearnerCharts.h"
#include "class/TeacherModel.h"
#include "class/TeacherTexts.h"
#include "records/db/Summary.h"

/// What a key or a click asks of the view.
enum class TeacherAction {
    kNone,     ///< nothing for this screen
    kRepaint,  ///< the choice changed, nothing to read
    kReload,   ///< read again what is shown: the period changed, or a learner was opened
    kExport,
    kLeave
};

class CTeacherSession {
public:
    /// The table's rows in sight at a time.
    static constexpr int kVisibleRows = 13;

    explicit CTeacherSession(UiLanguage language = UiLanguage::kKorean) : m_model(language) {}

    /// A key pressed on the screen (a Qt::Key).
    TeacherAction OnKey(int nQtKey);
    TeacherAction ChoosePeriod(TeacherPeriod period);
    TeacherAction SortBy(TeacherColumn column);
    /// The table's row n in sight clicked: that learner's charts.
    TeacherAction ClickRow(int nInSight);
    /// The wheel: nRows down (negative: up).
    TeacherAction Scroll(int nRows);
    /// Back from a learner's charts to the table.
    TeacherAction CloseLearner();

    /// A read of the rows (and of the learner shown) begins.
    void StartLoading();
    /// The server's answer: the rows as of today, or why there are none (the rows shown stay).
    void SetRows(std::vector<TeacherRow> rows, const QString& problem, QDate today);
    /// The learner's figures, or why there are none.
    void SetLearnerSummary(RecordsSummary summary, const QString& problem);

    const CTeacherModel& Model() const { return m_model; }
    UiLanguage Language() const { return m_model.Language(); }
    /// The learner chosen in the table, an index of Model().Rows(); -1 when none.
    int Selected() const;
    int FirstRow() const { return m_nFirstRow; }
    /// The learner whose charts are shown; null in the table.
    const TeacherRow* OpenLearner() const;
    std::optional<LearnerKey> OpenLearnerKey() const { return m_open; }
    bool IsLearnerLoaded() const { return m_bLearnerLoaded; }
    const RecordsSummary& LearnerSummary() const { return m_learner; }
    bool IsLoading() const { return m_bLoading; }
    /// What the table says in place of rows (loading, none yet, the server not reached);
    /// empty when it shows rows.
    QString TableNotice() const;
    /// What the learner's charts say in place of charts; empty when they show.
    QString LearnerNotice() const;
    /// The keys the screen names, two lines.
    QString KeyHint() const;

private:
    TeacherAction Select(int nRow);
    TeacherAction Open(int nRow);
    void KeepInSight(int nRow);
    int RowOf(const LearnerKey& key) const;

    CTeacherModel m_model;
    std::optional<LearnerKey> m_selected;  ///< the table's chosen learner, kept through sorts
    std::optional<LearnerKey> m_open;      ///< the learner whose charts are shown
    int m_nFirstRow = 0;
    bool m_bLoading = false;
    QString m_strProblem;
    RecordsSummary m_learner;
    bool m_bLearnerLoaded = false;
    QString m_strLearnerProblem;
};
