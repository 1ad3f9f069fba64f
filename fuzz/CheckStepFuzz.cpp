// The check step on arbitrary field histories: a target line, then the field's text at
// each tick, with paints between ticks. The ledger must stay within its slots.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CheckStep.h"

namespace {

constexpr ScreenConstants kScreen{68, 113, 468, 60, 58};

// Runs the step over the history; a finished line clears the field, as the screens do.
void RunHistory(std::string_view target, const std::vector<std::string>& history) {
    CCheckStep step(kScreen);
    bool bCleared = false;
    for (const std::string& text : history) {
        const StepResult result = step.Run(bCleared ? std::string_view() : text, target, 1);
        bCleared = bCleared || result.bFinished;
        if (step.PaintRequest() == kPaintMark)
            step.RecordMark();
        else
            step.OnPlainPaint();
        if (step.MarkCount() < 0 || step.MarkCount() > CCheckStep::kLedgerSlots) std::abort();
    }
}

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
    const std::string target = std::move(lines.front());
    lines.erase(lines.begin());
    RunHistory(target, lines);
    return 0;
}
