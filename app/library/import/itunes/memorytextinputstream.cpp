/*
 * Loads a whole file into a list of lines and walks through it with an index that moves before
 * each read, so reading and skipping can be mixed freely.
 */
#include "app/library/import/itunes/memorytextinputstream.h"

#include <QFile>

MemoryTextInputStream::MemoryTextInputStream(const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        return;
    QFile input(file->NativePath());
    if (!input.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = input.readAll();
    input.close();
    const QList<QByteArray> pieces = bytes.split('\n');
    lines.reserve(pieces.size());
    for (const QByteArray& piece : pieces)
        lines.append(QString::fromUtf8(piece));
    // Splitting gives at least one piece, so an empty file has Count 0, and "a\nb\n" has three
    // pieces and Count 2, the last one empty.
    Count = lines.size() - 1;
    // One before the first line, since ReadLine steps forward before it reads.
    Position = -1;
}

void MemoryTextInputStream::Close()
{
    lines.clear();
    Count = 0;
    Position = 0;
}

QString MemoryTextInputStream::ReadLine()
{
    ++Position;
    if (Position >= 0 && Position <= Count && Position < lines.size())
        return lines[qsizetype(Position)];
    return {};
}
