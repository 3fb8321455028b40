// Embedded pictures: the picture frames of ID3v2 tags, and the choice and
// decoding of the largest picture held (MP4 cover art included).
#include "media/audioinfo.h"

#include "base/records/bmstream.h"
#include "media/framerows.h"
#include "pictures/pictureoperations.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <optional>

using platform::Ref;

namespace {

constexpr int MaxId3Pictures = 11;

// A field that ends at its zero byte, one ISO 8859-1 character per byte;
// nothing when the frame ends first.
std::optional<QString> zeroTerminated(bmStream& stream, std::int64_t end)
{
    QString field;
    while (stream.Position() < end) {
        const std::uint8_t byte = stream.readUint8();
        if (byte == 0)
            return field;
        field.append(QChar(char16_t(byte)));
        platform::YieldToNextThread();
    }
    return std::nullopt;
}

QString pictureKind(const QString& format, std::int64_t version)
{
    const auto is = [&](const char* name) { return platform::TextEquals(format, QLatin1String(name)); };
    if (version == 2)
        return is("JPG") ? QStringLiteral("JPG") : is("PNG") ? QStringLiteral("PNG") : QString();
    if (is("image/jpg") || is("image/jpeg"))
        return QStringLiteral("JPG");
    return is("image/png") ? QStringLiteral("PNG") : QString();
}

} // namespace

void AudioInfoBaseClass::Read_Pocture(const Ref<bmStream>& stream, std::int64_t size)
{
    if (!stream || (tagversion != 2 && tagversion != 3 && tagversion != 4))
        return;
    const std::int64_t end = stream->Position() + std::max<std::int64_t>(size, 0);
    QString format;
    std::optional<QString> description;
    std::int64_t type = 0;
    if (tagversion == 2) {
        format = QString::fromLatin1(stream->Read(std::min<std::int64_t>(3, end - stream->Position())));
        if (stream->Position() < end)
            type = stream->readUint8();
        description = zeroTerminated(*stream, end);
    } else if (const std::optional<QString> mime = zeroTerminated(*stream, end)) {
        format = *mime;
        if (stream->Position() < end)
            type = stream->readUint8();
        description = zeroTerminated(*stream, end);
    }
    const QString kind = pictureKind(format, tagversion);
    const std::int64_t n = framedatacount[PictureRow];
    // Another format, fields that run past the frame, or no room: skipped.
    if (kind.isEmpty() || !description || n >= MaxId3Pictures) {
        stream->SetPosition(end);
        return;
    }
    apicdata[n] = {kind, type, *description};
    if (skipartworkreading)
        stream->SetPosition(end);
    else
        framedata[PictureRow][n] = stream->Read(end - stream->Position());
    framedatacount[PictureRow] = n + 1;
}

Ref<Pocture> AudioInfoBaseClass::GetArtwork(std::int64_t mode)
{
    const std::int64_t count = framedatacount[PictureRow];
    if (count <= 0)
        return nullptr;
    std::int64_t best = 0;
    qsizetype bestSize = 0;
    for (std::int64_t i = 0; i < count && i < FrameValues; ++i) {
        const qsizetype size = framedata[PictureRow][i].size();
        if (size >= bestSize) {
            best = i;
            bestSize = size;
        }
        platform::YieldToNextThread();
    }
    const QString kind = best < PictureRows ? apicdata[best].kind : QString();
    Ref<Pocture> picture;
    if (platform::TextEquals(kind, QStringLiteral("PNG"))) {
        picture = pictures::operations().FromPNG(framedata[PictureRow][best]);
    } else if (platform::TextEquals(kind, QStringLiteral("JPG"))) {
        QByteArray bytes = framedata[PictureRow][best];
        if (mode == 1)
            bytes = GetArtwork_seekforwardJPG(bytes);
        picture = pictures::operations().FromJPEG(bytes);
    }
    if (!picture && mode == 0)
        return GetArtwork(1);
    return picture;
}

QByteArray AudioInfoBaseClass::GetArtworkst(std::int64_t& kind) const
{
    const std::int64_t count = framedatacount[PictureRow];
    if (count <= 0)
        return {};
    std::int64_t best = 0;
    qsizetype bestSize = 0;
    for (std::int64_t i = 0; i < count && i < FrameValues; ++i) {
        if (framedata[PictureRow][i].size() >= bestSize) {
            best = i;
            bestSize = framedata[PictureRow][i].size();
        }
    }
    const QString format = best < PictureRows ? apicdata[best].kind : QString();
    if (platform::TextEquals(format, QStringLiteral("PNG")))
        kind = 1;
    else if (platform::TextEquals(format, QStringLiteral("JPG")))
        kind = 0;
    return framedata[PictureRow][best];
}

QByteArray AudioInfoBaseClass::GetArtwork_seekforwardJPG(const QByteArray& data)
{
    // A JPEG start-of-image marker and a JFIF header of version 1.
    static const QByteArray jfif("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01", 12);
    const qsizetype at = data.indexOf(jfif);
    return at < 0 ? data : data.mid(at);
}
