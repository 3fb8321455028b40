// The program's one handle on files and folders, of two kinds:
//
// - the disk kind (mode 1): a file or folder on disk. Its name, whether it
//   existed and, for a folder, its children (hidden entries, names beginning
//   with ".", left out) are taken once, when the wrapper is made; wrapping a
//   folder wraps its whole subtree (fomodule::newfoitem keeps folders by path
//   so that no subfolder is listed twice).
// - the packed kind (mode 0): an entry of the packed resources file, read by
//   fomodule::openfile, whose file entries read their bytes through a window
//   on the packed file. Its parent lives in fomodule's parent table.
//
// Code that reads a resource, a settings file or a skin picture works through
// a foitem and does not care which kind it holds.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "platform/textstream.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class bmStream;
class Pocture;
class textinputstreamfo;

// A read window over a binary stream: the bytes of one packed file entry.
class fostream : public platform::Object {
public:
    fostream(platform::Ref<platform::BinaryStream> stream, qint64 start, qint64 length)
        : st(std::move(stream)), start(start), length(length)
    {
    }

    // The window's bytes; fewer when the packed file ends first.
    QByteArray readall() const;
    // The same in a block of the window's length.
    platform::Ref<platform::MemoryBlock> readAllmb() const;

    platform::Ref<platform::BinaryStream> st;
    qint64 start = 0;
    qint64 length = 0;
};

class foitem : public platform::Object {
public:
    // A packed entry with every field at its default.
    foitem() = default;
    // A wrapper of the file or folder, with its subtree; nothing raises
    // MissingObjectException.
    explicit foitem(const platform::Ref<platform::FolderItem>& file);

    // The entry of that name, which need not exist: a disk folder's child (a
    // folder wrapped before comes back as that wrapper; the empty wrapper when
    // the platform gives no child), or a packed folder's first child of that
    // name, letter case aside, else a new missing entry of that name.
    platform::Ref<foitem> Child(const QString& childName) const;
    qsizetype Count() const { return item.size() - 1; }
    // The folder above: the empty wrapper at the top of a disk volume, none
    // for the packed root.
    platform::Ref<foitem> parent() const;

    // The whole content copied into a little-endian memory stream; none for a
    // missing item, a packed folder or a disk file that cannot be opened.
    platform::Ref<bmStream> bmstream() const;
    // A line reader over the whole content. A packed entry without a window
    // raises MissingObjectException.
    platform::Ref<textinputstreamfo> openastextfilefo() const;
    // The platform's text reader: on the disk file, or on a temporary copy of
    // the packed window; none when it cannot be opened.
    platform::Ref<platform::TextInputStream> openastextfiledep() const;
    // The content as a picture; none when it is no readable picture (defined
    // with the picture type, in ui/kit/gfx/foitempicture.cpp).
    platform::Ref<::Pocture> Pocture() const;
    platform::Ref<::Pocture> openasPocture() const { return Pocture(); }

    // The window's bytes in a new file of the folder "loadtemporary"; none
    // without a window or when no file can be made.
    platform::Ref<platform::FolderItem> Createtemporaryfile() const;
    // The window's bytes written to dest (to its child of this entry's name
    // when dest is a folder), replacing what is there; nothing without a
    // window or when the target cannot be made.
    void CopyFileTo(const platform::Ref<platform::FolderItem>& dest) const;
    // Disk kind: the colon-separated absolute path; packed kind: the names
    // from the root down to this entry joined by ":".
    QString absolutepathd() const;
    // Deletes the disk file or folder; nothing for a packed entry.
    void Delete() const;

    QString name;
    bool directory = false;
    // The children at 1 to Count; slot 0 holds nothing.
    QList<platform::Ref<foitem>> item{platform::Ref<foitem>()};
    platform::Ref<fostream> stream;
    bool exists = true;
    std::int64_t mode = 0;
    platform::Ref<platform::FolderItem> f;
};

// A 64-bit number boxed for a dictionary value: the size of a folder.
class foldsizecont : public platform::Object {
public:
    explicit foldsizecont(std::int64_t size) : value(size) {}

    std::int64_t value = 0;
};
