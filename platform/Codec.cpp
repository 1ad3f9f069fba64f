#include "platform/Codec.h"

#include <iconv.h>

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

}  // namespace

std::string ToCp949(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    return Convert(Encoder(), std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                   [](std::string& out, unsigned char lead) {
                       out += '?';
                       return Utf8Length(lead);
                   });
}

QString FromCp949(std::string_view bytes) {
    const std::string utf8 = Convert(Decoder(), bytes, [](std::string& out, unsigned char lead) {
        out += "\xEF\xBF\xBD";
        return size_t(lead >= 0x81 ? 2 : 1);
    });
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
