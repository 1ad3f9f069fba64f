#include "start/ConfigText.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Codec.h"
#include "platform/TextLines.h"

namespace {

// Written as code page 949 bytes; the comments show each Korean line as text.
// clang-format off
constexpr std::string_view kDefaultText =
    "1\r\n30\r\n"
    "[\xB4\xDC\xB9\xAE\xC7\xD1\xB1\xDB]\r\n"                                    // [단문한글]
    "\xC7\xD1\xB1\xDB\xB8\xED\xBE\xF0\r\nenuncik.nrg\r\n"                       // 한글명언
    "\xC7\xD1\xB1\xDB\xBC\xD3\xB4\xE3\r\ncommonk.nrg\r\n"                       // 한글속담
    "[\xB4\xDC\xB9\xAE\xBF\xB5\xBE\xEE]\r\n"                                    // [단문영어]
    "\xBF\xB5\xBE\xEE\xB4\xDC\xBE\xEE\r\nengword.nrg\r\n"                       // 영어단어
    "\xBF\xB5\xBE\xEE\xBC\xD3\xB4\xE3\r\ncommone.nrg\r\n"                       // 영어속담
    "[\xC0\xE5\xB9\xAE\xC7\xD1\xB1\xDB]\r\n"                                    // [장문한글]
    "\xC3\xCA\xC8\xA5\r\ncallsoul.nrg\r\n"                                      // 초혼
    "\xBA\xB0\xC7\xEC\xB4\xC2 \xB9\xE3\r\nstar.nrg\r\n"                         // 별헤는 밤
    "\xBB\xA7\xB0\xA1\xB0\xD4 \xBD\xC0\xB0\xDD\r\nattack.nrg\r\n"               // 빵가게 습격
    "\xB5\xBF\xB9\xE9\xB2\xC9\r\nflower.nrg\r\n"                                // 동백꽃
    "\xB3\xEB\xC0\xCE\xB0\xFA \xB9\xD9\xB4\xD9(1)\r\nold1.nrg\r\n"              // 노인과 바다(1)
    "\xB3\xEB\xC0\xCE\xB0\xFA \xB9\xD9\xB4\xD9(2)\r\nold2.nrg\r\n"              // 노인과 바다(2)
    "\xB3\xEB\xC0\xCE\xB0\xFA \xB9\xD9\xB4\xD9(3)\r\nold3.nrg\r\n"              // 노인과 바다(3)
    "\xB3\xEB\xC0\xCE\xB0\xFA \xB9\xD9\xB4\xD9(4)\r\nold4.nrg\r\n"              // 노인과 바다(4)
    "\xB3\xEB\xC0\xCE\xB0\xFA \xB9\xD9\xB4\xD9(5)\r\nold5.nrg\r\n"              // 노인과 바다(5)
    "\xB3\xEB\xC0\xCE\xB0\xFA \xB9\xD9\xB4\xD9(6)\r\nold6.nrg\r\n"              // 노인과 바다(6)
    "\xBE\xEE\xB8\xB0\xBF\xD5\xC0\xDA(1)\r\nprince1.nrg\r\n"                    // 어린왕자(1)
    "\xBE\xEE\xB8\xB0\xBF\xD5\xC0\xDA(2)\r\nprince2.nrg\r\n"                    // 어린왕자(2)
    "\xBE\xEE\xB8\xB0\xBF\xD5\xC0\xDA(3)\r\nprince3.nrg\r\n"                    // 어린왕자(3)
    "\xBE\xEE\xB8\xB0\xBF\xD5\xC0\xDA(4)\r\nprince4.nrg\r\n"                    // 어린왕자(4)
    "\xBC\xD2\xC5\xA9\xB6\xF3\xC5\xD7\xBD\xBA\xC0\xC7 \xBA\xAF\xB8\xED(1)\r\nso1.nrg\r\n"  // 소크라테스의 변명(1)
    "\xBC\xD2\xC5\xA9\xB6\xF3\xC5\xD7\xBD\xBA\xC0\xC7 \xBA\xAF\xB8\xED(2)\r\nso2.nrg\r\n"  // 소크라테스의 변명(2)
    "\xBC\xD2\xC5\xA9\xB6\xF3\xC5\xD7\xBD\xBA\xC0\xC7 \xBA\xAF\xB8\xED(3)\r\nso3.nrg\r\n"  // 소크라테스의 변명(3)
    "\xBC\xD2\xC5\xA9\xB6\xF3\xC5\xD7\xBD\xBA\xC0\xC7 \xBA\xAF\xB8\xED(4)\r\nso4.nrg\r\n"  // 소크라테스의 변명(4)
    "[\xC0\xE5\xB9\xAE\xBF\xB5\xBE\xEE]\r\n"                                    // [장문영어]
    "THE COP AND THE ANTHEM\r\ncop.nrg\r\n"
    "LIFE OF AESOP\r\naesopl.nrg\r\n"
    "THE DUPLICITY OF HARGRAVES(1)\r\ndupli1.nrg\r\n"
    "THE DUPLICITY OF HARGRAVES(2)\r\ndupli2.nrg\r\n"
    "THE MAMMON AND THE ARCHER\r\nmammon.nrg\r\n";
// clang-format on
static_assert(kDefaultText.size() == 802, "60 lines, 802 bytes");

constexpr std::string_view kHeaders[4] = {
    "[\xB4\xDC\xB9\xAE\xC7\xD1\xB1\xDB]",  // [단문한글]
    "[\xB4\xDC\xB9\xAE\xBF\xB5\xBE\xEE]",  // [단문영어]
    "[\xC0\xE5\xB9\xAE\xC7\xD1\xB1\xDB]",  // [장문한글]
    "[\xC0\xE5\xB9\xAE\xBF\xB5\xBE\xEE]",  // [장문영어]
};

// Lines 1 and 2 hold the settings, line 3 the first header (taken on trust); the catalogue
// starts after them.
constexpr size_t kFirstEntryLine = 3;

// Decimal conversion with the standard rules (leading white space, optional sign, digits
// up to the first non-digit, 0 without digits).
long ToLong(std::string_view text) { return std::strtol(std::string(text).c_str(), nullptr, 10); }

// Where the catalogue begins: after the byte order mark and the two settings lines.
size_t CatalogueStart(std::string_view bytes) {
    const size_t nStart = bytes.size() - WithoutBom(bytes).size();
    return LineAt(bytes, LineAt(bytes, nStart).nNext).nNext;
}

// The file's lines (after a byte order mark), each with where it lies in the file. A
// catalogue is code page 949 or UTF-8 as a whole; in a code page 949 one, a line that is no
// code page 949 but valid UTF-8 was written by an editor and is read as UTF-8. Titles come
// out in code page 949, file names in UTF-8.
class CCatalogueText {
public:
    explicit CCatalogueText(std::string_view bytes)
        : m_bytes(bytes),
          m_bUtf8(WithoutBom(bytes).size() < bytes.size() ||
                  IsUtf8Text(bytes.substr(CatalogueStart(bytes)))) {
        for (size_t nPos = bytes.size() - WithoutBom(bytes).size(); nPos < bytes.size();) {
            m_lines.push_back(LineAt(bytes, nPos));
            nPos = m_lines.back().nNext;
        }
    }

