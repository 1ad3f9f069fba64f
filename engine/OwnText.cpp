/*
 * Brings a learner's text into the program and back out to a file. DecodeTextFile turns raw bytes
 * into a QString, and MakeOwnText cuts that into trimmed code page 949 lines, noting per line what
 * had to be dropped. UncodableList words those notes for the learner, while OwnTextBytes and
 * OwnTextFileName supply the content and name of the stored file.
 */
#include "engine/OwnText.h"

#include <QList>
#include <iterator>

#include "engine/TextReader.h"
#include "platform/Codec.h"
#include "platform/TextLines.h"

namespace {

bool IsHangul(char32_t ch) {
    // Whole syllables, then the conjoining jamo, then the compatibility jamo, so letters standing
    // alone count too.
    return (ch >= 0xAC00 && ch <= 0xD7A3) || (ch >= 0x1100 && ch <= 0x11FF) ||
           (ch >= 0x3131 && ch <= 0x318E);
}

bool IsLatin(char32_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// A line of the learner's text with what code page 949 cannot hold left out (and kept in
// leftOut, each character once); a character left out between two spaces takes one along.
std::string Cp949Line(const QString& line, QString& leftOut) {
    // A line that encodes whole is returned at once; only the others are taken character by
    // character.
    if (std::optional<std::string> whole = ToCp949Exactly(line)) return std::move(*whole);
    std::string out;
    bool bLeftOut = false;
    // UCS-4 keeps a character outside the basic plane in one piece, where UTF-16 units would split
    // it into two surrogates.
    for (const char32_t ch : line.toUcs4()) {
        const QString text = QString::fromUcs4(&ch, 1);
        const std::optional<std::string> bytes = ToCp949Exactly(text);
        if (!bytes) {
            if (!leftOut.contains(text)) leftOut += text;
            bLeftOut = true;
            continue;
        }
        // With an uncodable X, "a X b" becomes "a b": the space after X is skipped because out
        // already ends in one. Only the first space after X can go, as the flag is cleared below.
        if (!(bLeftOut && ch == ' ' && out.ends_with(' '))) out += *bytes;
        bLeftOut = false;
    }
    return out;
}

}  // namespace

TextLanguage GuessLanguage(QStringView text) {
    int nHangul = 0, nLatin = 0;
    for (const char32_t ch : text.toUcs4()) {
        nHangul += IsHangul(ch) ? 1 : 0;
        nLatin += IsLatin(ch) ? 1 : 0;
    }
    if (nHangul == nLatin) return TextLanguage::Unknown;
    return nHangul > nLatin ? TextLanguage::Korean : TextLanguage::English;
}

TextLanguage GuessLanguage(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) text += FromCp949(line);
    return GuessLanguage(text);
}

std::optional<QString> DecodeTextFile(std::string_view bytes) {
    // NUL is valid in UTF-8, so it has to be ruled out before the encoding is chosen.
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    if (IsUtf8Text(bytes)) return QString::fromUtf8(WithoutBom(bytes));
    return FromCp949(bytes);
}

OwnText MakeOwnText(QStringView text, size_t nWrapBytes) {
    OwnText own;
    const QByteArray utf8 = text.toUtf8();
    int nLine = 0;
    for (const std::string_view bytes :
         SplitLines(std::string_view(utf8.data(), static_cast<size_t>(utf8.size())))) {
        // Counted before blank lines are skipped, so the reported numbers match the learner's own
        // text.
        ++nLine;
        const QString line =
            QString::fromUtf8(bytes).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed();
        QString leftOut;
        const std::string cp949 = Cp949Line(line, leftOut);
        // Noted before the empty check, so a line made up only of uncodable characters is still
        // reported though nothing of it is stored.
        if (!leftOut.isEmpty()) own.uncodable.push_back({nLine, leftOut});
        // What is left out may leave blanks at an end.
        const size_t nFirst = cp949.find_first_not_of(' ');
        // For " ab" the first kept byte is 1 and the last 2, a length of 2 + 1 - 1 = 2. A line of
        // blanks alone finds no first byte and gives an empty view.
        const std::string_view kept =
            nFirst == std::string::npos
                ? std::string_view()
                : std::string_view(cp949).substr(nFirst, cp949.find_last_not_of(' ') + 1 - nFirst);
        if (kept.empty()) continue;
        if (nWrapBytes == 0) {
            own.lines.emplace_back(kept);
            continue;
        }
        std::vector<std::string> pieces = WrapLine(kept, nWrapBytes);
        std::move(pieces.begin(), pieces.end(), std::back_inserter(own.lines));
    }
    return own;
}

std::string OwnTextBytes(const std::vector<std::string>& lines) {
    std::string out = "\xEF\xBB\xBF";
    for (const std::string& line : lines) {
        // Compares addresses, not contents, so a later line equal to the first still gets its
        // separator.
        if (&line != &lines.front()) out += "\r\n";
        out += FromCp949(line).toStdString();
    }
    return out;
}

QString UncodableList(const std::vector<UncodableLine>& uncodable) {
    QStringList rows;
    for (const UncodableLine& line : uncodable) {
        QStringList chars;
        for (const char32_t ch : line.chars.toUcs4()) {
            // The upper-casing covers only the code in brackets, and the character keeps its case:
            // é reads "é (U+00E9)".
            chars << QString::fromUcs4(&ch, 1) +
                         QStringLiteral(" (U+%1)")
                             .arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0'))
                             .toUpper();
        }
        rows << QString::fromUtf8("%1번째 줄: %2")
                    .arg(line.nLine)
                    .arg(chars.join(QStringLiteral(", ")));
    }
    return rows.join(QLatin1Char('\n'));
}

std::string OwnTextFileName(QStringView title,
                            const std::function<bool(const std::string&)>& taken) {
    constexpr int kMaxChars = 40;
    QString stem;
    for (const char32_t ch : title.toUcs4()) {
        // Every character let into the stem is one UTF-16 unit, so size() counts characters, the
        // '_' included.
        if (stem.size() >= kMaxChars) break;
        // Dots, slashes and other ASCII punctuation fail this test, so the title cannot add a path
        // or an extension: "a/b: c" becomes "a_b_c".
        const bool bKept = ch < 0x80 ? (IsLatin(ch) || (ch >= '0' && ch <= '9') || ch == '-')
                                     : (ch >= 0xAC00 && ch <= 0xD7A3);
        if (bKept) {
            stem += QString::fromUcs4(&ch, 1);
        } else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('_'))) {
            stem += QLatin1Char('_');  // a run of anything else, one '_'
        }
    }
    while (stem.endsWith(QLatin1Char('_'))) stem.chop(1);
    if (stem.isEmpty()) stem = QString::fromUtf8("내글");
    std::string name = stem.toStdString() + ".nrg";
    // The number follows the unchanged stem, so it comes on top of the 40 characters. The loop
    // ends only when taken returns false.
    for (int n = 2; taken(name); ++n) name = stem.toStdString() + "-" + std::to_string(n) + ".nrg";
    return name;
}
