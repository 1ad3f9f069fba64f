#pragma once
// The long practice run: the chosen text three lines to a page, each line typed in the
// field of its row; every finished line adds its speed to the average (평균타수). After
// the last line the learner is asked whether to practise again.
#include <string>
#include <vector>

#include "engine/PracticeRun.h"

class CLongRun : public CPracticeRun {
public:
    CLongRun();

    /// A new text: its first page, row 0, and no speed counted yet.
    void Load(std::vector<std::string> lines) override;

    /// Adds lines after the text's last, the page and figures as they are (a typing test
    /// carries on with another passage).
    void Append(const std::vector<std::string>& lines);

    /// Line n of the text; past its end an empty line.
    const std::string& Line(int n) const;
    const std::string& TargetLine() const override { return Line(CurLine()); }
    int Row() const { return m_nRow; }
    int TopLine() const { return m_nTopLine; }
    int CurLine() const { return m_nTopLine + m_nRow; }
    int LastLine() const { return static_cast<int>(m_strLines.size()) - 1; }

protected:
    TickResult FinishLine() override;

private:
    void MoveToRow(int nRow);

    std::vector<std::string> m_strLines;
    int m_nTopLine = 0;  ///< the line shown in row 0, a multiple of 3
    int m_nRow = 0;      ///< the row being typed, 0 to 2
};
