/*
 * Exports practice records and key tallies from a database filled through CRecordsDb::Append, and
 * compares the CSV text line by line. Append comes first, and the export then reads through the
 * same object's Database(). Both exports begin with a UTF-8 byte order mark and end each row with
 * CR LF, so the tests drop three bytes and split on the break. The cell rules are checked apart,
 * without a database.
 */
#include <QDate>

#include "records/db/Csv.h"
#include "testing/RecordsFixture.h"

namespace {

using CsvTest = RecordsFileTest;

TEST_F(CsvTest, HeaderThenOneQuotedRowPerRecordInUtf8) {
    CRecordsDb db(Path());
    PracticeRecord r = RecordOn(2461000, Practice::kLong, 321, 40, 4, "a.nrg");
    r.strTitle = "별, \"하나\"";
    r.nTicks = 1234;
    ASSERT_EQ(db.Append({r, RecordOn(2461000, Practice::kShort, 100, 0, 0)}), DbStatus::kOk);
    QByteArray csv;
    QSqlError error;
    ASSERT_TRUE(RecordsCsv(db.Database(), csv, error));

    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);  // header, two rows, and the empty rest after the last break
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("일시,연습,글 제목,파일,")));
    // Built from the record's own time in local time, so the expected text holds in any time zone.
    const QString when =
        QDateTime::fromMSecsSinceEpoch(r.nWhenMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // 1234 ticks are written as 12.34, and 4 wrong of 40 give (40 - 4) / 40 = 90.0. The title
    // holds a comma and quotes, so it is wrapped and its quotes are doubled.
    EXPECT_EQ(lines[1],
              when + QString::fromUtf8(
                         ",장문연습,\"별, \"\"하나\"\"\",a.nrg,32,12.34,321,40,4,90.0,아니오"));
    // With nothing typed there is no share to work out, so the accuracy cell stays empty instead
    // of showing 0 or 100.
    EXPECT_TRUE(lines[2].endsWith(QString::fromUtf8(",100,0,0,,아니오"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(CsvTest, KeyFiguresARowPerDayLayoutAndKeyWithTheirLegend) {
    CRecordsDb db(Path());
    // The later day is appended first, yet the export puts the earlier one on top. For 'a', 18 of
    // 20 right is 90.0, and 5400 ms over 18 timed strikes is 300 ms each, or 60000 / 300 = 200 a
    // minute.
    ASSERT_EQ(
        db.Append({}, {{2461000, "3f", 'a', {20, 2, 5400, 18}}, {2460999, "2", 'f', {4, 0, 0, 0}}}),
        DbStatus::kOk);
    QByteArray csv;
    QSqlError error;
    int64_t nRows = 0;
    ASSERT_TRUE(KeyDaysCsv(db.Database(), csv, error, &nRows));
    EXPECT_EQ(nRows, 2);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("날짜,자판,키,글자,")));
    const QString day = QDate::fromJulianDay(2460999).toString(Qt::ISODate);
    EXPECT_EQ(lines[1], day + QString::fromUtf8(",두벌식,f,ㄹ,4,0,100.0,,"));  // no timed strike
    EXPECT_TRUE(lines[2].endsWith(QString::fromUtf8(",세벌식 최종,a,ㅇ,20,2,90.0,300,200")))
        << lines[2].toStdString();
}

}  // namespace

namespace {

// A spreadsheet may run a cell that opens with =, +, -, @ or a tab as a formula. Such text gets a
// leading apostrophe and is quoted even when it holds no comma, quote or line break.
TEST(CsvCellTest, CellsAreQuotedAndFormulasShowAsText) {
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"애국가", "애국가"},
        {"", ""},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=1+2", "\"'=1+2\""},
        {"+82 10", "\"'+82 10\""},
        {"-5", "\"'-5\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"a=b", "a=b"},  // only the first character counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvCell(QString::fromUtf8(c.text)), QString::fromUtf8(c.cell)) << c.text;
}

}  // namespace
