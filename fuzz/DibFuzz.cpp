// CDib::AttachMemory on any bytes of a known size, and drawing what it accepts: nothing
// may be read past the buffer (AddressSanitizer).
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "graphics/Dib.h"
#include "platform/MessageBox.h"

// The fuzzer has no one to show a message box to.
void ShowMessageBox(const QString&, MessageKind) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // A copy of exactly the given size (aligned as new aligns), so that a read past its
    // end is caught.
    std::unique_ptr<unsigned char[]> exact(new unsigned char[nSize ? nSize : 1]);
    if (nSize) std::memcpy(exact.get(), pData, nSize);

    CDib pic;
    if (!pic.AttachMemory(exact.get(), nSize)) return 0;
    const BitmapInfoHeader& h = *pic.Header();
    // Drawing scales the whole picture: keep it to sizes a screen could hold.
    if (h.biWidth > 2048 || h.biHeight > 2048 || h.biHeight < -2048) return 0;
    QImage target(8, 8, QImage::Format_RGB32);
    QPainter dc(&target);
    pic.Draw(dc, QPoint(0, 0), QSize(8, 8));
    return 0;
}
