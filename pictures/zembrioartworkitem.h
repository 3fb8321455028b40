// One album of the artworks store: its name, where its picture data stands in
// the artworks file, the data and picture once loaded, and the entries that
// belong to the album. A list view keeps one as its album filter.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class Pocture;
class plit;

class zembrioartworkitem : public platform::Object {
public:
    // The place of the item's record in the artworks file: two items with the
    // same code stand for the same album.
    std::int64_t Code() const { return streamposition; }

    // The same album, data positions, data and picture (the same picture
    // object), with a list of its own holding the same entries.
    platform::Ref<zembrioartworkitem> Duplicate() const
    {
        return platform::New<zembrioartworkitem>(*this);
    }

    QString album;
    std::int64_t artworkpos = 0;
    std::int64_t artworklen = 0;
    std::int64_t streamposition = 0;
    QByteArray loadeddata;
    platform::Ref<Pocture> loadedpicture;
    QList<platform::Ref<plit>> item;
};
