// Helpers of the artwork store's tests: generated pictures, a fresh store
// over the test's own settings folder, the artworks file's bytes, and a
// writer of hand-made artworks files (any header, version and records).
#pragma once

#include "base/settings/folders/settingsfolders.h"
#include "model/songs/song.h"
#include "pictures/artwork/artworkcache.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/folderitem.h"
#include "platform/gui/picture.h"
#include "tests/platform/qstring_printer.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/mbsrep.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace artworktest {

// A picture of one colour.
inline platform::Ref<Pocture> picture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return pocturemodule::NewPocture(image);
}

// The colour at a pixel of a picture.
inline QRgb pixel(const platform::Ref<Pocture>& p, int x, int y) { return p->pv->image().pixel(x, y); }

inline QString artworksPath() { return prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/ZMB Artworks"); }

inline QByteArray fileBytes()
{
    QFile file(artworksPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool fileExists() { return QFile::exists(artworksPath()); }

inline void writeFileBytes(const QByteArray& bytes)
{
    QFile file(artworksPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline std::int32_t int32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

inline platform::Ref<Song> songOf(const QString& album)
{
    auto made = platform::New<Song>();
    made->album(album);
    return made;
}

// Builds an artworks file: a header, then records of any version.
struct FileBuilder {
    QByteArray bytes;

    explicit FileBuilder(const char* text = "ZEMBRIOX ARTWORKS", std::int32_t version = 103)
    {
        bytes.append(text);
        int32(version);
    }
    void int32(std::int32_t value)
    {
        char raw[4];
        qToLittleEndian<qint32>(value, raw);
        bytes.append(raw, 4);
    }
    // A record: version 101 with the thumbnails given, below 101 without;
    // the artwork id it gets (where its picture begins).
    qsizetype record(std::int32_t version, const QString& album, const QByteArray& picture,
                     const QList<QByteArray>& thumbs = {})
    {
        const qsizetype start = bytes.size();
        int32(0);
        int32(version);
        const QByteArray name = album.toUtf8();
        char count[2];
        qToLittleEndian<quint16>(quint16(name.size()), count);
        bytes.append(count, 2);
        bytes.append(name);
        int32(std::int32_t(picture.size()));
        const qsizetype id = bytes.size();
        bytes.append(picture);
        for (const QByteArray& thumb : thumbs) {
            int32(std::int32_t(thumb.size()));
            bytes.append(thumb);
        }
        qToLittleEndian<qint32>(qint32(bytes.size() - start), bytes.data() + start);
        return id;
    }
};

inline QByteArray png(int width, int height, QRgb colour)
{
    return mbsrep::PictureToPNGStringMBSv(picture(width, height, colour), 0);
}

// A fresh store in Module1::zembrioartworksp over an empty settings folder
// and an empty picture cache; all dropped again at the end.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(artworksPath());
        ArtworkModule::ramloadedartworks_lastsizeused = 0;
        ArtworkModule::ramloadedartworks_clear();
        Module1::zembrioartworksp = platform::New<zembrioartworksfile>();
    }
    void TearDown() override
    {
        Module1::zembrioartworksp = nullptr;
        ArtworkModule::ramloadedartworks_clear();
        ArtworkModule::ramloadedartworks_lastsizeused = 0;
    }
    // The store as the program finds it at its next start.
    void reopen()
    {
        Module1::zembrioartworksp = platform::New<zembrioartworksfile>();
        Module1::zembrioartworksp->afteropen();
    }
    zembrioartworksfile& store() { return *Module1::zembrioartworksp; }
};

} // namespace artworktest
