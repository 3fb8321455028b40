// The program's handle on a file or folder: either a wrapper of a real file
// item (mode 1) or an entry of the packed resources file (mode 0), read in
// the same way. So far a wrapper knows its own item; the child list of a
// wrapped folder is not filled yet (its children are found by name).
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QList>
#include <QString>

class textinputstreamfo;

// A read window over a binary stream: the bytes of one packed file.
class fostream : public platform::Object {
public:
    fostream(platform::Ref<platform::BinaryStream> stream, qint64 start, qint64 length)
        : st(std::move(stream)), start(start), length(length)
    {
    }

    // The window's bytes.
    QByteArray readall() const;

    platform::Ref<platform::BinaryStream> st;
    qint64 start = 0;
    qint64 length = 0;
};

class foitem : public platform::Object {
public:
    // A packed entry with every field at its default.
    foitem() = default;
    // A wrapper of the real file or folder.
    explicit foitem(const platform::Ref<platform::FolderItem>& file);

    // The entry of that name. A wrapper wraps its item's child (an empty
    // entry when it wraps nothing); a packed folder gives its first child of
    // that name, letter case aside, or a new entry of that name that does not
    // exist.
    platform::Ref<foitem> Child(const QString& childName) const;
    // A line reader over the whole content; nothing for a wrapper of nothing.
    platform::Ref<textinputstreamfo> openastextfilefo() const;

    QString name;
    bool directory = false;
    // The children at 1 to their count; slot 0 holds nothing.
    QList<platform::Ref<foitem>> item{platform::Ref<foitem>()};
    platform::Ref<fostream> stream;
    bool exists = true;
    int mode = 0;
    platform::Ref<platform::FolderItem> f;
};