    bool IsUtf8() const { return m_bUtf8; }
    size_t LineCount() const { return m_lines.size(); }
    const LineSpan& Span(size_t n) const { return m_lines[n]; }
    std::string_view Line(size_t n) const {
        return m_bytes.substr(m_lines[n].nBegin, m_lines[n].nEnd - m_lines[n].nBegin);
    }
    std::string Title(size_t n) const {
        return LineIsUtf8(n) ? ToCp949(QString::fromUtf8(Line(n))) : std::string(Line(n));
    }
    std::string FileName(size_t n) const {
        return LineIsUtf8(n) ? std::string(Line(n)) : FromCp949(Line(n)).toStdString();
    }
    /// An empty line, or one of blanks: no line of the catalogue.
    bool IsBlank(size_t n) const { return Title(n).find_first_not_of(" \t") == std::string::npos; }
    /// The group whose header line n is, when that group comes after nGroup; else -1.
    int LaterGroupAt(size_t n, int nGroup) const {
        const std::string line = Title(n);
        for (int i = nGroup + 1; i < 4; ++i) {
            if (line == kHeaders[i]) return i;
        }
        return -1;
    }
    /// The line end the file uses (its first line's), CR LF when it has none.
    std::string_view LineEnd() const {
        if (m_lines.empty() || m_lines[0].nNext == m_lines[0].nEnd) return "\r\n";
        return m_bytes.substr(m_lines[0].nEnd, m_lines[0].nNext - m_lines[0].nEnd);
    }
    /// A line of the catalogue as the file writes it: a code page 949 text in its encoding.
    std::string Written(std::string_view cp949) const {
        return m_bUtf8 ? FromCp949(cp949).toStdString() : std::string(cp949);
    }

private:
    // In a code page 949 catalogue only a line that is no code page 949 at all can be an
    // editor's UTF-8: a line the program wrote never is.
    bool LineIsUtf8(size_t n) const {
        return m_bUtf8 || (!IsCp949Text(Line(n)) && IsUtf8Text(Line(n)));
    }

