/*
 * Turns the outcome of reading a practice file into lines to type, an input mode and messages for
 * the user. ChooseText calls LoadPracticeLines first and InputModeFor only on lines that came
 * back, so a file that cannot be used leaves the mode as it was. A failed status and a count of
 * left-out lines share one message box, which ends with the path.
 */
#include "engine/TextChoice.h"

#include "engine/OwnText.h"
#include "engine/TextReader.h"
#include "platform/Codec.h"
#include "platform/MessageBox.h"

namespace {

QString Problem(TextStatus status) {
    switch (status) {
        case TextStatus::Missing:
            return QString::fromUtf8("연습 글 파일을 찾을 수 없습니다.");
        case TextStatus::Unreadable:
            return QString::fromUtf8("연습 글 파일을 읽을 수 없습니다.");
        case TextStatus::Empty:
            return QString::fromUtf8("연습 글 파일에 연습할 줄이 없습니다.");
        case TextStatus::TooLarge:
            return QString::fromUtf8(
                       "연습 글 파일이 너무 큽니다. %1 MB까지의 글만 연습할 수 있습니다.")
                .arg(kMaxTextBytes / (1024 * 1024));
        case TextStatus::NotText:
            return QString::fromUtf8(
                "연습 글 파일이 글자로 된 파일이 아닙니다. 한글 완성형(CP949)이나 UTF-8로 "
                "저장한 글을 골라 주세요.");
        case TextStatus::Ok:
            break;
    }
    return {};
}

QString LeftOutNote(int nLeftOut) {
    return QString::fromUtf8("완성형 한글(CP949)로 나타낼 수 없는 글자가 든 %1줄은 뺐습니다.")
        .arg(nLeftOut);
}

}  // namespace

std::optional<std::vector<std::string>> LoadPracticeLines(const std::string& path,
                                                          size_t nMaxBytes) {
    PracticeText text = ReadPracticeText(path, nMaxBytes);
    // Only a read with nothing left out passes silently. With status Ok and some lines left out,
    // the box is shown and the remaining lines are still returned.
    if (text.status == TextStatus::Ok && text.nLeftOut == 0) return std::move(text.lines);
    QString message = Problem(text.status);
    // Problem gives an empty string for Ok, so the newline goes in only when a failure stands
    // above the note.
    if (text.nLeftOut > 0) message += (message.isEmpty() ? "" : "\n") + LeftOutNote(text.nLeftOut);
    ShowMessageBox(message + QStringLiteral("\n\n") + QString::fromStdString(path));
    if (text.status != TextStatus::Ok) return std::nullopt;
    return std::move(text.lines);
}

InputMode InputModeFor(const std::vector<std::string>& lines, bool bKoreanList) {
    // A Korean list settles the mode by itself; the text's language is guessed only for the other
    // list.
    const bool bHangul = bKoreanList || GuessLanguage(lines) == TextLanguage::Korean;
    return bHangul ? InputMode::Hangul : InputMode::Alpha;
}

void TellNoEntries(std::string_view korHeader, std::string_view engHeader, bool bCanAdd) {
    const QString add =
        bCanAdd ? QString::fromUtf8("글 선택 창의 [글 추가] 단추로 글을 넣거나, ") : QString();
    // One arg call fills all three places at once, so a percent sign inside a header is not taken
    // for a further place.
    ShowMessageBox(QString::fromUtf8("연습할 글이 목록에 하나도 없습니다.\n\n%1설정 파일 "
                                     "nrgs.cfg의 %2 또는 %3 줄 아래에 글의 제목 한 줄과 연습 글 "
                                     "파일 이름 한 줄을 차례로 넣어 주세요.")
                       .arg(add, FromCp949(korHeader), FromCp949(engHeader)));
}
