/*
 * Paints the certificate in fixed page units and sends that one painting to a PDF, a PNG or a
 * printer. PaintCertificate maps the 2100 by 2970 unit page onto the rectangle it is given, and
 * PaintPage then lays out the parts, so positions and font sizes below are in page units whatever
 * the device. The three output functions differ only in preparing their device and finishing it.
 * The painter must be finished before a file is saved or committed.
 */
#include "exam/CertificatePage.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include "exam/ExamLayout.h"
#include "graphics/BitmapResource.h"
#include "res/Version.h"

namespace {

// The page is painted in tenths of a millimetre.
constexpr double kPageWidth = 2100, kPageHeight = 2970;
const QColor kNavy(31, 58, 95), kGold(184, 145, 58), kInk(30, 30, 36), kSoft(96, 96, 110);

// The pixel size is in page units, since the painter is already scaled: 150 means 15 mm on an A4
// sheet. Fractions are cut off.
QFont Font(const char* family, double px, bool bBold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(static_cast<int>(px));
    font.setBold(bBold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
// Nanum Myeongjo throughout: a certificate's formal face, whose spaces survive a copy of the
// PDF's text (a reader finds the words of the Gothic faces run together).
QFont Serif(double px, bool bBold = false) { return Font("NanumMyeongjo", px, bBold); }

// Leaves its font and pen set on the painter, so code that draws a line after it sets a pen of its
// own first.
void Text(QPainter& p, const QRectF& box, const QFont& font, const QColor& colour,
          const QString& text, int nFlags = Qt::AlignCenter) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, nFlags, text);
}

void DrawBorder(QPainter& p) {
    // The paper colour covers the whole page, so this has to come before everything else that is
    // painted.
    p.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), QColor::fromRgb(kCertificatePaperRgb));
    // Without a brush the two frames stay outlines; a brush left set would fill them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy, 16));
    p.drawRect(QRectF(110, 110, kPageWidth - 220, kPageHeight - 220));
    p.setPen(QPen(kGold, 5));
    p.drawRect(QRectF(150, 150, kPageWidth - 300, kPageHeight - 300));
    // A small gold diamond in each corner between the two frames.
    for (const QPointF corner :
         {QPointF(130, 130), QPointF(kPageWidth - 130, 130), QPointF(130, kPageHeight - 130),
          QPointF(kPageWidth - 130, kPageHeight - 130)}) {
        // The centre lies 130 units in, midway between the frames at 110 and 150. Reaching 34
        // units each way, the diamond spans 96 to 164 and overlaps both.
        QPainterPath diamond;
        diamond.moveTo(corner + QPointF(0, -34));
        diamond.lineTo(corner + QPointF(34, 0));
        diamond.lineTo(corner + QPointF(0, 34));
        diamond.lineTo(corner + QPointF(-34, 0));
        diamond.closeSubpath();
        p.fillPath(diamond, kGold);
    }
}

void DrawSeal(QPainter& p) {
    CDib seal;
    // If the picture cannot be attached, the page is painted without a seal. The left edge is 1050
    // - 130 = 920, which centres the 260 units of width.
    if (AttachBitmapResource(seal, kCertificateSealPicture))
        seal.Draw(p, QPoint(static_cast<int>(kPageWidth / 2) - 130, 250), QSize(260, 260));
}

// A row of the figures: the Korean name, the English one under it, and the value.
void DrawRow(QPainter& p, double y, const QString& name, const QString& english,
             const QString& value) {
    // The row takes 116 units from y down to its rule, so rows must be set further apart than
    // that.
    Text(p, QRectF(420, y, 620, 70), Serif(58, true), kInk, name, Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QRectF(420, y + 62, 620, 40), Serif(32), kSoft, english,
         Qt::AlignLeft | Qt::AlignVCenter);
    Text(p, QRectF(1040, y, 640, 100), Serif(72, true), kNavy, value,
         Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(QColor(210, 200, 180), 3));
    p.drawLine(QPointF(420, y + 116), QPointF(1680, y + 116));
}

