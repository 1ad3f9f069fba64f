/*
 * Takes in a text that is pasted, typed or read from a file, guesses its language, and on OK
 * stores it through the catalogue. PickFile and LoadFile put a file's text into the same field the
 * learner types in, so OnOK has just the fields to read. Two flags, m_bLanguagePicked and
 * m_bTitleTyped, keep the guess and the file's name from replacing what the learner set by hand.
 * OnOK closes the dialog only once the catalogue has taken the text.
 */
#include "engine/AddTextDlg.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextOption>

#include "engine/Catalogue.h"
#include "engine/OwnText.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"

namespace {

enum {
    kFileButton = 1020,
    kTextEdit = 1021,
    kTitleEdit = 1022,
    kKoreanRadio = 1023,
    kEnglishRadio = 1024,
    kLanguageNote = 1025,
};

// One decimal, in units of 1024 * 1024 bytes: 1572864 bytes become "1.5 MB".
QString Megabytes(qint64 nBytes) {
    return QString::number(double(nBytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

// Read, shown, checked and stored whole, a larger text would stop the window for seconds.
QString TooLarge(const QString& what, qint64 nBytes) {
    return QString::fromUtf8("%1 너무 큽니다(%2). 연습할 글은 %3 MB까지 넣을 수 있습니다.")
        .arg(what, Megabytes(nBytes))
        .arg(kMaxOwnTextBytes / (1024 * 1024));
}

// Measures each line from its first character to the next newline, or to the end of the text for a
// last line without one. A line of exactly 10000 characters is not long yet, one of 10001 is, and
// the first such line ends the search.
bool HasLongLine(const QString& text) {
    constexpr qsizetype kLongLine = 10000;
    for (qsizetype nBegin = 0; nBegin < text.size();) {
        qsizetype nEnd = text.indexOf(QLatin1Char('\n'), nBegin);
        if (nEnd < 0) nEnd = text.size();
        if (nEnd - nBegin > kLongLine) return true;
        nBegin = nEnd + 1;
    }
    return false;
}

QString FileProblem(FileStatus status, const QString& path) {
    switch (status) {
        case FileStatus::Missing:
            return QString::fromUtf8("파일을 찾을 수 없습니다.");
        case FileStatus::TooLarge:
            // The status carries no size, so the file is asked for it again to name it in the
            // message.
            return TooLarge(QString::fromUtf8("파일이"), QFileInfo(path).size());
        case FileStatus::Unreadable:
        case FileStatus::Ok:
            break;
    }
    return QString::fromUtf8("파일을 읽을 수 없습니다.");
}

}  // namespace

bool CAddTextDlg::OnInitDialog() {
    SetKorean(true, QString::fromUtf8("글을 넣으면 글자를 보고 고릅니다."));
    CDialog::OnInitDialog();
    // The learner starts where a text is pasted or typed.
    if (QWidget* pText = GetDlgItem(kTextEdit)) pText->setFocus(Qt::OtherFocusReason);
    return false;
}

QString CAddTextDlg::Text() const {
    const auto* pEdit = qobject_cast<QPlainTextEdit*>(GetDlgItem(kTextEdit));
    return pEdit ? pEdit->toPlainText() : QString();
}

// Checks one radio button and relies on Qt to uncheck the other. It leaves m_bLanguagePicked
// alone, so a language set here can still be replaced by a later guess.
void CAddTextDlg::SetKorean(bool bKorean, const QString& strWhy) {
    if (auto* pRadio =
            qobject_cast<QRadioButton*>(GetDlgItem(bKorean ? kKoreanRadio : kEnglishRadio))) {
        pRadio->setChecked(true);
    }
    if (auto* pNote = qobject_cast<QLabel*>(GetDlgItem(kLanguageNote))) pNote->setText(strWhy);
}

void CAddTextDlg::OnEditChange(int nId) {
    if (nId == kTitleEdit) m_bTitleTyped = true;
    // Once the learner has picked a language, further edits of the text no longer guess one.
    if (nId != kTextEdit || m_bLanguagePicked) return;
    switch (GuessLanguage(Text())) {
        case TextLanguage::Korean:
            return SetKorean(true, QString::fromUtf8("글자를 보고 한글 글로 골랐습니다."));
        case TextLanguage::English:
            return SetKorean(false, QString::fromUtf8("글자를 보고 영어 글로 골랐습니다."));
        // With no clear answer the radio buttons and the note stay as the last guess, or the start
        // of the dialog, left them.
        case TextLanguage::Unknown:
            break;
    }
}

void CAddTextDlg::OnCommand(int nId) {
    if (nId == kFileButton) return PickFile();
    if (nId == kKoreanRadio || nId == kEnglishRadio) {
        m_bLanguagePicked = true;
        if (auto* pNote = qobject_cast<QLabel*>(GetDlgItem(kLanguageNote))) {
            pNote->setText(QString::fromUtf8("직접 골랐습니다."));
        }
    }
}

void CAddTextDlg::PickFile() {
    QFileDialog dlg(this, QString::fromUtf8("가져올 글 파일"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters(
        {QString::fromUtf8("글 파일 (*.txt *.nrg)"), QString::fromUtf8("모든 파일 (*)")});
    ScaleToShownScreen(dlg);
    if (RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    LoadFile(dlg.selectedFiles().first());
}

// Reads and decodes the file before any field is touched, so a file that cannot be used leaves the
// dialog's text and title as they were.
bool CAddTextDlg::LoadFile(const QString& path) {
    std::string bytes;
    const FileStatus status = ReadWholeFile(path.toStdString(), bytes, kMaxOwnTextBytes);
    std::optional<QString> text;
    if (status == FileStatus::Ok) text = DecodeTextFile(bytes);
    // The text is missing in two cases: the file could not be read, or it was read but not
    // decoded. The status tells them apart for the message.
    if (!text) {
        ShowMessageBox((status == FileStatus::Ok
                            ? QString::fromUtf8("글자로 된 파일이 아닙니다. 한글 완성형(CP949)이나 "
                                                "UTF-8로 저장한 글을 골라 주세요.")
                            : FileProblem(status, path)) +
                       QStringLiteral("\n\n") + path);
        return false;
    }
    if (auto* pEdit = qobject_cast<QPlainTextEdit*>(GetDlgItem(kTextEdit))) {
        // Qt wraps a line without spaces in a time that grows with its length squared: a
        // text with so long a line is wrapped anywhere, at once.
        pEdit->setWordWrapMode(HasLongLine(*text) ? QTextOption::WrapAnywhere
                                                  : QTextOption::WrapAtWordBoundaryOrAnywhere);
        pEdit->setPlainText(*text);
    }
    auto* pTitle = qobject_cast<QLineEdit*>(GetDlgItem(kTitleEdit));
    // A typed title is kept, but one of nothing but spaces counts as none and gives way to the
    // file's name. Only the last suffix is cut off: "my.poem.txt" becomes "my.poem".
    if (pTitle && (!m_bTitleTyped || pTitle->text().trimmed().isEmpty())) {
        pTitle->setText(QFileInfo(path).completeBaseName());
        // Cleared after setText, because OnEditChange takes a change of the title field for
        // typing. Left set, the flag would keep the next file picked from giving its own name.
        m_bTitleTyped = false;
    }
    return true;
}

bool CAddTextDlg::AcceptLeftOut(const QString& strList) {
    return AskYesNo(
        QString::fromUtf8("완성형 한글(CP949)로 나타낼 수 없는 글자가 있습니다. 연습 "
                          "글은 완성형으로 저장하므로 이 글자들은 빼고 저장합니다.\n\n") +
        strList + QString::fromUtf8("\n\n이대로 저장할까요?"));
}

// The checks run in order, and each that fails returns with the dialog still open: size, lines,
// title, then the learner's consent to leaving characters out.
void CAddTextDlg::OnOK() {
    // The limit in LoadFile does not cover pasted or typed text, so the size is measured again
    // here, as UTF-8 and before the text is split into lines. A text of exactly the limit passes.
    if (const qsizetype nBytes = Text().toUtf8().size();
        nBytes > static_cast<qsizetype>(kMaxOwnTextBytes)) {
        ShowMessageBox(TooLarge(QString::fromUtf8("글이"), nBytes));
        if (QWidget* pText = GetDlgItem(kTextEdit)) pText->setFocus(Qt::OtherFocusReason);
        return;
    }
    const OwnText text = MakeOwnText(Text(), m_nWrapBytes);
    const auto* pTitleEdit = qobject_cast<QLineEdit*>(GetDlgItem(kTitleEdit));
    // The title goes through the same conversion as the text, with no wrapping, and its first line
    // is what gets stored.
    const OwnText title = MakeOwnText(pTitleEdit ? pTitleEdit->text() : QString(), 0);
    QWidget* pProblem = nullptr;
    if (text.lines.empty()) {
        ShowMessageBox(
            QString::fromUtf8("연습할 줄이 없습니다. 글 파일을 가져오거나 글을 붙여 "
                              "넣어 주세요."));
        pProblem = GetDlgItem(kTextEdit);
    } else if (title.lines.empty()) {
        ShowMessageBox(QString::fromUtf8("목록에 보일 제목을 넣어 주세요."));
        pProblem = GetDlgItem(kTitleEdit);
    }
    if (pProblem) {
        pProblem->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString strLeftOut;
    if (!title.uncodable.empty()) {
        strLeftOut = QString::fromUtf8("제목: ") + title.uncodable.front().chars + u'\n';
    }
    strLeftOut += UncodableList(text.uncodable);
    // The learner is asked once, for title and text together, and a refusal goes back to the
    // dialog with nothing stored.
    if (!strLeftOut.isEmpty() && !AcceptLeftOut(strLeftOut.trimmed())) return;

    const auto* pKorean = qobject_cast<QRadioButton*>(GetDlgItem(kKoreanRadio));
    const bool bKorean = !pKorean || pKorean->isChecked();
    std::string reason;
    // The English group follows the Korean one: with m_nKorGroup 2, a Korean text goes to group 2
    // and an English one to 3. When storing fails the dialog stays open, so the text is not lost
    // and OK can be tried again.
    if (!m_pCatalogue->AddOwnText(m_nKorGroup + (bKorean ? 0 : 1), title.lines.front(), text.lines,
                                  &m_strFile, &reason)) {
        ShowMessageBox(QString::fromUtf8("글을 저장하지 못했습니다: ") +
                       QString::fromStdString(reason));
        return;
    }
    m_bKorean = bKorean;
    EndDialog(IDOK);
}
