#include "start/Config.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Codec.h"
#include "platform/File.h"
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

// The catalogue's lines, in code page 949 or UTF-8, whichever the whole catalogue is
// written in. Titles come out in code page 949, file names in UTF-8.
class CCatalogueText {
public:
    explicit CCatalogueText(std::string_view bytes)
        : m_bUtf8(WithoutBom(bytes).size() < bytes.size() ||
                  IsUtf8Text(bytes.substr(CatalogueStart(bytes)))),
          m_lines(SplitLines(WithoutBom(bytes))) {
        for (int i = 0; i < 4; ++i) {
            m_headers[i] =
                m_bUtf8 ? FromCp949(kHeaders[i]).toStdString() : std::string(kHeaders[i]);
        }
    }

    size_t LineCount() const { return m_lines.size(); }
    std::string_view Line(size_t n) const { return m_lines[n]; }
    std::string Title(size_t n) const {
        return m_bUtf8 ? ToCp949(QString::fromUtf8(m_lines[n])) : std::string(m_lines[n]);
    }
    std::string FileName(size_t n) const {
        return m_bUtf8 ? std::string(m_lines[n]) : FromCp949(m_lines[n]).toStdString();
    }
    /// The group whose header line n is, when that group comes after nGroup; else -1.
    int LaterGroupAt(size_t n, int nGroup) const {
        for (int i = nGroup + 1; i < 4; ++i) {
            if (m_lines[n] == m_headers[i]) return i;
        }
        return -1;
    }

private:
    bool m_bUtf8;
    std::vector<std::string_view> m_lines;
    std::string m_headers[4];
};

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

// Title and file-name lines, group after group. A line where a title or a file name is
// due that equals the header of a later group starts that group; a title with no
// file-name line after it is not kept.
void ReadGroups(const CCatalogueText& text, std::array<TextGroup, 4>& groups) {
    int nGroup = 0;
    for (size_t n = kFirstEntryLine; n < text.LineCount();) {
        const size_t nTitle = n++;
        if (const int nNext = text.LaterGroupAt(nTitle, nGroup); nNext >= 0) {
            nGroup = nNext;
            continue;
        }
        if (n >= text.LineCount()) return;
        if (const int nNext = text.LaterGroupAt(n, nGroup); nNext >= 0) {
            nGroup = nNext;
            ++n;
            continue;
        }
        AddEntry(groups[static_cast<size_t>(nGroup)], text, nTitle, n++);
    }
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
    ReadGroups(text, config.groups);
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

void ApplyConfig(const ConfigData& config) {
    g_bSound = config.bSound;
    g_nRepeat = config.nRepeat;
    g_shortKor = config.groups[0];
    g_shortEng = config.groups[1];
    g_longKor = config.groups[2];
    g_longEng = config.groups[3];
}

namespace {

// What "nrgs.cfg" held when it was read, and the settings read from it: a save writes the
// settings into these bytes and nothing else.
struct ConfigFile {
    std::string bytes;
    int bSound = 0;
    int nRepeat = 0;
    // The file exists but could not be read: the program runs on the defaults and never
    // writes them over the user's file.
    bool bUnreadable = false;
};
ConfigFile g_configFile;

}  // namespace

bool LoadConfig() {
    std::string bytes;
    FileStatus status = ReadWholeFile(kConfigFileName, bytes);
    // An empty file holds no setting and no catalogue: it is taken as missing.
    if (status == FileStatus::Ok && bytes.empty()) status = FileStatus::Missing;
    if (status != FileStatus::Ok) {
        bytes.assign(kDefaultConfig);
        // Whether or not the new file can be written, the defaults are used.
        if (status == FileStatus::Missing) ReplaceFile(kConfigFileName, bytes);
    }
    const ConfigData config = ParseConfig(bytes);
    // A file too large to read is not written over either.
    g_configFile = {std::move(bytes), config.bSound, config.nRepeat,
                    status != FileStatus::Ok && status != FileStatus::Missing};
    ApplyConfig(config);
    return !g_configFile.bUnreadable;
}

bool SaveConfig(std::string* pReason) {
    if (g_bSound == g_configFile.bSound && g_nRepeat == g_configFile.nRepeat) return true;
    if (g_configFile.bUnreadable) {
        if (pReason) *pReason = "시작할 때 읽을 수 없었던 파일이라 덮어쓰지 않고 그대로 둡니다.";
        return false;
    }
    std::string bytes = WithSettings(g_configFile.bytes, g_bSound, g_nRepeat);
    if (!ReplaceFile(kConfigFileName, bytes, pReason)) return false;
    g_configFile = {std::move(bytes), g_bSound, g_nRepeat, false};
    return true;
}
