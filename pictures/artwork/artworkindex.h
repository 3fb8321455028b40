// The artwork index: the older record of album artwork in "ZMB Artwork
// Info" (version 2, little-endian): album keys to groups of artists that
// share a picture, each group pointing at its picture's file name in a name
// stream; the pictures lie as numbered files in the picture folders
// "artwork images", "artwork images 2", ... of the version settings folder.
// The program reads it at start-up and writes it back when it changed.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class Pocture;
namespace platform {
class BinaryStream;
class Dictionary;
class FolderItem;
} // namespace platform

// One group of artists sharing an album picture.
class ArtworkContainer : public platform::Object {
public:
    std::int64_t ArtistCount() const { return artists.size(); }
    // The group's picture from its file; nothing without one.
    platform::Ref<Pocture> GetImage();
    // Letter case ignored.
    bool HasArtist(const QString& name) const;
    // Saves the picture as JPEG (or the data as they are) to the next
    // numbered file and records its name in the name stream.
    void SetImage(const platform::Ref<Pocture>& picture, const QByteArray& data, std::int64_t kind);
    // Makes sure artworkstreamfolder is a picture folder that is not full
    // (mode 1 before a write, 0 before a read).
    static void artworkstreamfolderexists(std::int64_t mode);

    QStringList artists;
    // Position of the picture's file name in the name stream; 0 none.
    std::int64_t FilePosition = 0;
};

// The groups stored under one album key.
class ArtworkDictEntry : public platform::Object {
public:
    void AddItem(const platform::Ref<ArtworkContainer>& group) { Item.append(group); }
    std::int64_t Count() const { return Item.size(); }
    QList<platform::Ref<ArtworkContainer>> Item;
};

namespace ArtworkModule {

inline constexpr std::int64_t artworkfolderfull = 9000;

// Album key (letter case ignored) to its ArtworkDictEntry.
platform::Ref<platform::Dictionary>& AlbumArtworkDict();
inline bool artworkchanged = false;
inline platform::Ref<platform::BinaryStream> ArtworkStream;
inline std::int64_t ArtworkStreamPosition = 0;
inline platform::Ref<platform::FolderItem> artworkstreamfolder;
inline QList<platform::Ref<platform::FolderItem>> artworkstreamfolders;
inline std::int64_t ArtworkStreamant = 0;

// The number of the next picture file: the setting "awc".
std::int64_t awcount();
void awcount(std::int64_t value);

// Reads "ZMB Artwork Info" into AlbumArtworkDict; a missing file or another
// version reads nothing.
void ReadPocturesFromSettingsFolder();
// Writes AlbumArtworkDict to "ZMB Artwork Info" when artworkchanged is set.
void SavePocturesToSettingsFolder();

} // namespace ArtworkModule
