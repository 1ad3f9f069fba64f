// The code page 949 codec, both ways, and the UTF-8 test that decides a file's encoding.
#include <QString>
#include <cstdlib>
#include <string_view>

#include "platform/Codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);

    // Each byte gives at most one character; what decodes cleanly encodes back the same.
    const QString text = FromCp949(bytes);
    if (size_t(text.size()) > nSize) std::abort();
    if (!text.contains(QChar(0xFFFD)) && ToCp949(text) != bytes) std::abort();

    // Taken as UTF-8: what converts exactly decodes back to the same text.
    const QString utf8 = QString::fromUtf8(bytes.data(), qsizetype(nSize));
    if (const auto cp949 = ToCp949Exactly(utf8); cp949 && FromCp949(*cp949) != utf8) std::abort();
    if (ToCp949(utf8).size() > 2 * size_t(utf8.size())) std::abort();

    // Bytes called UTF-8 (without a byte order mark) are valid UTF-8.
    if (IsUtf8Text(bytes) && !bytes.starts_with("\xEF\xBB\xBF") &&
        utf8.toUtf8() != QByteArray(bytes.data(), qsizetype(nSize))) {
        std::abort();
    }
    return 0;
}