void DrawFigures(QPainter& p, const ExamCertificate& c) {
    const ExamFigures& f = c.figures;
    struct Row {
        const char *name, *english;
        QString value;
    };
    // Both places marked %1 in the length take the same number, so 5 gives "5분 (5 min)".
    std::vector<Row> rows{
        {"날짜", "Date", c.when},
        {"언어", "Language", c.Language()},
        {"시간", "Length", QString::fromUtf8("%1분 (%1 min)").arg(c.nMinutes)},
        {"타수", "Strokes a minute", QString::number(f.nSpeed)},
        {"정타수", "Correct strokes a minute", QString::number(f.nCorrectSpeed)},
        {"정확도", "Accuracy", PercentText(f.dAccuracy)},
    };
    if (!c.bKorean) {
        rows.push_back({"WPM", "Words a minute", QString::number(f.nWpm)});
        rows.push_back({"순 WPM", "Net words a minute", QString::number(f.nNetWpm)});
    }
    // An English test has eight rows instead of six, so they stand closer. The last rule falls at
    // 1240 + 5 * 160 + 116 = 2156 for Korean and 1240 + 7 * 124 + 116 = 2224 for English, both
    // above the grade plate at 2390.
    const double dStep = c.bKorean ? 160 : 124;
    double y = 1240;
    for (const Row& row : rows) {
        DrawRow(p, y, QString::fromUtf8(row.name), QString::fromLatin1(row.english), row.value);
        y += dStep;
    }
}

void DrawGrade(QPainter& p, const QString& grade) {
    const QRectF box(kPageWidth / 2 - 330, 2390, 660, 230);
    QPainterPath plate;
    plate.addRoundedRect(box, 40, 40);
    p.fillPath(plate, kNavy);
    p.setPen(QPen(kGold, 8));
    p.drawPath(plate);
    // The caption's box runs from 2408 to 2500 and the grade's from 2460 to 2612. They overlap,
    // and centring each text in its own box keeps the caption above the grade.
    Text(p, box.adjusted(0, 18, 0, -120), Serif(40, true), QColor(240, 225, 180),
         QString::fromUtf8("등급 · Grade"));
    Text(p, box.adjusted(0, 70, 0, -8), Serif(130, true), Qt::white, grade);
}

void PaintPage(QPainter& p, const ExamCertificate& c) {
    DrawBorder(p);
    DrawSeal(p);
    Text(p, QRectF(0, 560, kPageWidth, 170), Serif(150, true), kNavy,
         QString::fromUtf8("타자 검정 인증서"));
    Text(p, QRectF(0, 730, kPageWidth, 70), Serif(56), kGold,
         QStringLiteral("Typing Test Certificate"));
    Text(p, QRectF(300, 840, 300, 130), Serif(56), kSoft, QString::fromUtf8("이름"),
         Qt::AlignLeft | Qt::AlignVCenter);
    // A missing name prints as blanks, leaving the line beneath it empty.
    Text(p, QRectF(300, 840, kPageWidth - 600, 130), Serif(110, true), kInk,
         c.name.isEmpty() ? QString::fromUtf8("            ") : c.name);
    p.setPen(QPen(kInk, 4));
    p.drawLine(QPointF(300, 990), QPointF(kPageWidth - 300, 990));
    Text(p, QRectF(300, 1030, kPageWidth - 600, 170), Serif(52), kInk,
         QString::fromUtf8("위 사람은 처음 보는 글로 치른 타자 검정에서\n"
                           "아래와 같은 성적을 거두었기에 이 인증서를 드립니다."));
    DrawFigures(p, c);
    DrawGrade(p, c.grade);
    Text(p, QRectF(0, 2660, kPageWidth, 60), Serif(44, true), kInk,
         QString::fromUtf8("나래글판 %1에서 쳤습니다 · Typed on 나래글판")
             .arg(QString::fromUtf8(ProgramVersionText().data(),
                                    static_cast<qsizetype>(ProgramVersionText().size()))));
    Text(p, QRectF(0, 2730, kPageWidth, 56), Serif(40), kSoft,
         QString::fromUtf8("확인 코드 Check code: %1").arg(c.CheckCode()));
}

