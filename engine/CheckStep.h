#pragma once
// The check step that both practice screens run on every tick, with the error-mark
// ledger and the pending paint request. A screen's run gives it the field's text and
// the line being typed; the step returns what the screen has to repaint and whether
// the line is finished. The screen's paint records a pending mark.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Taja.h"

/// A rectangle in client pixels; right and bottom are outside.
struct MarkRect {
    int left, top, right, bottom;
};

/// Where a screen draws its marks, and how many its ledger counts.
struct ScreenConstants {
    int nMarkLeft;     ///< x of a mark at nMarkX = 0
    int nMarkTop;      ///< y of a mark at nMarkY = 0
    int nStripWidth;   ///< width of the row's mark strip (the field and a mark's overhang)
    int nDeleteLimit;  ///< nCompared is raised by a first two-byte deletion only up to this
    int nRecordLimit;  ///< a mark is counted only while the mark count is not above this
};

/// Pending paint requests: plain, a button's highlight, or an error mark to record.
enum PaintRequest {
    kPaintPlain = 0,
    kPaintFirstButton = 1,
    kPaintSecondButton = 2,
    kPaintMark = 3
};

/// What one tick asks of the screen.
struct StepResult {
    std::optional<MarkRect> repaint;  ///< to repaint without erasing (a mark, or the strip)
    bool bFinished = false;           ///< the typed text has grown longer than the line
    bool bChanged = false;            ///< the text differs from the previous tick's
};

class CCheckStep {
public:
    static constexpr int kLedgerSlots = 60;

    explicit CCheckStep(const ScreenConstants& screen) : m_screen(screen) {}

    /// One tick: counts the stroke when the text changed, resets the line when the field
    /// is empty, judges, places or withdraws marks, and counts nElapsed tick units (10 ms).
    StepResult Run(std::string_view typed, std::string_view target, int nElapsed);

    /// Records the pending mark in the ledger (never past its slots) and clears the
    /// request; true when it counts as an error.
    bool RecordMark();
    /// A plain paint forgets a pending two-byte deletion once no mark is left.
    void OnPlainPaint();
    int PaintRequest() const { return m_nPaint; }
    /// A hover request, or plain to drop a mark found by the tick that finished a line.
    void SetPaintRequest(int nPaint) { m_nPaint = nPaint; }
    /// The pending mark's rectangle.
    MarkRect PendingMarkRect() const { return MarkRectAt(m_nMarkX, m_nMarkY); }

    /// The vertical offset of the marks: the row being typed (long practice).
    void SetRowOffset(int nMarkY) { m_nMarkY = nMarkY; }
    /// Strokes over ticks of the line, in strokes per minute; both counts start again.
    int TakeSpeed();

    const TypingState& State() const { return m_state; }
    int MarkX() const { return m_nMarkX; }
    int Keys() const { return m_nKeys; }
    int Ticks() const { return m_nTicks; }
    int MarkCount() const { return m_nMarkCount; }
    /// The field was found non-empty since the line reset.
    bool IsTyping() const { return m_bTyping; }
    bool DelPending() const { return m_bDelPending; }
    /// The nMarkX of the newest mark on screen; the ledger must hold one.
    int NewestMark() const;

private:
    /// The line reset: checker state, ledger and counters; the strip to repaint when
    /// typing had begun.
    std::optional<MarkRect> ResetInput();
    MarkRect MarkRectAt(int nMarkX, int nMarkY) const;
    std::optional<MarkRect> ApplyDeletionRules(int nDiff);
    bool NewestMarkBelongsToJudgement() const;
    MarkRect RemoveNewestMark();

    const ScreenConstants m_screen;
    CTaja m_taja;
    TypingState m_state;
    int m_nMarkX = 0;                  ///< the pending mark's offset from the field's left edge
    int m_nMarkY = 0;                  ///< the row's offset, long practice
    int m_nMarkAt[kLedgerSlots] = {};  ///< for a judgement number, the nMarkX of its mark
    int m_nMarks[kLedgerSlots] = {};   ///< the marks now on screen, oldest first
    int m_nMarkCount = 0;
    bool m_bDelPending = false;
    int m_nPaint = kPaintPlain;
    int m_nKeys = 0;  ///< strokes: ticks at which the field's text changed
    int m_nTicks = 0;
    bool m_bTyping = false;  ///< the field was found non-empty since the line reset
    std::string m_strPrevText;
};
