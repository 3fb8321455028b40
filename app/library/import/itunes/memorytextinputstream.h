// A text file read into memory in one piece and handed out line by line:
// split at every line feed, a carriage return staying part of its line, the
// lines read as UTF-8. A file that cannot be read gives no lines.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class MemoryTextInputStream : public platform::Object {
public:
    explicit MemoryTextInputStream(const platform::Ref<platform::FolderItem>& file);

    // Gives up the lines: Eof from then on.
    void Close();
    // True once the last line has been handed out or passed over.
    bool Eof() const { return Position >= Count; }
    // The next line; the empty text once none is left.
    QString ReadLine();
    void skipLine() { ++Position; }

    // The index of the last line; 0 for a stream without lines.
    std::int64_t Count = 0;
    QList<QString> lines;
    // The index of the line handed out last.
    std::int64_t Position = 0;
};
