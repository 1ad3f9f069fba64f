// Draws the program's pictures and icons into <res>/bitmaps/<id>.bmp and
// <res>/icons/<id>.ico. With --preview <folder> it also writes each picture as PNG and
// the screens as they look in use (texts, figures, highlights), for a look at the result.
// With --hicolor <folder> it also writes the program's icon as the desktop's icon theme
// wants it: <folder>/<n>x<n>/apps/<id>.png at the usual sizes.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "Files.h"
#include "Pictures.h"
#include "Preview.h"

namespace {

QString OptionValue(const QStringList& args, const QString& option) {
    const int at = int(args.indexOf(option));
    return at > 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

// The seal stamp of icon 128, drawn afresh at each size rather than scaled.
bool SaveThemeIcons(const QDir& hicolor) {
    bool bOk = true;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        hicolor.mkpath(dir);
        bOk &= SealStamp(size).save(hicolor.filePath(dir + QStringLiteral("/" NRGS_APP_ID ".png")));
    }
    return bOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(
            stderr,
            "usage: nrgs_pictures <res folder> [--preview <folder>] [--hicolor <folder>]\n");
        return 2;
    }
    const QDir res(args[1]);
    const QString preview = OptionValue(args, QStringLiteral("--preview"));
    const QString hicolor = OptionValue(args, QStringLiteral("--hicolor"));
    res.mkpath(QStringLiteral("bitmaps"));
    res.mkpath(QStringLiteral("icons"));

    QList<Picture> pictures = StartScreenPictures() + ShortScreenPictures() + LongScreenPictures() +
                              RecordsScreenPictures() + TeacherScreenPictures() +
                              WordScreenPictures() + ExamScreenPictures() + GameScreenPictures() +
                              AboutPictures() + LearnersScreenPictures();
    bool bOk = true;
    for (const Picture& pic : pictures) {
        bOk &= SaveBmp24(pic.image, res.filePath(QStringLiteral("bitmaps/%1.bmp").arg(pic.id)));
    }
    const QList<IconSet> icons = IconSets();
    for (const IconSet& icon : icons) {
        bOk &= SaveIco(icon.images, res.filePath(QStringLiteral("icons/%1.ico").arg(icon.id)));
    }
    if (!preview.isEmpty()) WritePreviews(pictures, icons, preview);
    if (!hicolor.isEmpty()) bOk &= SaveThemeIcons(QDir(hicolor));
    if (!bOk) std::fprintf(stderr, "nrgs_pictures: a file could not be written\n");
    return bOk ? 0 : 1;
}
