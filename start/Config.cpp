#include "start/Config.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/File.h"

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

// Walks the file's bytes the way the reader has always done: a position that every byte
// read or skipped advances, even past the end, where nothing more is read.
class CByteReader {
public:
    explicit CByteReader(std::string_view bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_nPos >= m_bytes.size(); }
    void Skip(size_t nBytes) { m_nPos += nBytes; }

    /// One byte, or -1 at the end.
    int ReadByte() {
        const int nByte = AtEnd() ? -1 : static_cast<unsigned char>(m_bytes[m_nPos]);
        ++m_nPos;
        return nByte;
    }

    /// The bytes up to the next CR or the end of the file; the CR is consumed.
    std::string ReadToCr() {
        std::string line;
        while (!AtEnd()) {
            const char ch = m_bytes[m_nPos++];
            if (ch == '\r') break;
            line += ch;
        }
        return line;
    }

    /// A line and the byte after its CR (the LF, whatever it is).
    std::string ReadLine() {
        std::string line = ReadToCr();
        Skip(1);
        return line;
    }

private:
    std::string_view m_bytes;
    size_t m_nPos = 0;
};

// Decimal conversion with the standard rules (leading white space, optional sign, digits
// up to the first non-digit, 0 without digits); out-of-range values are clamped.
int ToInt(const std::string& text) {
    const long nValue = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(nValue, INT_MIN, INT_MAX));
}

// Keeps an entry while the group has room; entries beyond the 50th are read and dropped.
void AddEntry(TextGroup& group, int& nCount, std::string title, std::string file) {
    if (nCount < TextGroup::kMaxEntries) {
        group.titles[static_cast<size_t>(nCount)] = std::move(title);
        group.files[static_cast<size_t>(nCount)] = std::move(file);
        ++nCount;
    }
    group.lastIndex = nCount - 1;
}

// A group closed by the header of the next one. A title equal to that header ends the
// group, whatever comes after; the end of the file ends it too.
void ReadClosedGroup(CByteReader& reader, TextGroup& group, std::string_view closing) {
    int nCount = 0;
    while (!reader.AtEnd()) {
        std::string title = reader.ReadLine();
        if (title == closing || reader.AtEnd()) return;
        AddEntry(group, nCount, std::move(title), reader.ReadLine());
    }
}

// The last group runs to the end of the file; a title with no file-name line after it
// is not kept.
void ReadLastGroup(CByteReader& reader, TextGroup& group) {
    int nCount = 0;
    while (!reader.AtEnd()) {
        std::string title = reader.ReadLine();
        if (reader.AtEnd()) return;
        AddEntry(group, nCount, std::move(title), reader.ReadLine());
    }
}

void AppendGroup(std::string& out, const TextGroup& group) {
    for (size_t i = 0; i < group.Count(); ++i) {
        out.append(group.titles[i]).append("\r\n").append(group.files[i]).append("\r\n");
    }
}

}  // namespace

const std::string_view kDefaultConfig = kDefaultText;

std::string_view GroupHeader(int nGroup) { return kHeaders[nGroup]; }

ConfigData ParseConfig(std::string_view bytes) {
    ConfigData config;
    for (TextGroup& group : config.groups) group.lastIndex = -1;
    CByteReader reader(bytes);

    const int nSound = reader.ReadByte();
    config.bSound = nSound >= '0' && nSound <= '9' ? nSound - '0' : 0;
    reader.Skip(2);
    config.nRepeat = ToInt(reader.ReadToCr());
    // The LF of line 2 and the whole of line 3: the first header is taken on trust.
    reader.Skip(13);

    for (size_t i = 0; i < 3; ++i) ReadClosedGroup(reader, config.groups[i], kHeaders[i + 1]);
    ReadLastGroup(reader, config.groups[3]);
    return config;
}

std::string FormatConfig(const ConfigData& config) {
    std::string out =
        std::to_string(config.bSound) + "\r\n" + std::to_string(config.nRepeat) + "\r\n";
    for (size_t i = 0; i < config.groups.size(); ++i) {
        out.append(kHeaders[i]).append("\r\n");
        AppendGroup(out, config.groups[i]);
    }
    return out;
}

ConfigData CurrentConfig() {
    return ConfigData{g_bSound, g_nRepeat, {g_shortKor, g_shortEng, g_longKor, g_longEng}};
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
// Set when "nrgs.cfg" exists but could not be read: the program runs on the defaults and
// never writes them over the user's file.
bool g_bKeepUnreadableConfig = false;
}  // namespace

void LoadConfig() {
    std::string bytes;
    FileStatus status = ReadWholeFile(kConfigFileName, bytes);
    // An empty file holds no setting and no catalogue: it is taken as missing.
    if (status == FileStatus::Ok && bytes.empty()) status = FileStatus::Missing;
    g_bKeepUnreadableConfig = status == FileStatus::Unreadable;
    if (status != FileStatus::Ok) {
        bytes.assign(kDefaultConfig);
        // Whether or not the new file can be written, the defaults are used.
        if (status == FileStatus::Missing) ReplaceFile(kConfigFileName, bytes);
    }
    ApplyConfig(ParseConfig(bytes));
}

bool SaveConfig(std::string* pReason) {
    if (g_bKeepUnreadableConfig) {
        if (pReason) *pReason = "시작할 때 읽을 수 없었던 파일이라 덮어쓰지 않고 그대로 둡니다.";
        return false;
    }
    return ReplaceFile(kConfigFileName, FormatConfig(CurrentConfig()), pReason);
}