    std::string_view m_bytes;
    bool m_bUtf8;
    std::vector<LineSpan> m_lines;
};

// Where a group's lines are: its header line (when the file has one) and the title and
// file-name line of each entry.
struct GroupLines {
    std::optional<size_t> nHeader;
    std::vector<std::pair<size_t, size_t>> entries;
};

// Title and file-name lines, group after group, blank lines skipped. A line where a title
// or a file name is due that equals the header of a later group starts that group; a
// title with no file-name line after it is not kept.
std::array<GroupLines, 4> ReadGroups(const CCatalogueText& text) {
    std::array<GroupLines, 4> groups;
    if (text.LineCount() >= kFirstEntryLine) groups[0].nHeader = kFirstEntryLine - 1;
    constexpr size_t kNoTitle = SIZE_MAX;
    size_t nGroup = 0;
    size_t nTitle = kNoTitle;
    for (size_t n = kFirstEntryLine; n < text.LineCount(); ++n) {
        if (text.IsBlank(n)) continue;
        if (const int nNext = text.LaterGroupAt(n, static_cast<int>(nGroup)); nNext >= 0) {
            nGroup = static_cast<size_t>(nNext);
            groups[nGroup].nHeader = n;
            nTitle = kNoTitle;
        } else if (nTitle == kNoTitle) {
            nTitle = n;
        } else {
            groups[nGroup].entries.emplace_back(nTitle, n);
            nTitle = kNoTitle;
        }
    }
    return groups;
}

// Keeps an entry while its group's list has room (the file keeps the others); an entry
// with an empty title or file name is no entry.
void AddEntry(TextGroup& group, const CCatalogueText& text, size_t nTitle, size_t nFile) {
    if (group.lastIndex + 1 >= TextGroup::kMaxEntries) return;
    std::string title = text.Title(nTitle), file = text.FileName(nFile);
    if (title.empty() || file.empty()) return;
    const auto nSlot = static_cast<size_t>(++group.lastIndex);
    group.titles[nSlot] = std::move(title);
    group.files[nSlot] = std::move(file);
}

// The line after which a new entry of group nGroup goes: its last entry's file-name line,
// else its header line; nothing when the file has no header of the group.
std::optional<size_t> LastLineOf(const std::array<GroupLines, 4>& groups, size_t nGroup) {
    if (!groups[nGroup].entries.empty()) return groups[nGroup].entries.back().second;
    return groups[nGroup].nHeader;
}

}  // namespace

const std::string_view kDefaultConfig = kDefaultText;

std::string_view GroupHeader(int nGroup) { return kHeaders[nGroup]; }

int BoundedRepeat(long nRepeat) {
    return static_cast<int>(std::clamp<long>(nRepeat, kMinRepeat, kMaxRepeat));
}

