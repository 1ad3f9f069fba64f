#pragma once
// A run of key-position practice: drill lines of keys struck one by one, each press judged
// against the key expected by its position alone (no Hangul composition). A wrong key is
// counted and the run waits for the right one. Time is passed in, never read here.
#include <cstdint>
#include <string>

#include "keys/KeyStroke.h"

/// Where a run's lines come from (a stage's keys, the adaptive drill). It hears every
/// struck key, to learn from it.
class IKeyLines : public IKeyStrokeSink {
public:
    virtual std::string NextLine() = 0;
    void OnKeyStroke(const KeyStroke& /*stroke*/) override {}
};

/// The length of a drill line, in keys (spaces included).
inline constexpr int kLineKeys = 26;

class CKeyRun {
public:
    /// pRecords, when given, also hears every struck key.
    explicit CKeyRun(IKeyLines& lines, IKeyStrokeSink* pRecords = nullptr);

    /// Clears the figures and takes a new line.
    void Restart();
    /// Judges one key press; true when it was the key expected. Keys with no character
    /// (0) are not judged.
    bool Press(char struck, int64_t nNowMs);

    const std::string& Line() const { return m_strLine; }
    /// The position of the key expected in the line.
    int Pos() const { return m_nPos; }
    char Expected() const { return m_strLine[size_t(m_nPos)]; }

    int Right() const { return m_nRight; }
    int Wrong() const { return m_nWrong; }
    /// Right keys a minute, from the first press to the last right one.
    int KeysPerMinute() const;
    /// Right presses in a hundred; 100 before any.
    int Accuracy() const;

private:
    void NextLine();

    IKeyLines& m_lines;
    IKeyStrokeSink* m_pRecords;
    std::string m_strLine;
    int m_nPos = 0;
    int m_nRight = 0;
    int m_nWrong = 0;
    int64_t m_nFirstMs = -1;  ///< the run's first press
    int64_t m_nLastMs = -1;   ///< the previous press
    int64_t m_nLastRightMs = -1;
};
