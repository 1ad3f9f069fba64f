/*
 * Paints the word practice screen from the session's state, which it only reads: the typing view,
 * the figures, the set chooser and the summary. Places come from the layout header, and ChooserRow
 * serves both drawing and hit testing, so a click finds the row that was painted. The helpers
 * leave their font, pen and brush set in the painter, so the order of drawing steps matters. In
 * the summary, missed words are laid out before the key hint is drawn, because the hint depends on
 * whether they all fitted.
 */
#include "words/WordPainter.h"

#include <QPainter>

#include "platform/Codec.h"
#include "platform/Drawing.h"
#include "words/WordLayout.h"
#include "words/WordSession.h"

namespace {

const QColor kInk(20, 24, 36), kSoftInk(120, 128, 145), kMissedInk(200, 40, 40);
const QColor kNoticeInk(190, 90, 0), kHighlight(255, 226, 110), kGoodInk(20, 140, 60);

QString Utf8(const char* text) { return QString::fromUtf8(text); }

void DrawCentred(QPainter& dc, const QRect& rc, const QString& text, const QFont& font,
                 const QColor& ink) {
    dc.setFont(font);
    dc.setPen(ink);
    dc.drawText(rc, Qt::AlignCenter, text);
}

// A line across the whole band, so that text centred in it is centred in the band.
QRect LineAt(int nTop, int nHeight) {
    return QRect(kWordBand.left(), nTop, kWordBand.width(), nHeight);
}

void DrawNumber(QPainter& dc, QPoint at, const std::string& text) {
    TextOut(dc, at.x(), at.y(), text);
}

// The chooser and the summary take the whole band: the field's frame goes under white.
void CoverField(QPainter& dc) {
    dc.fillRect(kWordLayout.rcField.adjusted(-3, -3, 3, 3), Qt::white);
}

QString WordWithSpeed(const WordResult& r) {
    return QStringLiteral("%1 %2").arg(r.word).arg(r.nSpeed);
}

QString WordsWithSpeeds(const std::vector<WordResult>& words) {
    QStringList parts;
    for (const WordResult& r : words) parts << WordWithSpeed(r);
    return parts.join(QStringLiteral(" · "));
}

// The last words typed, each with its speed, centred in a row; a missed one in red.
void DrawRecentWords(QPainter& dc, const std::vector<WordResult>& results) {
    constexpr int kGap = 18;
    // At most the last five results; the minimum keeps the iterator from running before the start
    // when there are fewer.
    const auto recent = results.end() - std::min<std::ptrdiff_t>(std::ssize(results), 5);
    dc.setFont(UiFont(12));
    const QFontMetrics metrics(dc.font());
    // The row's width is measured first, because its left end must be known before the first word
    // is drawn. Both passes must build the same text in the same font.
    int nWidth = 0;
    for (auto it = recent; it != results.end(); ++it)
        nWidth += metrics.horizontalAdvance(WordWithSpeed(*it)) + kGap;
    int x = kRecentWords.center().x() - nWidth / 2;
    for (auto it = recent; it != results.end(); ++it) {
        const QString text = WordWithSpeed(*it);
        dc.setPen(it->nErrors > 0 ? kMissedInk : kSoftInk);
        dc.drawText(QRect(x, kRecentWords.top(), kRecentWords.width(), kRecentWords.height()),
                    Qt::AlignLeft, text);
        // A word ended with letters missing or wrong at its end keeps a ring under it.
        if (it->nEndErrors > 0)
            DrawRing(dc, x + metrics.horizontalAdvance(it->word) / 2 - 2,
                     kRecentWords.bottom() - 3);
        x += metrics.horizontalAdvance(text) + kGap;
    }
}

}  // namespace

// Korean sets stand in the left column, English ones in the right. Each 220 by 20 cell yields a
// row 200 wide and 18 high, 10 pixels in from either side; the enum's order gives the order of the
// rows.
QRect ChooserRow(const WordSetChoice& choice) {
    const int nLeft = kChooserLeft + (choice.bKorean ? 0 : kChooserColumnWidth) + 10;
    const int nTop = kChooserTop + static_cast<int>(choice.source) * kChooserRowHeight;
    return QRect(nLeft, nTop, kChooserColumnWidth - 20, kChooserRowHeight - 2);
}

// Tries every row of both columns. The rows do not overlap, so at most one matches, and a point in
// the gaps between them gives nullopt.
std::optional<WordSetChoice> ChooserSetAt(QPoint point) {
    for (const bool bKorean : {true, false}) {
        for (int nRow = 0; nRow < kWordSources; ++nRow) {
            const WordSetChoice choice{static_cast<EWordSource>(nRow), bKorean};
            if (ChooserRow(choice).contains(point)) return choice;
        }
    }
    return std::nullopt;
}

