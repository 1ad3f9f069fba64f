#include "class/TeacherSession.h"

#include <Qt>
#include <algorithm>

namespace {

LearnerKey KeyOf(const TeacherRow& row) { return {row.strComputer, row.strLearner}; }

TeacherPeriod Step(TeacherPeriod period, int nStep) {
    return TeacherPeriod((static_cast<int>(period) + nStep + kTeacherPeriods) % kTeacherPeriods);
}

TeacherColumn Step(TeacherColumn column, int nStep) {
    return TeacherColumn((static_cast<int>(column) + nStep + kTeacherColumns) % kTeacherColumns);
}

}  // namespace

TeacherAction CTeacherSession::OnKey(int nQtKey) {
    const TeacherPeriod period = m_model.Period();
    switch (nQtKey) {
        case Qt::Key_Left:
            return ChoosePeriod(Step(period, -1));
        case Qt::Key_Right:
            return ChoosePeriod(Step(period, 1));
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
            return ChoosePeriod(TeacherPeriod(nQtKey - Qt::Key_1));
        case Qt::Key_R:
            return TeacherAction::kReload;
        case Qt::Key_E:
            return TeacherAction::kExport;
        default:
            break;
    }
    const int nSelected = Selected();
    if (m_open) {
        switch (nQtKey) {
            case Qt::Key_Escape:
            case Qt::Key_Backspace:
                return CloseLearner();
            case Qt::Key_Up:
                return nSelected > 0 ? Open(nSelected - 1) : TeacherAction::kNone;
            case Qt::Key_Down:
                return Open(nSelected + 1);
            default:
                return TeacherAction::kNone;
        }
    }
    const int nLast = int(m_model.Rows().size()) - 1;
    switch (nQtKey) {
        case Qt::Key_Escape:
            return TeacherAction::kLeave;
        case Qt::Key_Tab:
            return SortBy(Step(m_model.SortColumn(), 1));
        case Qt::Key_Backtab:
            return SortBy(Step(m_model.SortColumn(), -1));
        case Qt::Key_Space:
            return SortBy(m_model.SortColumn());
        case Qt::Key_Up:
            return Select(nSelected - 1);
        case Qt::Key_Down:
            return Select(nSelected + 1);
        case Qt::Key_PageUp:
            return Select(nSelected - kVisibleRows);
        case Qt::Key_PageDown:
            return Select(std::max(nSelected, 0) + kVisibleRows);
        case Qt::Key_Home:
            return Select(0);
        case Qt::Key_End:
            return Select(nLast);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return nSelected >= 0 ? Open(nSelected) : TeacherAction::kNone;
        default:
            return TeacherAction::kNone;
    }
}

TeacherAction CTeacherSession::ChoosePeriod(TeacherPeriod period) {
    if (period == m_model.Period()) return TeacherAction::kNone;
    m_model.SetPeriod(period);
    m_bLearnerLoaded = false;
    return TeacherAction::kReload;
}

TeacherAction CTeacherSession::SortBy(TeacherColumn column) {
    m_model.SortBy(column);
    KeepInSight(Selected());
    return TeacherAction::kRepaint;
}

TeacherAction CTeacherSession::ClickRow(int nInSight) {
    const int nRow = m_nFirstRow + nInSight;
    if (m_open || nInSight < 0 || nInSight >= kVisibleRows) return TeacherAction::kNone;
    return Open(nRow);
}

TeacherAction CTeacherSession::Scroll(int nRows) {
    const int nLast = std::max(0, int(m_model.Rows().size()) - kVisibleRows);
    m_nFirstRow = std::clamp(m_nFirstRow + nRows, 0, nLast);
    return TeacherAction::kRepaint;
}

TeacherAction CTeacherSession::CloseLearner() {
    m_open.reset();
    KeepInSight(Selected());
    return TeacherAction::kRepaint;
}

TeacherAction CTeacherSession::Select(int nRow) {
    const int nCount = int(m_model.Rows().size());
    if (nCount == 0) return TeacherAction::kNone;
    nRow = std::clamp(nRow, 0, nCount - 1);
    m_selected = KeyOf(m_model.Rows()[size_t(nRow)]);
    KeepInSight(nRow);
    return TeacherAction::kRepaint;
}

TeacherAction CTeacherSession::Open(int nRow) {
    if (nRow < 0 || nRow >= int(m_model.Rows().size())) return TeacherAction::kNone;
    Select(nRow);
    m_open = m_selected;
    m_learner = RecordsSummary();
    m_bLearnerLoaded = false;
    return TeacherAction::kReload;
}

void CTeacherSession::KeepInSight(int nRow) {
    if (nRow >= 0) {
        if (nRow < m_nFirstRow) m_nFirstRow = nRow;
        if (nRow >= m_nFirstRow + kVisibleRows) m_nFirstRow = nRow - kVisibleRows + 1;
    }
    Scroll(0);
}

void CTeacherSession::StartLoading() { m_bLoading = true; }

void CTeacherSession::SetRows(std::vector<TeacherRow> rows, const QString& problem, QDate today) {
    m_bLoading = false;
    m_strProblem = problem;
    if (problem.isEmpty()) m_model.SetRows(std::move(rows), today);
    KeepInSight(Selected());
}

void CTeacherSession::SetLearnerSummary(RecordsSummary summary, const QString& problem) {
    m_learner = std::move(summary);
    m_strLearnerProblem = problem;
    m_bLearnerLoaded = true;
}

int CTeacherSession::RowOf(const LearnerKey& key) const {
    const auto& rows = m_model.Rows();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&key](const TeacherRow& row) { return KeyOf(row) == key; });
    return it == rows.end() ? -1 : int(it - rows.begin());
}

int CTeacherSession::Selected() const { return m_selected ? RowOf(*m_selected) : -1; }

const TeacherRow* CTeacherSession::OpenLearner() const {
    const int nRow = m_open ? RowOf(*m_open) : -1;
    return nRow < 0 ? nullptr : &m_model.Rows()[size_t(nRow)];
}

QString CTeacherSession::TableNotice() const {
    const UiLanguage language = Language();
    if (!m_strProblem.isEmpty())
        return TeacherText(TeacherWord::kUnreachable, language) + m_strProblem;
    if (!m_model.Rows().empty()) return {};
    return TeacherText(m_bLoading ? TeacherWord::kLoading : TeacherWord::kNoRecords, language);
}

QString CTeacherSession::LearnerNotice() const {
    const UiLanguage language = Language();
    if (!m_bLearnerLoaded)
        return TeacherText(TeacherWord::kLearnerLoading, language)
            .arg(m_open ? m_open->strLearner : QString());
    if (!m_strLearnerProblem.isEmpty())
        return TeacherText(TeacherWord::kUnreachable, language) + m_strLearnerProblem;
    return {};
}

QString CTeacherSession::KeyHint() const {
    return TeacherText(m_open ? TeacherWord::kLearnerKeys : TeacherWord::kTableKeys, Language());
}
