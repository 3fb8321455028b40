// A line reader over a whole text held in memory, the same for a file on
// disk and an entry of the packed resources file. The text is split once:
// CR and LF end a line, a run of them ends exactly one (CR LF, LF LF), so
// empty lines are never returned except one empty first line when the text
// begins with a line break. Lines are read as UTF-8.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QList>
#include <QString>

class fostream;

class textinputstreamfo : public platform::Object {
public:
    textinputstreamfo() = default;
    // All bytes of the read window.
    explicit textinputstreamfo(const platform::Ref<fostream>& window);
    // All bytes of the file; empty when it cannot be opened.
    explicit textinputstreamfo(const platform::Ref<platform::FolderItem>& file);

    // Keeps the text and adds its lines to those held, reading from the first.
    void Createfromdata(const QByteArray& text);

    // The next line; past the last one the empty text.
    QString readline();
    bool Eof() const { return pos >= lines.size(); }
    // The whole text as it came, whatever has been read.
    const QByteArray& readAll() const { return all; }
    // Nothing to close: the reader stays readable.
    void Close() {}

    QList<QByteArray> lines;
    qsizetype pos = 0;
    QByteArray all;
};