void DrawWordTyping(QPainter& dc, const CWordSession& session) {
    const CWordRun* pRun = session.Run();
    if (!pRun) return;
    if (!session.Notice().isEmpty())
        DrawCentred(dc, LineAt(kUpcomingTop + 30, 18), session.Notice(), UiFont(12), kNoticeInk);
    // The run refills its queue even after the last word, so without this check a word beyond the
    // run's length would be shown. The recent words below are still drawn once it is over.
    if (!pRun->IsOver()) {
        // The line is 52 high and starts 26 above ptLine, which puts the word's middle on that
        // point.
        DrawCentred(dc, LineAt(kWordLayout.ptLine.y() - 26, 52), pRun->Word(), UiFont(40, true),
                    kInk);
        QStringList upcoming;
        for (const QString& word : pRun->Upcoming()) upcoming << word;
        DrawCentred(dc, LineAt(kUpcomingTop, 24), upcoming.join(QStringLiteral("   ")), UiFont(17),
                    kSoftInk);
    }
    DrawRecentWords(dc, pRun->Results());
}

// Without a run the panel shows the figures of a fresh one: speed 0, accuracy 100%, none done.
void DrawWordFigures(QPainter& dc, const CWordSession& session) {
    const CWordRun* pRun = session.Run();
    const int nDone = pRun ? pRun->Done() : 0;
    DrawNumber(dc, kWordLayout.ptAverage, std::to_string(pRun ? pRun->Speed() : 0));
    DrawNumber(dc, kAccuracyAt, std::to_string(pRun ? pRun->Accuracy() : 100) + "%");
    DrawNumber(dc, kProgressAt, std::to_string(nDone) + "/" + std::to_string(session.RunWords()));
    // A count above 0 means there is a run with at least one result, so both pRun and back() are
    // valid here.
    DrawNumber(dc, kLastSpeedAt, std::to_string(nDone > 0 ? pRun->Results().back().nSpeed : 0));
}

void DrawWordChooser(QPainter& dc, const CWordSession& session) {
    CoverField(dc);
    DrawCentred(dc, LineAt(kWordBand.top() + 2, 24), Utf8("낱말 고르기"), UiFont(17, true), kInk);
    for (const bool bKorean : {true, false}) {
        const QRect head(kChooserLeft + (bKorean ? 0 : kChooserColumnWidth), kChooserTop - 24,
                         kChooserColumnWidth, 20);
        DrawCentred(dc, head, Utf8(bKorean ? "한글" : "English"), UiFont(13, true), kSoftInk);
        for (int nRow = 0; nRow < kWordSources; ++nRow) {
            const WordSetChoice choice{static_cast<EWordSource>(nRow), bKorean};
            const QRect rc = ChooserRow(choice);
            // The highlight marks the row the chooser stands on, bold type the session's current
            // set; these may be different rows. The box is painted first so that the name lies on
            // top.
            if (choice == session.Highlighted()) {
                // Takes away the box's outline; DrawCentred sets a pen again for the name.
                dc.setPen(Qt::NoPen);
                dc.setBrush(kHighlight);
                dc.drawRoundedRect(rc, 4, 4);
            }
            DrawCentred(dc, rc, SourceName(choice.source), UiFont(13, choice == session.Set()),
                        kInk);
        }
    }
    DrawCentred(dc, LineAt(kWordBand.bottom() - 22, 18),
                Utf8("↑↓ 낱말 모음 · ←→ 한글/English · Enter 시작 · Esc 닫기"), UiFont(11),
                kSoftInk);
}