// Both values go in with one arg call, so a "%2" within a path is left as it is.
QString WriteFailure(const QString& path, const QString& why) {
    return QString::fromUtf8("%1 파일을 쓰지 못했습니다.\n(%2)").arg(path, why);
}

}  // namespace

void PaintCertificate(QPainter& p, const QRectF& page, const ExamCertificate& certificate) {
    // Saving and restoring gives the caller its own transform, hints, pen and font back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The shift comes before the scaling, so the page's corner is taken in the caller's units
    // rather than in scaled ones.
    p.translate(page.topLeft());
    p.scale(page.width() / kPageWidth, page.height() / kPageHeight);
    PaintPage(p, certificate);
    p.restore();
}

bool WriteCertificatePdf(const ExamCertificate& certificate, const QString& path,
                         QString* pReason) {
    // Written beside, then put in place whole: a failed write leaves no half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (pReason) *pReason = WriteFailure(path, file.errorString());
        return false;
    }
    {
        // Page size, margins and resolution are set before the painter begins the page. With no
        // margins, width and height cover the whole sheet, about 2480 by 3508 dots at 300 an inch.
        // Leaving this block ends the painter first and then the writer, which completes the PDF
        // before the file is committed.
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF());
        pdf.setResolution(300);
        pdf.setTitle(QString::fromUtf8("타자 검정 인증서 - %1").arg(certificate.name));
        pdf.setCreator(QString::fromUtf8("나래글판"));
        QPainter p(&pdf);
        PaintCertificate(p, QRectF(0, 0, pdf.width(), pdf.height()), certificate);
    }
    if (file.flush() && file.commit()) return true;
    if (pReason) *pReason = WriteFailure(path, file.errorString());
    return false;
}

bool WriteCertificatePng(const ExamCertificate& certificate, const QString& path,
                         QString* pReason) {
    // 210 mm / 25.4 * 150 gives 1240 dots, 297 mm gives 1754, and 150 / 0.0254 gives 5906 dots a
    // metre. A new image's pixels are undefined until the paper fill covers them.
    QImage page(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dots an inch
    page.setDotsPerMeterX(5906);
    page.setDotsPerMeterY(5906);
    {
        QPainter p(&page);
        PaintCertificate(p, QRectF(page.rect()), certificate);
    }
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded. Without the commit, the temporary file
    // is dropped and a file already at the path stays.
    if (file.open(QIODevice::WriteOnly) && page.save(&file, "PNG") && file.flush() && file.commit())
        return true;
    if (pReason) *pReason = WriteFailure(path, file.errorString());
    return false;
}

bool PrintCertificate(const ExamCertificate& certificate, QPrinter& printer) {
    printer.setDocName(QString::fromUtf8("타자 검정 인증서"));
    QPainter p;
    if (!p.begin(&printer)) return false;
    // The A4 page's aspect, as large as the printable area allows, centred.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    // The painter's origin is the corner of the printable area, so only the area's size is used,
    // not its offset on the sheet.
    const QRectF avail(0, 0, area.width(), area.height());
    // The smaller ratio makes both sides fit. An area of 2000 by 2900 gives 0.952 and 0.976; the
    // page becomes 2000 by about 2829, with some 36 dots free above and below.
    const double dScale = std::min(avail.width() / kPageWidth, avail.height() / kPageHeight);
    const QSizeF size(kPageWidth * dScale, kPageHeight * dScale);
    PaintCertificate(p, QRectF(avail.center() - QPointF(size.width(), size.height()) / 2, size),
                     certificate);
    return p.end();
}
