// The check step on arbitrary field histories: a target line, then the field's text at
// each tick, with paints between ticks. The ledger must stay within its slots.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CheckStep.h"

namespace {

constexpr ScreenConstants kScreen{68, 113, 468, 60, 58};

class CFuzzedStep : public CCheckStep {
public:
    CFuzzedStep(std::string target, std::vector<std::string> history)
        : CCheckStep(kScreen), m_strTarget(std::move(target)), m_history(std::move(history)) {
        m_nTargetLen = static_cast<int>(m_strTarget.size());
    }

    void Run() {
        for (m_nTick = 0; m_nTick < m_history.size(); ++m_nTick) {
            RunCheckStep(1);
            if (m_nPaint == kPaintMark)
                RecordMark();
            else
                OnPlainPaint();
            if (m_nMarkCount < 0 || m_nMarkCount > kLedgerSlots) std::abort();
        }
    }

protected:
    std::string ReadField() override { return m_bCleared ? std::string() : m_history[m_nTick]; }
    const std::string& TargetLine() const override { return m_strTarget; }
    void InvalidateMarkRect(const MarkRect&) override {}
    void FinishLine() override { m_bCleared = true; }

private:
    std::string m_strTarget;
    std::vector<std::string> m_history;
    size_t m_nTick = 0;
    bool m_bCleared = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // Lines separated by LF: the target, then the field's texts (CR stays in a text: Enter).
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < nSize; ++i) {
        if (pData[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(pData[i]);
    }
    std::string target = std::move(lines.front());
    lines.erase(lines.begin());
    CFuzzedStep step(std::move(target), std::move(lines));
    step.Run();
    return 0;
}
