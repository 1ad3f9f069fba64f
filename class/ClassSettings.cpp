/*
 * Keeps the state behind the class part of the settings: which class file is in use, its contents
 * and the last problem. Read sets source and config together from a file, and Press turns to Join
 * or Leave by that source. Both change the file first and then call Read again, so the state shown
 * comes from what is on disk. StatusLine joins this state with what the sender reports, putting
 * libpq's messages into the learner's language.
 */
#include "class/ClassSettings.h"

#include <QFile>
#include <QFileInfo>

#include "class/ClassCode.h"

// The user's file must be set before Read, which compares the found file with it to tell a joined
// class from the school's.
CClassSettings::CClassSettings(QString userFile, QString found, UiLanguage language)
    : m_strUserFile(std::move(userFile)), m_language(language) {
    Read(found);
}

void CClassSettings::Read(const QString& found) {
    m_config.reset();
    m_source = Source::kNone;
    if (found.isEmpty()) return;
    // Compared as files rather than as text, so that two spellings of one path still count as
    // joined. The source is set before the file is read: a joined file that cannot be read leaves
    // m_config empty but can still be left with the button.
    m_source = QFileInfo(found) == QFileInfo(m_strUserFile) ? Source::kJoined : Source::kSchool;
    ClassConfig config;
    if (ReadClassConfig(found, config, &m_strProblem)) m_config = config;
}

QString CClassSettings::Text(const char* korean, const char* english) const {
    return InLanguage(m_language, korean, english);
}

QString CClassSettings::CodeLabel() const { return Text("반 코드", "Class code"); }

// Empty both with no class and with a class file that could not be read.
QString CClassSettings::CodeText() const { return m_config ? m_config->strClass : QString(); }

// A school's class also shows Leave, on a button that ButtonEnabled turns off.
QString CClassSettings::ButtonText() const {
    return m_source == Source::kNone ? Text("가입", "Join") : Text("탈퇴", "Leave");
}

bool CClassSettings::Press(const QString& typed) {
    // Clears the last problem first, since StatusLine shows a problem in place of everything else.
    m_strProblem.clear();
    switch (m_source) {
        case Source::kNone:
            return Join(typed);
        case Source::kJoined:
            return Leave();
        case Source::kSchool:
            break;
    }
    return false;
}

bool CClassSettings::Confirm(const QString& typed) {
    // Being in a class already must end here: Press would then leave that class instead of joining
    // one. An empty field is no obstacle to OK, though Join itself refuses it.
    if (m_source != Source::kNone || typed.trimmed().isEmpty()) return true;
    return Press(typed);
}

bool CClassSettings::Join(const QString& typed) {
    if (typed.trimmed().isEmpty()) {
        m_strProblem = Text("선생님이 알려 준 반 코드를 넣어 주십시오.",
                            "Please type the class code your teacher gave you.");
        return false;
    }
    ClassConfig config;
    QString problem;
    // The code is parsed before anything is written, so a mistyped one leaves the user's file as
    // it was.
    if (!ParseClassCode(typed, config, &problem)) {
        // The parser's own reason is shown for Korean only; any other language gets the fixed
        // English sentence.
        m_strProblem = m_language == UiLanguage::kKorean
                           ? problem
                           : QStringLiteral(
                                 "This class code is not right; please check it "
                                 "letter by letter.");
        return false;
    }
    if (!WriteClassConfig(m_strUserFile, config, &m_strProblem)) return false;
    // Reads back the file just written, which also turns the source to kJoined and so locks the
    // code field.
    Read(m_strUserFile);
    return true;
}

bool CClassSettings::Leave() {
    // A file already gone counts as left. If removal fails, source and config stay, so the learner
    // is still shown as in the class.
    if (QFile::exists(m_strUserFile) && !QFile::remove(m_strUserFile)) {
        m_strProblem = Text("반 설정 파일을 지우지 못했습니다: ",
                            "The class file could not be "
                            "removed: ") +
                       m_strUserFile;
        return false;
    }
    // Searches afresh instead of just clearing the state, since another class file may now apply.
    Read(FindClassConfig());
    return true;
}

