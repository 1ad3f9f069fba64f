#include "engine/TextChoice.h"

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
        case TextStatus::Ok:
            break;
    }
    return {};
}

}  // namespace

std::optional<std::vector<std::string>> LoadPracticeLines(const std::string& path) {
    PracticeText text = ReadPracticeText(path);
    if (text.status == TextStatus::Ok) return std::move(text.lines);
    ShowMessageBox(Problem(text.status) + QStringLiteral("\n\n") + FromCp949(path));
    return std::nullopt;
}
