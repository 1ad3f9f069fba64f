#include "long/LongRun.h"

#include "long/LongLayout.h"

CLongRun::CLongRun() : CPracticeRun(kLongLayout.marks) {}

void CLongRun::Load(std::vector<std::string> lines) {
    m_strLines = std::move(lines);  // the whole table: no line of an earlier text remains
    m_nTopLine = 0;
    MoveToRow(0);
    ClearSpeeds();
    ClearLineErrors();
    m_check.TakeSpeed();  // what was counted on the earlier text is discarded
}

void CLongRun::Append(const std::vector<std::string>& lines) {
    m_strLines.insert(m_strLines.end(), lines.begin(), lines.end());
}

const std::string& CLongRun::Line(int n) const {
    static const std::string kEmpty;
    return n >= 0 && n < static_cast<int>(m_strLines.size()) ? m_strLines[static_cast<size_t>(n)]
                                                             : kEmpty;
}

void CLongRun::MoveToRow(int nRow) {
    m_nRow = nRow;
    m_check.SetRowOffset(kLongRowHeight * nRow);
}

TickResult CLongRun::FinishLine() {
    TickResult result;
    result.bLineDone = true;
    CountLineSpeed(TargetLine().empty());
    if (m_nRow < kLongRows - 1) {
        MoveToRow(m_nRow + 1);
    } else {
        // A new page; rows past the end of the text read as empty lines, and the last
        // line of the text itself is kept, so a text of 3k + 1 lines still asks for it.
        m_nTopLine += kLongRows;
        MoveToRow(0);
        result.bClearFields = true;
    }
    result.bRunOver = CurLine() > LastLine();
    return result;
}
