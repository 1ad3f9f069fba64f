#pragma once
// Hangul composition with libhangul: keys named by their US-QWERTY character go in,
// finished text and the syllable under composition come out. What libhangul leaves as
// loose conjoining jamo (a sebeolsik syllable without an initial consonant), which code
// page 949 cannot hold, comes out as one compatibility jamo, or '?' when it is more.
#include <QString>
#include <memory>
#include <string>

typedef struct _HangulInputContext HangulInputContext;

/// The layout new composers use: "2" dubeolsik (the default), "3f" sebeolsik final or
/// "39" sebeolsik 390, from NRGS_KEYBOARD unless SetHangulLayout chose one.
std::string HangulLayout();
/// Chooses the layout for composers made from now on; false (and no change) for an
/// id other than "2", "3f" and "39".
bool SetHangulLayout(const std::string& id);

class CHangulComposer {
public:
    explicit CHangulComposer(const std::string& keyboard = HangulLayout());

    /// Feeds one key. False when the automaton did not take it: the key then stands for
    /// itself, typed after Committed() and Flush().
    bool Process(char key);
    /// The text the last Process finished; read it before Flush, which replaces it.
    QString Committed() const;
    /// The syllable under composition.
    QString Preedit() const;
    /// Takes the last jamo off the syllable under composition; false when there is none.
    bool Backspace();
    /// Finishes the syllable under composition and returns it.
    QString Flush();
    /// Drops the syllable under composition.
    void Reset();
    bool IsEmpty() const;

private:
    struct Deleter {
        void operator()(HangulInputContext* pContext) const;
    };
    std::unique_ptr<HangulInputContext, Deleter> m_pContext;
};
