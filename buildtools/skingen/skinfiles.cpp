#include "buildtools/skingen/skinfiles.h"

#include "buildtools/skingen/manifest.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace skingen {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw ManifestError("cannot write " + path.toStdString());
}

void writePicture(const QString& path, const QImage& image)
{
    // Grey pictures are stored as grey PNGs: smaller, and the same pixels.
    const QImage stored = image.allGray() ? image.convertToFormat(QImage::Format_Grayscale8) : image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // For PNG, Qt's quality 0 is the strongest compression.
    if (!stored.save(&buffer, "PNG", 0))
        throw ManifestError("cannot encode " + path.toStdString());
    writeFile(path, bytes);
}

QByteArray colorsText(const int (&colours)[22][3])
{
    QByteArray text("R,G,B 0-255\n");
    for (const auto& c : colours)
        text += QByteArray::number(c[0]) + ',' + QByteArray::number(c[1]) + ',' + QByteArray::number(c[2]) + '\n';
    return text;
}

// An empty placement list: the record header (6692, version 100, the end
// at byte 12) and no panel entries.
QByteArray emptyPlacements()
{
    QByteArray bytes;
    auto int16 = [&](int v) { bytes += char(v & 0xFF), bytes += char((v >> 8) & 0xFF); };
    auto int32 = [&](int v) {
        for (int i = 0; i < 4; ++i)
            bytes += char((v >> (8 * i)) & 0xFF);
    };
    int16(6692);
    int16(100);
    int32(12);
    int32(0);
    return bytes;
}

} // namespace skingen