namespace {

// Missed words laid out by name (a missed word's speed tells nothing) in rows of at most
// nWidth pixels, at most nRows rows; the words that did not fit are left out and counted.
struct WordRows {
    QStringList rows;
    // How many words found no room; 0 when all are in the rows.
    int nLeft = 0;
};

// Fills each row with as many words as fit, in their given order, with the label first opening the
// top row. There is always at least one row, even for an empty list.
WordRows LayOut(const std::vector<WordResult>& words, const QFontMetrics& metrics, int nWidth,
                int nRows, const QString& first) {
    const QString gap = QStringLiteral(" · ");
    const QString more = Utf8(" 외 00개");
    WordRows laid;
    QString row = first;
    for (size_t i = 0; i < words.size(); ++i) {
        const QString& word = words[i].word;
        // No separator comes after the label or at the start of an empty row, only between two
        // words.
        const QString longer = row.isEmpty() || row == first ? row + word : row + gap + word;
        const bool bLastRow = std::ssize(laid.rows) == nRows - 1;
        // The last row keeps room for "외 N개" while more words follow.
        const int nRoom =
            bLastRow && i + 1 < words.size() ? nWidth - metrics.horizontalAdvance(more) : nWidth;
        if (metrics.horizontalAdvance(longer) <= nRoom) {
            row = longer;
            continue;
        }
        if (bLastRow) {
            // Counts this word and all after it: stopping at index 7 of 10 leaves 3, and the row
            // ends in " 외 3개".
            laid.nLeft = static_cast<int>(words.size() - i);
            break;
        }
        laid.rows << row;
        // The word opens the next row without being measured, so one wider than a row still gets
        // placed and the loop moves on.
        row = word;
    }
    if (laid.nLeft > 0) row += Utf8(" 외 %1개").arg(laid.nLeft);
    laid.rows << row;
    return laid;
}

// Uses the font and pen the caller has set; the font must be the one the rows were measured with.
void DrawRows(QPainter& dc, const QStringList& rows, int nTop, int nRowHeight) {
    for (const QString& row : rows) {
        dc.drawText(LineAt(nTop, nRowHeight), Qt::AlignCenter, row);
        nTop += nRowHeight;
    }
}

// F3 is offered only if words were missed. Tab appears when some of them did not fit, and also in
// the full list, where bMore is false but the learner needs the way back.
QString SummaryHint(const CWordSession& session, bool bMore) {
    QStringList keys{Utf8("Enter 한 번 더")};
    if (!session.Summary().missed.empty()) keys << Utf8("F3 틀린 낱말만 연습");
    if (bMore || session.ShowsAllMissed())
        keys << Utf8(session.ShowsAllMissed() ? "Tab 결과 보기" : "Tab 모두 보기");
    keys << Utf8("F2 낱말 고르기") << Utf8("Esc 시작화면");
    return keys.join(QStringLiteral(" · "));
}

// Both lists end above the hint line: eight rows of 17 pixels from nTop + 30 reach nTop + 166,
// three rows of 18 from nTop + 110 reach nTop + 164.
constexpr int kSummaryRows = 3, kAllMissedRows = 8;

}  // namespace

// Shows one of two views under the same title: the full list of missed words, or the results with
// a short list. The field is covered first, as the title and rows would otherwise share the band
// with it.
void DrawWordSummary(QPainter& dc, const CWordSession& session) {
    CoverField(dc);
    const WordRunSummary& s = session.Summary();
    const int nTop = kWordBand.top() + 6;
    const QString title = session.IsMissedRun() ? Utf8("틀린 낱말 다시 — 연습 끝")
                                                : SetName(session.Set()) + Utf8(" — 연습 끝");
    DrawCentred(dc, LineAt(nTop, 24), title, UiFont(17, true), kInk);
    const int nWidth = kWordBand.width() - 20;
    // Set only in the results view, when its short list leaves words out.
    bool bMore = false;
    if (session.ShowsAllMissed()) {
        dc.setFont(UiFont(11));
        dc.setPen(kMissedInk);
        const WordRows all = LayOut(s.missed, QFontMetrics(dc.font()), nWidth, kAllMissedRows,
                                    Utf8("틀린 낱말 %1개: ").arg(s.missed.size()));
        DrawRows(dc, all.rows, nTop + 30, 17);
    } else {
        DrawCentred(
            dc, LineAt(nTop + 30, 26),
            Utf8("타수 %1 · 정확도 %2% · 낱말 %3개").arg(s.nSpeed).arg(s.nAccuracy).arg(s.nWords),
            UiFont(18, true), kInk);
        // A new best comes first, then the earlier best to compare with. With neither, the line
        // tells which accuracy a run needs to be kept as a best.
        const QString best =
            s.bBest ? Utf8("이 모음에서 가장 빠른 연습입니다!")
            : s.nEarlierBest > 0
                ? Utf8("이 모음의 최고 타수: %1").arg(s.nEarlierBest)
                : Utf8("최고 기록은 정확도 %1% 이상인 연습만 남습니다.").arg(kBestRunAccuracy);
        DrawCentred(dc, LineAt(nTop + 60, 20), best, UiFont(13, s.bBest),
                    s.bBest ? kGoodInk : kSoftInk);
        DrawCentred(dc, LineAt(nTop + 88, 18), Utf8("느린 낱말: ") + WordsWithSpeeds(s.slowest),
                    UiFont(12), kInk);
        // Set before the branch because both sides draw with it, and LayOut measures with the
        // painter's current font.
        dc.setFont(UiFont(12));
        if (s.missed.empty()) {
            dc.setPen(kGoodInk);
            DrawRows(dc, {Utf8("틀린 낱말이 없습니다.")}, nTop + 110, 18);
        } else {
            dc.setPen(kMissedInk);
            const WordRows missed = LayOut(s.missed, QFontMetrics(dc.font()), nWidth, kSummaryRows,
                                           Utf8("틀린 낱말: "));
            DrawRows(dc, missed.rows, nTop + 110, 18);
            bMore = missed.nLeft > 0;
        }
    }
    DrawCentred(dc, LineAt(kWordBand.bottom() - 22, 18), SummaryHint(session, bMore), UiFont(11),
                kSoftInk);
}
