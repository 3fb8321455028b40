/*
 * Turns file URLs into existing items and paths, numbers into big-endian extended-precision bytes,
 * and picture data into pictures and back. The URL object holds its state in `file`, which stays
 * empty until an absolute URL is set.
 */
#include "ui/kit/mbsrep.h"

#include "app/files/paths.h"
#include "ui/kit/gfx/pocture.h"

#include <QImage>

#include <cmath>
#include <cstdint>

void CFURLMBSv::setAbsoluteURL(const QString& text)
{
    file = platform::FolderItem::FromURLPath(text);
    if (file && !file->Exists())
        file = nullptr;
}

QString CFURLMBSv::posixFileSystemPath() const { return file ? Globals::POSIXPath(file) : QString(); }

namespace mbsrep {

platform::Ref<CFURLMBSv> NewCFURLMBSStrv(const QString& text, const platform::Ref<platform::FolderItem>&)
{
    auto url = platform::New<CFURLMBSv>();
    url->setAbsoluteURL(text);
    return url;
}

QByteArray DoubleToExtendedStrMBSv(double value)
{
    // signbit, unlike a comparison with zero, also keeps the sign of -0.0.
    std::uint16_t signAndExponent = std::signbit(value) ? 0x8000 : 0;
    std::uint64_t mantissa = 0;
    const double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        signAndExponent |= 0x7FFF;
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        signAndExponent |= 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else if (magnitude != 0) {
        int exponent = 0;
        const double fraction = std::frexp(magnitude, &exponent); // 0.5 <= fraction < 1
        // frexp puts the leading one just below the binary point, hence the minus 1: 44100 is
        // 0.673 * 2^16, so 15 + 16383 = 16398, or 0x400E.
        signAndExponent |= std::uint16_t(exponent - 1 + 16383);
        // With the fraction at least 0.5 and below 1, the product has its top bit set and still
        // fits 64 bits.
        mantissa = std::uint64_t(std::ldexp(fraction, 64));
    }
    QByteArray bytes(10, '\0');
    bytes[0] = char(signAndExponent >> 8);
    bytes[1] = char(signAndExponent);
    for (int i = 0; i < 8; ++i)
        bytes[2 + i] = char(mantissa >> (56 - 8 * i));
    return bytes;
}

platform::Ref<Pocture> PNGStringToPictureMBSv(const QByteArray& data, int)
{
    return pocturemodule::NewPocture(QImage::fromData(data));
}

// The shared decoder serves here because QImage::fromData recognises the format from the bytes
// themselves.
platform::Ref<Pocture> JPEGStringToPictureMBSv(const QByteArray& data, bool) { return PNGStringToPictureMBSv(data, 0); }

QByteArray PictureToPNGStringMBSv(const platform::Ref<Pocture>& picture, int)
{
    if (!picture)
        platform::throwMissingObject();
    return picture->GetData(QStringLiteral("public.png"), 1);
}

platform::Ref<platform::FolderItem> documentsfolderMBSv(int) { return platform::SpecialFolder::Documents(); }

} // namespace mbsrep

namespace SystemInformationMBSv {

QString username() { return QStringLiteral("user"); }

} // namespace SystemInformationMBSv
