// The CSV writer's cells: any text (the bytes as UTF-8) makes a cell that a spreadsheet reads
// back as that text, and never as a formula.
#include <QString>
#include <cstdlib>
#include <string>

#include "records/db/Csv.h"

namespace {

// The text of a cell as a spreadsheet reads it; a leading apostrophe marks text.
QString ReadBack(const QString& cell) {
    if (!cell.startsWith(u'"')) return cell;
    if (cell.size() < 2 || !cell.endsWith(u'"')) std::abort();
    const QString inner = cell.mid(1, cell.size() - 2);
    QString text;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        text += inner[i];
        if (inner[i] != u'"') continue;
        if (i + 1 >= inner.size() || inner[i + 1] != u'"') std::abort();  // a lone quote
        ++i;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    const QString cell = CsvCell(text);
    const QString plain = cell.startsWith(u'"') ? cell.mid(1) : cell;
    if (!plain.isEmpty() && QStringLiteral("=+-@\t").contains(plain.front())) std::abort();
    if (!cell.startsWith(u'"') && (cell.contains(u',') || cell.contains(u'"') ||
                                   cell.contains(u'\n') || cell.contains(u'\r'))) {
        std::abort();
    }
    const QString back = ReadBack(cell);
    if (back != text && back != u'\'' + text) std::abort();
    if (back != text && !QStringLiteral("=+-@\t").contains(text.front())) std::abort();
    return 0;
}
