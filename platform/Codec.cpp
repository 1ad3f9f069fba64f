#include "platform/Codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

// glibc's "CP949" is the Unified Hangul Code of Windows; Qt's codec of that name
// reaches ICU's IBM-949 on Debian, which maps some characters wrongly.
namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle Open(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    return IconvHandle(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

iconv_t Encoder() {
    static IconvHandle cd = Open("CP949", "UTF-8");
    return static_cast<iconv_t>(cd.get());
}

iconv_t Decoder() {
    static IconvHandle cd = Open("UTF-8", "CP949");
    return static_cast<iconv_t>(cd.get());
}

// Length of the UTF-8 sequence that starts with byte b.
size_t Utf8Length(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    return 2;
}

// Runs iconv over the whole input; on a byte sequence it cannot convert, calls
// onBad(in, left, out) which writes a replacement and returns the input bytes to skip.
template <typename OnBad>
std::string Convert(iconv_t cd, std::string_view input, OnBad onBad) {
    std::string out;
    if (!cd) return out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
        size_t skip = std::min(inLeft, onBad(out, static_cast<unsigned char>(*in)));
        in += skip;
        inLeft -= skip;
    }
    return out;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Length of the valid UTF-8 character at the start of bytes (no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when it is not one.
size_t ValidUtf8Length(std::string_view bytes) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    size_t nLength = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        nLength = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < nLength || at(1) < low || at(1) > high) return 0;
    for (size_t i = 2; i < nLength; ++i) {
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    }
    return nLength;
}

}  // namespace

std::string ToCp949(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    return Convert(Encoder(), std::string_view(utf8.constData(), size_t(utf8.size())),
                   [](std::string& out, unsigned char lead) {
                       out += '?';
                       return Utf8Length(lead);
                   });
}

std::optional<std::string> ToCp949Exactly(QStringView text) {
    bool bLost = false;
    const QByteArray utf8 = text.toUtf8();
    std::string out = Convert(Encoder(), std::string_view(utf8.constData(), size_t(utf8.size())),
                              [&bLost](std::string&, unsigned char lead) {
                                  bLost = true;
                                  return Utf8Length(lead);
                              });
    if (bLost) return std::nullopt;
    return out;
}

QString FromCp949(std::string_view bytes) {
    // A byte that begins no valid character stands for itself alone: the byte after it
    // may well begin one.
    const std::string utf8 = Convert(Decoder(), bytes, [](std::string& out, unsigned char) {
        out += "\xEF\xBF\xBD";
        return size_t(1);
    });
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string_view WithoutBom(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom) ? bytes.substr(kUtf8Bom.size()) : bytes;
}

std::vector<std::string_view> Cp949Characters(std::string_view text) {
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < text.size();) {
        const size_t n = static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

bool IsCp949Text(std::string_view bytes) {
    bool bBad = false;
    Convert(Decoder(), bytes, [&bBad, &bytes](std::string&, unsigned char) {
        bBad = true;
        return bytes.size();  // the rest: one bad byte decides
    });
    return !bBad;
}

bool IsUtf8Text(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) return true;
    bool bAboveAscii = false;
    for (size_t i = 0; i < bytes.size();) {
        const size_t nLength = ValidUtf8Length(bytes.substr(i));
        if (nLength == 0) return false;
        bAboveAscii = bAboveAscii || nLength > 1;
        i += nLength;
    }
    if (!bAboveAscii || !IsCp949Text(bytes)) return bAboveAscii;
    // Valid both ways: the reading that gives more Hangul syllables is the one meant.
    const auto hangul = [](const QString& text) {
        return std::count_if(text.begin(), text.end(), [](QChar ch) {
            return ch.unicode() >= 0xAC00 && ch.unicode() <= 0xD7A3;
        });
    };
    const QString utf8 = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return hangul(FromCp949(bytes)) <= hangul(utf8);
}
