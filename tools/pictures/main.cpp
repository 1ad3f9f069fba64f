// Draws the program's pictures and icons into <res>/bitmaps/<id>.bmp and
// <res>/icons/<id>.ico. With --preview <folder> it also writes each picture as PNG and
// the screens as they look in use (texts, figures, highlights), for a look at the result.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "Files.h"
#include "Pictures.h"
#include "Preview.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: nrgs_pictures <res folder> [--preview <folder>]\n");
        return 2;
    }
    const QDir res(args[1]);
    const int previewAt = int(args.indexOf(QStringLiteral("--preview")));
    const QString preview = previewAt > 0 && previewAt + 1 < args.size() ? args[previewAt + 1] : QString();
    res.mkpath(QStringLiteral("bitmaps"));
    res.mkpath(QStringLiteral("icons"));

    QList<Picture> pictures = StartScreenPictures() + ShortScreenPictures() + LongScreenPictures() +
                              RecordsScreenPictures() + AboutPictures();
    bool bOk = true;
    for (const Picture& pic : pictures) {
        bOk &= SaveBmp24(pic.image, res.filePath(QStringLiteral("bitmaps/%1.bmp").arg(pic.id)));
    }
    const QList<IconSet> icons = IconSets();
    for (const IconSet& icon : icons) {
        bOk &= SaveIco(icon.images, res.filePath(QStringLiteral("icons/%1.ico").arg(icon.id)));
    }
    if (!preview.isEmpty()) WritePreviews(pictures, icons, preview);
    if (!bOk) std::fprintf(stderr, "nrgs_pictures: a file could not be written\n");
    return bOk ? 0 : 1;
}
