#pragma once
// The check step that both practice screens run on every tick, with the error-mark
// ledger and the pending paint request. A screen derives from CCheckStep, gives its
// constants and binds the field, the target line, repainting and finishing a line.
#include <memory>
#include <string>

#include "engine/Taja.h"

/// A rectangle in client pixels; right and bottom are outside.
struct MarkRect {
    int left, top, right, bottom;
};

/// What differs between the two practice screens.
struct ScreenConstants {
    int nMarkLeft;     ///< x of a mark at nMarkX = 0
    int nMarkTop;      ///< y of a mark at nMarkY = 0
    int nStripWidth;   ///< width of the row's mark strip (the field and a mark's overhang)
    int nDeleteLimit;  ///< nCompared is raised by a first two-byte deletion only up to this
    int nRecordLimit;  ///< a mark is counted only while m_nMarkCount is not above this
};

/// Pending paint requests.
enum PaintRequest { kPaintPlain = 0, kPaintFirstButton = 1, kPaintSecondButton = 2, kPaintMark = 3 };

class CCheckStep {
public:
    static constexpr int kLedgerSlots = 60;

    explicit CCheckStep(const ScreenConstants& screen);
    virtual ~CCheckStep();

    /// One tick: reads the field, judges, places or withdraws marks, counts the stroke and
    /// nElapsed tick units (10 ms each), and finishes the line when it has grown too long.
    void RunCheckStep(int nElapsed);
    /// The line reset: checker state, ledger, counters; repaints the strip if typing began.
    void ResetInput();

    // Read by screens and tests.
    const TypingState& State() const { return *m_pState; }
    int Keys() const { return m_nKeys; }
    int Ticks() const { return m_nTicks; }
    int MarkCount() const { return m_nMarkCount; }
    int PendingPaint() const { return m_nPaint; }
    MarkRect MarkRectAt(int nMarkX, int nMarkY) const;

protected:
    /// The field's whole text in code page 949; clears its modified flag.
    virtual std::string ReadField() = 0;
    /// The line being typed.
    virtual const std::string& TargetLine() const = 0;
    /// Marks a rectangle for repainting without erasing.
    virtual void InvalidateMarkRect(const MarkRect& rc) = 0;
    /// The typed text has become longer than the target.
    virtual void FinishLine() = 0;

    /// Stores the pending mark in the ledger (never past its slots) and clears the request.
    /// Returns true when the mark counts as an error.
    bool RecordMark();
    /// A plain paint forgets a pending two-byte deletion once no mark is left.
    void OnPlainPaint();

    CTaja m_taja;
    std::unique_ptr<TypingState> m_pState;
    int m_nMarkAt[kLedgerSlots] = {};  ///< for a judgement number, the nMarkX of its mark
    int m_nMarks[kLedgerSlots] = {};   ///< the marks now on screen, oldest first
    int m_nMarkCount = 0;
    bool m_bDelPending = false;
    int m_nPaint = kPaintPlain;
    int m_nKeys = 0;  ///< strokes: ticks at which the field's text changed
    int m_nTicks = 0;
    int m_nTargetLen = 0;
    bool m_bTyping = false;
    std::string m_strPrevText;

private:
    void ApplyDeletionRules();
    bool NewestMarkBelongsToJudgement() const;
    void RemoveNewestMark();

    const ScreenConstants m_screen;
};
