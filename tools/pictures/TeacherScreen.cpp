// The teacher's view of a class: the records screen's frame under the title 반; the table
// is drawn by the program over it. Two buttons at the bottom right, 내보내기 and 닫기, in
// Korean and in English (Export, Close), as the view's language is.
#include "Pictures.h"
#include "class/TeacherLayout.h"

QList<Picture> TeacherScreenPictures() {
    const LabelPainter labels =
        FramedLabels({QColor(170, 210, 255), QColor(60, 120, 220, 60), QColor(150, 200, 255)});
    const QImage frame =
        RecordsFrame(165, "반", "Class", QColor(120, 170, 255, 170), QColor(170, 200, 240),
                     kTeacherExportButton, kTeacherCloseButton);
    QList<Picture> pictures;
    const char* const labelsOf[][2] = {{"내보내기", "닫기"}, {"Export", "Close"}};
    for (const UiLanguage language : {UiLanguage::kKorean, UiLanguage::kEnglish}) {
        const TeacherPictures& ids = TeacherPicturesOf(language);
        const auto& words = labelsOf[static_cast<int>(language)];
        pictures += ScreenWithButtons(frame, labels, ids.nScreen, kTeacherExportButton, ids.nExport,
                                      kTeacherCloseButton, ids.nClose, words[0], words[1]);
    }
    return pictures;
}
