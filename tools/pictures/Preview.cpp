/*
 * Saves PNG files for looking at the finished pictures without running the program. WritePreviews
 * first writes the separate pictures and icon sheets, filling a map from id to image on the way.
 * The mock screens then take their backgrounds and lit buttons from that map and add sample text
 * at fixed pixel positions.
 */
#include "Preview.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <map>

namespace {

// Practice text as the program draws it: 16-px cells, black on opaque white.
void Text(QPainter& p, int x, int y, const QString& text) {
    QFont font(QStringLiteral("Unifont"));
    font.setPixelSize(16);
    p.setFont(font);
    for (const QChar ch : text) {
        // Code units below 0x80 advance 8 pixels and the rest 16, so "1234" takes 32 pixels and
        // "말이" also 32.
        const int w = ch.unicode() < 0x80 ? 8 : 16;
        const QRect cell(x, y, w, 16);
        p.fillRect(cell, Qt::white);
        p.setPen(Qt::black);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QString(ch));
        x += w;
    }
}

void Ring(QPainter& p, int x, int y) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(x, y, 4, 4));
}

// A typing field: a white box with what has been typed so far.
void Field(QPainter& p, QRect rc, const QString& typed) {
    p.fillRect(rc, Qt::white);
    Text(p, rc.left(), rc.top(), typed);
}

QImage ShortInUse(const QImage& screen, const QImage& lit) {
    QImage img = screen.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    Text(p, 75, 80, QString::fromUtf8("가는 말이 고와야 오는 말이 곱다."));
    Field(p, QRect(75, 105, 445, 16), QString::fromUtf8("가는 말이 고와야 오는 말리"));
    // The typed text before its last word fills 22 half-width cells, so the ring starts at 75 +
    // 176 + 5 = 256, below the syllable 말.
    Ring(p, 75 + 8 * 22 + 5, 128);
    Text(p, 103, 311, QStringLiteral("1234"));
    Text(p, 226, 297, QStringLiteral("987"));
    Text(p, 260, 331, QStringLiteral("3"));
    Text(p, 370, 303, QStringLiteral("1024"));
    p.drawImage(508, 271, lit);
    return img;
}

QImage LongInUse(const QImage& screen, const QImage& lit) {
    QImage img = screen.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    const char* lines[] = {"Once upon a time there lived a little prince on a star,",
                           "옛날 어느 별에 어린 왕자가 살고 있었습니다. 그 별은",
                           "which was scarcely any bigger than himself."};
    // Sentences sit at y = 65, 145 and 225, each 25 pixels above its typing field.
    for (int r = 0; r < 3; ++r) Text(p, 68, 65 + 80 * r, QString::fromUtf8(lines[r]));
    // The first 30 characters end at "lived a"; all are ASCII, so they fill 240 of the field's 463
    // pixels.
    Field(p, QRect(68, 90, 463, 16), QString::fromUtf8(lines[0]).left(30));
    Ring(p, 68 + 8 * 12, 113);
    Field(p, QRect(68, 170, 463, 16), QString());
    Field(p, QRect(68, 250, 463, 16), QString());
    Text(p, 260, 330, QStringLiteral("1234"));
    p.drawImage(504, 315, lit);
    return img;
}

QImage StartInUse(const QImage& screen, const std::map<int, QImage>& byId) {
    QImage img = screen.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.drawImage(147, 149, byId.at(131));
    p.drawImage(255, 209, byId.at(134));
    return img;
}

}  // namespace

// The list must hold ids 130, 131, 134, 136, 138, 139 and 141, because at() throws for an absent
// id. If an id occurs twice, the later picture wins in the map and in the files.
void WritePreviews(const QList<Picture>& pictures, const QList<IconSet>& icons,
                   const QString& folder) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    std::map<int, QImage> byId;
    for (const Picture& pic : pictures) {
        byId[pic.id] = pic.image;
        pic.image.save(dir.filePath(QStringLiteral("%1.png").arg(pic.id)));
        // Fast transformation repeats pixels without smoothing, so each becomes a crisp 3 x 3
        // block.
        pic.image.scaled(pic.image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(dir.filePath(QStringLiteral("%1x3.png").arg(pic.id)));
    }
    for (const IconSet& icon : icons) {
        // The width, 256 + 16 + 128 = 400, fits a 32-pixel and a 16-pixel image at eight times
        // their size with a gap between; anything further right is cut off.
        QImage sheet(QSize(32 * 8 + 16 * 8 + 16, 32 * 8), QImage::Format_ARGB32);
        sheet.fill(QColor(200, 200, 200));
        QPainter p(&sheet);
        int x = 0;
        for (const QImage& img : icon.images) {
            p.drawImage(QRect(x, 0, img.width() * 8, img.height() * 8), img);
            x += img.width() * 8 + 16;
        }
        p.end();
        sheet.save(dir.filePath(QStringLiteral("icon%1.png").arg(icon.id)));
    }
    StartInUse(byId.at(130), byId).save(dir.filePath(QStringLiteral("use-start.png")));
    ShortInUse(byId.at(136), byId.at(138)).save(dir.filePath(QStringLiteral("use-short.png")));
    LongInUse(byId.at(139), byId.at(141)).save(dir.filePath(QStringLiteral("use-long.png")));
}
