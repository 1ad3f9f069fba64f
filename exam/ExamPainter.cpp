/*
 * Paints each state of the typing test from a const session, so drawing never changes the test.
 * The chooser, the result and the certificate first cover the band with a white panel and then
 * place their text and buttons on it, while the passage's rows go straight onto the picture.
 * Header and panel figures are separate calls that pick their content by the session's mode.
 * Button rectangles come from the layout that click handling reads too; other positions are
 * written here and have to be kept clear of those.
 */
#include "exam/ExamPainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "exam/CertificatePage.h"
#include "exam/ExamLayout.h"
#include "platform/Drawing.h"

namespace {

const QColor kInk(20, 24, 36), kSoftInk(110, 118, 135), kNavy(31, 58, 95);
const QColor kNoticeInk(190, 70, 20), kSkyInk(225, 232, 245), kSkyNotice(255, 190, 90);
const QColor kButtonEdge(175, 185, 205), kGold(184, 145, 58);

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Sets the painter's font and pen and leaves them set, so a caller that draws lines afterwards has
// to choose its own pen again.
void Write(QPainter& dc, const QRect& rc, const QString& text, const QFont& font, const QColor& ink,
           int nFlags = Qt::AlignCenter) {
    dc.setFont(font);
    dc.setPen(ink);
    dc.drawText(rc, nFlags, text);
}

// The chooser, the result and the certificate take the whole band, the rows' fields under it.
void DrawWholeBand(QPainter& dc) {
    // The save and restore pair keeps antialiasing from reaching what is drawn next.
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRoundedRect(QRectF(kExamBand), 7, 7);
    dc.fillPath(band, Qt::white);
    dc.restore();
}

// A button painted on the band: filled when chosen.
void DrawButton(QPainter& dc, const QRect& rc, const QString& text, bool bChosen) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset puts the one-pixel outline on pixel centres: a left edge at 196 becomes
    // 196.5, and the stroke fills exactly the column from 196 to 197 instead of smearing over two.
    shape.addRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    dc.fillPath(shape, bChosen ? kNavy : QColor(246, 248, 252));
    dc.setPen(QPen(bChosen ? kNavy : kButtonEdge, 1));
    dc.drawPath(shape);
    dc.restore();
    Write(dc, rc, text, UiFont(13, true), bChosen ? Qt::white : kInk);
}

QString Language(bool bKorean) { return bKorean ? Utf8("한글") : QStringLiteral("English"); }

QString MinutesText(int nMinutes) { return Utf8("%1분").arg(nMinutes); }

// Seconds are padded to two digits, minutes are not: 65 gives 1:05 and 299 gives 4:59.
QString Clock(int nSeconds) {
    return QStringLiteral("%1:%2").arg(nSeconds / 60).arg(nSeconds % 60, 2, 10, QLatin1Char('0'));
}

// Right-aligns the text in its cell with leading spaces: 95 in four bytes gets two spaces before
// it. Text longer than the cell is drawn whole, without padding. Counting bytes as columns works
// because the text is plain ASCII.
void Cell(QPainter& dc, QPoint at, int nBytes, const QString& text) {
    const std::string bytes = text.toStdString();  // digits, a colon, a point and a per cent
    const int nPad = std::max(0, nBytes - static_cast<int>(bytes.size()));
    TextOut(dc, at.x(), at.y(), std::string(static_cast<size_t>(nPad), ' ') + bytes);
}

// Names only what is still short. At 450 정타수 and 95.5% the grade is 3급 and the next, 2급, asks 430
// and 96: the speed gap is 0 and drops out, leaving 정확도 0.5%p 더.
QString GapText(const GradeGap& gap) {
    QStringList wants;
    if (gap.nSpeed > 0) wants << Utf8("정타수 %1 더").arg(gap.nSpeed);
    if (gap.dAccuracy > 0) wants << Utf8("정확도 %1%p 더").arg(gap.dAccuracy, 0, 'f', 1);
    return wants.join(QStringLiteral(" · "));
}

