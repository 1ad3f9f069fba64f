#pragma once
// The class's part of 환경설정, without the dialog: where the computer's class comes from
// (a code joined here, or the school's file, which cannot be changed here), what the button
// does (join with the code typed, checked before any connection, or leave), and the status
// line (the class, whether the server was reached or what went wrong, the records waiting).
#include <QString>
#include <optional>

#include "class/ClassConfig.h"
#include "class/ClassSender.h"
#include "engine/UiLanguage.h"

/// What the sender and the outbox say, for the status line.
struct ClassLive {
    std::optional<CClassSender::Status> status;  ///< nullopt: no sender running
    int nWaiting = 0;                            ///< records not yet on the server; -1 unknown
};

class CClassSettings {
public:
    enum class Source { kNone, kJoined, kSchool };

    /// userFile: where a code joined here is kept; found: the class file in use (FindClassConfig).
    CClassSettings(QString userFile, QString found, UiLanguage language);

    Source From() const { return m_source; }
    /// The class in use; nullopt for none (or a file that cannot be read).
    const std::optional<ClassConfig>& Config() const { return m_config; }

    /// The code field: editable only while the computer is in no class.
    bool CodeEditable() const { return m_source == Source::kNone; }
    /// What the field shows when it is not for typing: the class's name.
    QString CodeText() const;
    QString ButtonText() const;
    bool ButtonEnabled() const { return m_source != Source::kSchool; }
    /// The field's label.
    QString CodeLabel() const;

    /// The button: joins the class of the code typed (written to the user's class file), or
    /// leaves the class joined (the file removed; a school's file underneath takes over).
    /// True when the class in use changed; false with the reason on the status line.
    bool Press(const QString& typed);
    /// 설정 (OK) with a code typed and not joined yet joins it first: false keeps the dialog
    /// open with the reason on the status line.
    bool Confirm(const QString& typed);

    /// The class and its server, then on a line of its own what the sender found and the
    /// records waiting; or what went wrong with the last press.
    QString StatusLine(const ClassLive& live) const;

private:
    void Read(const QString& found);
    bool Join(const QString& typed);
    bool Leave();
    QString Text(const char* korean, const char* english) const;
    QString ServerLine(const ClassLive& live) const;
    QString ProblemText(const QString& problem) const;

    QString m_strUserFile;
    UiLanguage m_language;
    Source m_source = Source::kNone;
    std::optional<ClassConfig> m_config;
    QString m_strProblem;  ///< shown on the status line until the next press
};
