// The history of folders chosen in the program's own file chooser: the most
// recent folder first, at most 22 after an add, kept in the settings record
// file "filebrowserhistory_" in the settings folder. Main thread only.
//
// The file holds the opener's int16 1, the format version (int32 100), the
// number of entries (int32) and the entries back to back, each a file
// reference (uint16 byte count and the folder's file URL in UTF-8, 0 for
// none), little-endian throughout.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class filebrowserhistorylist : public platform::Object {
public:
    // The most entries an add leaves.
    static constexpr qsizetype MaxEntries = 22;

    // Puts the folder (a file's own folder for a file) at the front. An
    // entry of the same absolute path leaves its old place first; paths are
    // compared exactly, as the file system tells them apart. Nothing, or a
    // file without a folder, changes nothing.
    void add(const platform::Ref<platform::FolderItem>& item);
    qsizetype Count() const { return fp.size(); }
    // "parent: name", or the name alone for an entry without a parent;
    // empty past the last entry.
    QString text(qsizetype index) const;
    qsizetype ubound() const { return fp.size() - 1; }
    // Nothing past the last entry.
    platform::Ref<platform::FolderItem> folderitem(qsizetype index) const;
    void addandsave(const platform::Ref<platform::FolderItem>& item);
    // Appends the entries of the file, if there is one, without trimming;
    // entries that name no item are skipped.
    void open();
    // Writes every entry; a failed write leaves the old file as it was.
    void save();
    void remove(qsizetype index);
    // Empties the history in memory; the file keeps its entries until the
    // next save.
    void Clear() { fp.clear(); }

    QList<platform::Ref<platform::FolderItem>> fp;
};

namespace FileBrowserModule {

// Made anew by the last start-up step, which reads the file into it.
inline platform::Ref<filebrowserhistorylist> historyp;

} // namespace FileBrowserModule