void DrawGradeBadge(QPainter& dc, const ExamOutcome& outcome) {
    const QPoint centre(150, 148);
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    // Without a grade the badge is grey, and the name 등급 외 is set smaller below, being longer than
    // a grade's.
    dc.setBrush(outcome.grade ? kNavy : QColor(150, 156, 170));
    dc.setPen(QPen(kGold, 3));
    dc.drawEllipse(centre, 50, 50);
    dc.restore();
    Write(dc, QRect(centre.x() - 50, centre.y() - 38, 100, 16), Utf8("등급"), UiFont(11, true),
          QColor(240, 225, 180));
    Write(dc, QRect(centre.x() - 50, centre.y() - 20, 100, 44), GradeName(outcome.grade),
          UiFont(outcome.grade ? 30 : 20, true), Qt::white);
    // This text stands when there is no gap, which NextGradeGap reports only once the highest
    // grade is reached.
    QString next = Utf8("가장 높은 급입니다");
    if (outcome.gap) {
        next = Utf8("%1까지: %2")
                   .arg(QString::fromUtf8(outcome.gap->next.name), GapText(*outcome.gap));
    }
    Write(dc, QRect(72, 204, 160, 36), next, UiFont(11), kSoftInk,
          Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
}

void DrawResultFigures(QPainter& dc, const CExamSession& session) {
    const ExamFigures& f = session.Outcome().figures;
    std::vector<std::pair<QString, QString>> rows{
        {Utf8("타수"), QString::number(f.nSpeed)},
        {Utf8("정타수"), QString::number(f.nCorrectSpeed)},
        {Utf8("정확도"), PercentText(f.dAccuracy)},
    };
    if (!session.Choice().bKorean) {
        rows.push_back({QStringLiteral("WPM"), QString::number(f.nWpm)});
        rows.push_back({Utf8("순 WPM"), QString::number(f.nNetWpm)});
    }
    // Five rows for English take smaller figures, so that each clears the line under it.
    const bool bFew = session.Choice().bKorean;
    // The rows must end above the certificate button at 222. Three rows start at 94, 128 and 162,
    // with the last line at 162 + 24 + 5 = 191; five rows end with one at 194 + 21 + 2 = 217.
    const int nStep = bFew ? 34 : 25, nHeight = bFew ? 24 : 21;
    int y = 94;
    for (const auto& [name, value] : rows) {
        Write(dc, QRect(272, y, 120, nHeight), name, UiFont(14), kSoftInk,
              Qt::AlignLeft | Qt::AlignVCenter);
        Write(dc, QRect(392, y, 124, nHeight), value, UiFont(bFew ? 20 : 16, true), kInk,
              Qt::AlignRight | Qt::AlignVCenter);
        const int nLine = y + nHeight + (nStep - nHeight) / 2;
        // Set anew in each round, because Write has just left its ink as the pen.
        dc.setPen(QColor(228, 232, 240));
        dc.drawLine(272, nLine, 516, nLine);
        y += nStep;
    }
}

// The page in small is painted at twice its pixels and scaled down smoothly: painted
// straight at a few pixels a letter, its bold names run into blots.
void DrawPreview(QPainter& dc, const ExamCertificate& certificate) {
    // The preview's size in device pixels, taken from the painter's horizontal scale, which is
    // used for both directions. At a scale of 2 the page is painted at four times the layout's
    // size and reduced to twice, so it lands on the screen without being enlarged again.
    const QSize size = (QSizeF(kCertificatePreview.size()) * dc.transform().m11()).toSize();
    // An image made this way starts with undefined pixels, so PaintCertificate has to cover the
    // whole page.
    QImage page(size * 2, QImage::Format_RGB32);
    {
        // The inner scope ends this painter before the image is read for scaling.
        QPainter p(&page);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        PaintCertificate(p, QRectF(page.rect()), certificate);
    }
    dc.drawImage(QRectF(kCertificatePreview),
                 page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// Writes two right-aligned lines beside the title: what the test is, and what the learner can do
// now. While choosing, both stay empty unless there is a notice.
void DrawExamHeader(QPainter& dc, const CExamSession& session) {
    const ExamChoice& choice = session.Choice();
    QString first, second;
    switch (session.Mode()) {
        case ExamMode::kChoosing:
            break;
        case ExamMode::kReady:
            first =
                Utf8("%1 · %2 · %3")
                    .arg(Language(choice.bKorean), MinutesText(choice.nMinutes), session.Title());
            second = Utf8("첫 글쇠를 치면 시간이 갑니다 · Esc 검정선택");
            break;
        case ExamMode::kRunning:
            first =
                Utf8("%1 · %2 · %3")
                    .arg(Language(choice.bKorean), MinutesText(choice.nMinutes), session.Title());
            second = Utf8("멈출 수 없습니다 · Esc 그만두기");
            break;
        case ExamMode::kResult:
        case ExamMode::kCertificate:
            first = Utf8("%1 · %2 검정을 마쳤습니다")
                        .arg(Language(choice.bKorean), MinutesText(choice.nMinutes));
            break;
    }
    const QRect& rc = kExamHeaderInfo;
    Write(dc, QRect(rc.left(), rc.top(), rc.width(), 18), first, UiFont(13, true), kSkyInk,
          Qt::AlignRight | Qt::AlignVCenter);
    // A notice takes the place of the hint on the second line, in bold and a warmer colour, so the
    // learner loses the hint until the session clears it.
    const bool bNotice = !session.Notice().isEmpty();
    Write(dc, QRect(rc.left(), rc.top() + 19, rc.width(), 16), bNotice ? session.Notice() : second,
          UiFont(11, bNotice), bNotice ? kSkyNotice : kSkyInk, Qt::AlignRight | Qt::AlignVCenter);
}

// Draws the choice as the session holds it: the chosen language and length are the filled buttons.
// The buttons use the layout's rectangles, and the labels left of them take their height from
// those, so they move together.
void DrawExamChooser(QPainter& dc, const CExamSession& session) {
    DrawWholeBand(dc);
    const QRect& band = kExamBand;
    Write(dc, QRect(band.left(), 68, band.width(), 24), Utf8("타자 검정"), UiFont(18, true), kNavy);
    Write(dc, QRect(band.left(), 94, band.width(), 18),
          Utf8("처음 보는 글을 정해진 시간 동안 칩니다. 첫 글쇠를 치면 시간이 갑니다."), UiFont(12),
          kSoftInk);
    const ExamChoice& choice = session.Choice();
    Write(dc, QRect(120, kExamKoreanChoice.top(), 64, kExamKoreanChoice.height()), Utf8("언어"),
          UiFont(13, true), kInk, Qt::AlignRight | Qt::AlignVCenter);
    DrawButton(dc, kExamKoreanChoice, Utf8("한글"), choice.bKorean);
    DrawButton(dc, kExamEnglishChoice, QStringLiteral("English"), !choice.bKorean);
    Write(dc, QRect(96, kExamMinuteChoices[0].top(), 64, kExamMinuteChoices[0].height()),
          Utf8("시간"), UiFont(13, true), kInk, Qt::AlignRight | Qt::AlignVCenter);
    for (size_t i = 0; i < kExamMinutes.size(); ++i) {
        DrawButton(dc, kExamMinuteChoices[i], MinutesText(kExamMinutes[i]),
                   choice.nMinutes == kExamMinutes[i]);
    }
    Write(dc, QRect(band.left(), 222, band.width(), 18),
          Utf8("←→ 언어   ↑↓ 시간   Enter 시작   Esc 시작화면"), UiFont(12), kSoftInk);
    // Shown here as well as in the header, since a test that could not be prepared returns to the
    // chooser with its reason in the notice.
    if (!session.Notice().isEmpty())
        Write(dc, QRect(band.left(), 248, band.width(), 18), session.Notice(), UiFont(12, true),
              kNoticeInk);
}

// Draws the rows from the run's top line down, one row height apart. The positions are the long
// practice screen's, so the rows have to stay in step with that layout.
void DrawExamRows(QPainter& dc, const CExamSession& session) {
    const CLongRun& run = session.Run();
    for (int r = 0; r < kLongRows; ++r) {
        const QPoint at = kLongLayout.ptLine + QPoint(0, kLongRowHeight * r);
        TextOut(dc, at.x(), at.y(), run.Line(run.TopLine() + r));
    }
}

void DrawExamResult(QPainter& dc, const CExamSession& session) {
    DrawWholeBand(dc);
    const ExamOutcome& outcome = session.Outcome();
    DrawGradeBadge(dc, outcome);
    Write(dc, QRect(272, 66, 250, 24), Utf8("검정 결과"), UiFont(16, true), kNavy,
          Qt::AlignLeft | Qt::AlignVCenter);
    DrawResultFigures(dc, session);
    // The explanation stands where the certificate button would be, so only one of them may be
    // drawn. The test mirrors MayCertify: a test ended by leaving the window earns no certificate.
    if (outcome.end == ExamEnd::kLeftWindow) {
        Write(dc, QRect(262, 218, 268, 34),
              Utf8("다른 창으로 옮겨 가 검정이 끝났습니다.\n인증서는 시간을 다 채운 검정에만 "
                   "드립니다."),
              UiFont(11, true), kNoticeInk, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        DrawButton(dc, kExamCertificateButton, Utf8("인증서 (F3)"), true);
    }
    Write(dc, QRect(84, 254, 300, 18), Utf8("Enter 다시   F2 검정선택   Esc 시작화면"), UiFont(11),
          kSoftInk, Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawExamCertificate(QPainter& dc, const CExamSession& session, const QString& saved) {
    DrawWholeBand(dc);
    // A shadow two pixels down and right, drawn first so that the preview covers all but its edge.
    dc.fillRect(kCertificatePreview.translated(2, 2), QColor(200, 205, 215));
    DrawPreview(dc, session.Certificate());
    Write(dc, QRect(258, 70, 270, 20), Utf8("인증서"), UiFont(16, true), kNavy,
          Qt::AlignLeft | Qt::AlignVCenter);
    Write(dc, QRect(258, 92, 270, 18), Utf8("이름을 쳐 넣으세요 (한/영 키로 바꿈)"), UiFont(11),
          kSoftInk, Qt::AlignLeft | Qt::AlignVCenter);
    dc.setPen(kButtonEdge);
    // The frame is uneven on purpose: drawRect puts its right and bottom lines one pixel beyond
    // the rectangle. The field covers columns 262 to 453 and the lines fall on 259 and 456, two
    // clear pixels on either side. The field's own text is not drawn here.
    dc.drawRect(kCertificateNameField.adjusted(-3, -3, 2, 2));
    DrawButton(dc, kCertificateSaveButton, Utf8("저장 (Enter)"), true);
    DrawButton(dc, kCertificatePrintButton, Utf8("인쇄 (F4)"), false);
    DrawButton(dc, kCertificateBackButton, Utf8("돌아가기 (Esc)"), false);
    Write(dc, QRect(258, 230, 270, 40),
          saved.isEmpty() ? Utf8("PDF와 PNG 그림으로 함께 저장합니다.") : saved, UiFont(11),
          kSoftInk, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
}

// Fills the panel's cells. The chooser shows only the clock, at the full length of the choice, as
// there are no figures yet.
void DrawExamFigures(QPainter& dc, const CExamSession& session) {
    const bool bOver =
        session.Mode() == ExamMode::kResult || session.Mode() == ExamMode::kCertificate;
    if (session.Mode() == ExamMode::kChoosing) {
        Cell(dc, kExamClockAt, kExamClockBytes, Clock(session.Choice().nMinutes * 60));
        return;
    }
    // A finished test shows the figures fixed when it ended, the ones its grade rests on.
    // LiveFigures measures over the time used, which would differ after a test cut short.
    const ExamFigures f = bOver ? session.Outcome().figures : session.LiveFigures();
    Cell(dc, kExamClockAt, kExamClockBytes, Clock(session.SecondsLeft()));
    Cell(dc, kExamSpeedAt, kExamFigureBytes, QString::number(f.nSpeed));
    Cell(dc, kExamCorrectAt, kExamFigureBytes, QString::number(f.nCorrectSpeed));
    Cell(dc, kExamAccuracyAt, kExamAccuracyBytes, PercentText(f.dAccuracy));
}
