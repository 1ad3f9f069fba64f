#pragma once
// The program's own settings, beside the catalogue but never in it: "settings.ini" in the
// learner's folder, one "key=value" line each. Lines the program does not know are kept as
// they are, so a newer program's settings survive an older one.
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "engine/UiLanguage.h"

class CProgramSettings {
public:
    static constexpr char kFileName[] = "settings.ini";

    /// The window's size choices, in per cent of 600 x 380; kFit fills the screen.
    static constexpr int kFit = -1;
    static constexpr int kUnchosen = 0;
    static constexpr std::array<int, 5> kScreenSizes{100, 125, 150, 200, kFit};

    /// Reads the file; a missing or unreadable one leaves every setting unchosen.
    void Load(const QString& strPath = QString::fromLatin1(kFileName));
    /// Replaces the file atomically (by default the one loaded); false when it could not be
    /// written.
    bool Save(const QString& strPath = QString()) const;

    /// One of kScreenSizes, or kUnchosen when the learner has not chosen one.
    int ScreenSize() const;
    void SetScreenSize(int nSize);
    /// Words in a run of word practice, 1 to kMaxRunWords; kDefaultRunWords when unset.
    int WordRunLength() const;
    void SetWordRunLength(int nWords);
    /// The learner's sound (0 or 1) and sentences in a short run, as the settings dialog set
    /// them; nothing when not kept yet.
    std::optional<int> Sound() const;
    void SetSound(int bSound);
    std::optional<int> ShortRun() const;
    void SetShortRun(int nSentences);
    /// Whether a system input method composes Hangul in the typing fields, not the fields
    /// themselves; false when unset.
    bool SystemInputMethod() const;
    void SetSystemInputMethod(bool bSystem);
    /// Whether the note on the system input method was shown: it is shown once ever.
    bool InputMethodNoted() const;
    void SetInputMethodNoted();
    /// The language of the screens that offer English (`language=en`; the teacher's view);
    /// Korean when unset.
    UiLanguage Language() const;

private:
    QString Value(const QString& strKey) const;
    void SetValue(const QString& strKey, const QString& strValue);

    QStringList m_lines;
    QString m_strPath = QString::fromLatin1(kFileName);
};

/// The size a first start picks: the largest of 100, 150 and 200 % whose window (the
/// screen of that size plus the frame's own border) takes at most 90 % of the space the
/// desktop leaves for windows.
int FirstScreenSize(QSize available, QSize frameBorder);