// The first case that fits wins: a problem, no class, an unreadable file (empty text), then the
// full status. That reads, for example, "Class 3-2 (host) · waiting to send: 4" with the server's
// line below; a negative count leaves the waiting part out.
QString CClassSettings::StatusLine(const ClassLive& live) const {
    if (!m_strProblem.isEmpty()) return m_strProblem;
    if (m_source == Source::kNone)
        return Text("반에 들어 있지 않습니다. 선생님이 알려 준 반 코드를 넣고 가입을 누르십시오.",
                    "Not in a class. Type the class code your teacher gave you and press Join.");
    if (!m_config) return {};
    // Takes whichever of host and service comes first in the settings; with neither, the brackets
    // are left out.
    const QString host = [&] {
        for (const auto& [key, value] : m_config->server)
            if (key == "host" || key == "service") return QString::fromUtf8(value);
        return QString();
    }();
    QString line = m_source == Source::kSchool
                       ? Text("학교에서 정한 반 %1", "Class %1, set by the school")
                       : Text("반 %1", "Class %1");
    // Filled in before the other parts are added, so a percent sign in the class's name is not
    // taken for a placeholder by a later arg.
    line = line.arg(m_config->strClass);
    if (!host.isEmpty()) line += QStringLiteral(" (%1)").arg(host);
    // What waits goes on the class's line, so that the server's line fits the dialog's width.
    if (live.nWaiting >= 0)
        line += QStringLiteral(" · ") +
                Text("보낼 기록 %1개", "waiting to send: %1").arg(live.nWaiting);
    return line + u'\n' + ServerLine(live);
}

// With a sender but neither success nor problem in its status, no batch has yet come out one way
// or the other.
QString CClassSettings::ServerLine(const ClassLive& live) const {
    if (!live.status) return Text("보내지 않음", "not sending");
    if (live.status->bReached) return Text("서버에 연결됨", "server reached");
    if (!live.status->strProblem.isEmpty()) return ProblemText(live.status->strProblem);
    return Text("서버에 연결하는 중", "connecting to the server");
}

// libpq speaks English, and not to learners: what it says, told as what to do about it.
QString CClassSettings::ProblemText(const QString& problem) const {
    // Matches part of a message in any case. The tests below run in order and the first match
    // wins, so a message naming both a password and SSL is told as a login problem.
    const auto has = [&](const char* words) {
        return problem.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    // "No such file" is what libpq reports when a local server's socket is missing, which to the
    // learner is also a server that is off.
    if (has("refused") || has("No such file"))
        return Text("서버가 연결을 받지 않습니다 (꺼져 있거나 주소가 다름)",
                    "the server refuses connections (off, or another address)");
    // The Korean sentence must match whole, while the English word may stand anywhere in the
    // message.
    if (problem == QString::fromUtf8("서버가 응답하지 않습니다.") || has("timeout"))
        return Text("서버가 응답하지 않습니다", "the server does not answer");
    if (has("translate host name") || has("Name or service"))
        return Text("서버 주소를 찾을 수 없습니다", "the server's address cannot be found");
    // "role" catches messages such as: role "pc07" does not exist.
    if (has("password") || has("authentication") || has("role") || has("pg_hba"))
        return Text("서버가 이 컴퓨터의 로그인을 받지 않습니다 (~/.pgpass 확인)",
                    "the server refuses this computer's login (check ~/.pgpass)");
    if (has("certificate") || has("SSL"))
        return Text("서버의 인증서를 확인할 수 없습니다",
                    "the server's certificate cannot be verified");
    // Line breaks and runs of spaces are folded before the cut, so the message stays on one line
    // and its 80 characters are not spent on blanks.
    return Text("서버에 보내지 못함: ", "not sent: ") + problem.simplified().left(80);
}
