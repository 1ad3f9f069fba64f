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
    const auto recent = results.end() - std::min<std::ptrdiff_t>(std::ssize(results), 5);
    dc.setFont(UiFont(12));
    const QFontMetrics metrics(dc.font());
    int nWidth = 0;
    for (auto it = recent; it != results.end(); ++it)
        nWidth += metrics.horizontalAdvance(WordWithSpeed(*it)) + kGap;
    int x = kRecentWords.center().x() - nWidth / 2;
    for (auto it = recent; it != results.end(); ++it) {
        const QString text = WordWithSpeed(*it);
        dc.setPen(it->nErrors > 0 ? kMissedInk : kSoftInk);
        dc.drawText(QRect(x, kRecentWords.top(), kRecentWords.width(), kRecentWords.height()),
                    Qt::AlignLeft, text);
        x += metrics.horizontalAdvance(text) + kGap;
    }
}

}  // namespace

QRect ChooserRow(const WordSetChoice& choice) {
    const int nLeft = kChooserLeft + (choice.bKorean ? 0 : kChooserColumnWidth) + 10;
    const int nTop = kChooserTop + static_cast<int>(choice.source) * kChooserRowHeight;
    return QRect(nLeft, nTop, kChooserColumnWidth - 20, kChooserRowHeight - 2);
}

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
    if (!pRun->IsOver()) {
        DrawCentred(dc, LineAt(kWordLayout.ptLine.y() - 26, 52), pRun->Word(), UiFont(40, true),
                    kInk);
        QStringList upcoming;
        for (const QString& word : pRun->Upcoming()) upcoming << word;
        DrawCentred(dc, LineAt(kUpcomingTop, 24), upcoming.join(QStringLiteral("   ")), UiFont(17),
                    kSoftInk);
    }
    DrawRecentWords(dc, pRun->Results());
}

void DrawWordFigures(QPainter& dc, const CWordSession& session) {
    const CWordRun* pRun = session.Run();
    const int nDone = pRun ? pRun->Done() : 0;
    DrawNumber(dc, kWordLayout.ptAverage, std::to_string(pRun ? pRun->Speed() : 0));
    DrawNumber(dc, kAccuracyAt, std::to_string(pRun ? pRun->Accuracy() : 100) + "%");
    DrawNumber(dc, kProgressAt, std::to_string(nDone) + "/" + std::to_string(session.RunWords()));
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
            if (choice == session.Highlighted()) {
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

void DrawWordSummary(QPainter& dc, const CWordSession& session) {
    CoverField(dc);
    const WordRunSummary& s = session.Summary();
    const int nTop = kWordBand.top() + 6;
    DrawCentred(dc, LineAt(nTop, 24), SetName(session.Set()) + Utf8(" — 연습 끝"), UiFont(17, true),
                kInk);
    DrawCentred(
        dc, LineAt(nTop + 30, 26),
        Utf8("타수 %1 · 정확도 %2% · 낱말 %3개").arg(s.nSpeed).arg(s.nAccuracy).arg(s.nWords),
        UiFont(18, true), kInk);
    const QString best =
        s.bBest ? Utf8("이 모음에서 가장 빠른 연습입니다!")
        : s.nEarlierBest > 0
            ? Utf8("이 모음의 최고 타수: %1").arg(s.nEarlierBest)
            : Utf8("최고 기록은 정확도 %1% 이상인 연습만 남습니다.").arg(kBestRunAccuracy);
    DrawCentred(dc, LineAt(nTop + 60, 20), best, UiFont(13, s.bBest),
                s.bBest ? kGoodInk : kSoftInk);
    DrawCentred(dc, LineAt(nTop + 92, 18), Utf8("느린 낱말: ") + WordsWithSpeeds(s.slowest),
                UiFont(12), kInk);
    const QString missed = s.missed.empty() ? Utf8("틀린 낱말이 없습니다.")
                                            : Utf8("틀린 낱말: ") + WordsWithSpeeds(s.missed);
    DrawCentred(dc, LineAt(nTop + 116, 18), missed, UiFont(12),
                s.missed.empty() ? kGoodInk : kMissedInk);
    DrawCentred(dc, LineAt(kWordBand.bottom() - 22, 18),
                Utf8("Enter 한 번 더 · F2 낱말 고르기 · Esc 시작화면"), UiFont(11), kSoftInk);
}