ConfigData ParseConfig(std::string_view bytes) {
    ConfigData config;
    for (TextGroup& group : config.groups) group.lastIndex = -1;
    const CCatalogueText text(bytes);
    const std::string_view sound = text.LineCount() > 0 ? text.Line(0) : std::string_view();
    config.bSound = !sound.empty() && sound[0] >= '0' && sound[0] <= '9' ? sound[0] - '0' : 0;
    config.nRepeat = BoundedRepeat(text.LineCount() > 1 ? ToLong(text.Line(1)) : 0);
    const std::array<GroupLines, 4> lines = ReadGroups(text);
    for (size_t g = 0; g < lines.size(); ++g) {
        for (const auto& [nTitle, nFile] : lines[g].entries) {
            AddEntry(config.groups[g], text, nTitle, nFile);
        }
    }
    return config;
}

std::string WithSettings(std::string_view bytes, int bSound, int nRepeat) {
    const size_t nStart = bytes.size() - WithoutBom(bytes).size();
    const LineSpan first = LineAt(bytes, nStart);
    const LineSpan second = LineAt(bytes, first.nNext);
    const auto lineEnd = [&](const LineSpan& line) {
        return bytes.substr(line.nEnd, line.nNext - line.nEnd);
    };
    std::string out(bytes.substr(0, nStart));
    out.append(std::to_string(bSound));
    // A file that ends within line 1 gets a line end before line 2.
    out.append(first.nNext > first.nEnd ? lineEnd(first) : std::string_view("\r\n"));
    out.append(std::to_string(nRepeat));
    out.append(lineEnd(second));
    out.append(bytes.substr(second.nNext));
    return out;
}

std::optional<std::string> WithEntryAdded(std::string_view bytes, int nGroup,
                                          std::string_view title, std::string_view file) {
    const auto nG = static_cast<size_t>(nGroup);
    if (ParseConfig(bytes).groups[nG].Count() >= TextGroup::kMaxEntries) return std::nullopt;
    // A blank title, or one that reads as a header, would not read back as this entry.
    const auto bHeader = [](std::string_view line) {
        return std::find(std::begin(kHeaders), std::end(kHeaders), line) != std::end(kHeaders);
    };
    if (title.find_first_not_of(" \t") == std::string_view::npos || bHeader(title)) {
        return std::nullopt;
    }
    const CCatalogueText text(bytes);
    const std::array<GroupLines, 4> groups = ReadGroups(text);
    if (!groups[0].nHeader) return std::nullopt;  // no catalogue at all
    const std::string_view eol = text.LineEnd();
    std::string lines;
    // A group the file lacks goes, header first, after the last line of the nearest group
    // before it (the first group's header line is always there).
    size_t nBefore = nG;
    while (!LastLineOf(groups, nBefore)) --nBefore;
    const size_t nAfter = *LastLineOf(groups, nBefore);
    if (nBefore != nG) lines.append(text.Written(kHeaders[nG])).append(eol);
    lines.append(text.Written(title)).append(eol);
    lines.append(text.IsUtf8() ? std::string(file) : ToCp949(QString::fromUtf8(file)));
    lines.append(eol);
    const LineSpan& after = text.Span(nAfter);
    // A last line without its line end gets one before the new lines.
    if (after.nNext == after.nEnd) lines.insert(0, eol);
    std::string out(bytes);
    out.insert(after.nNext, lines);
    return out;
}

std::optional<std::string> WithEntryRemoved(std::string_view bytes, int nGroup,
                                            std::string_view title, std::string_view file) {
    const CCatalogueText text(bytes);
    const std::array<GroupLines, 4> groups = ReadGroups(text);
    // The last of equal entries goes: an added text sits at the end, and the others keep
    // their places.
    const auto& entries = groups[static_cast<size_t>(nGroup)].entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto& [nTitle, nFile] = *it;
        if (text.Title(nTitle) != title || text.FileName(nFile) != file) continue;
        std::string out(bytes);
        // The later line first, so the earlier one's place stays where it was.
        for (const LineSpan& line : {text.Span(nFile), text.Span(nTitle)}) {
            out.erase(line.nBegin, line.nNext - line.nBegin);
        }
        return out;
    }
    return std::nullopt;
}
