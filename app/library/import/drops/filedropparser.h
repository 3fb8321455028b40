// Files and folders made into list entries for the library. The scans
// collect the supported audio files (names are tested, no file is opened)
// and report each find to the folder-add progress window through the
// interface task queue; Finish then makes one entry per found file: on the
// song the current library holds for it, or on a new song read from the
// file and added to the library on the way.
//
// Folders reached through a symbolic link inside a scanned folder are not
// entered, so a link can never lead a scan round in a loop; an item handed
// to a scan itself is followed whatever it is. The breadth-first scan also
// walks every folder once, by the folder it resolves to, and passes over a
// link that leads nowhere like a file of another kind.
// Globals::StopFileImportThread ends a scan after the folder entry at hand
// and Finish after the file at hand. A parser serves one run.
#pragma once

#include "app/library/import/drops/dragdropinterface.h"
#include "platform/folderitem.h"

#include <QList>

class fileListMBSV;

namespace platform {
class DragItem;
}

class FileDropParser : public DragDropInterface {
public:
    void AddAllToLibrary() override;
    // Makes the entries of the found files and empties the found list. With
    // showProgress posts the total (6) and a step (5) per entry made.
    void Finish(bool showProgress);
    // Posts the end of finding (4 with the flag).
    void FinishFinding();
    platform::Ref<plit> Items(std::int64_t index) const override;
    // The dropped files and folders, made into entries at once: folders
    // down to six levels below the dropped item.
    void Parse(const platform::Ref<platform::DragItem>& drag);
    // Scans the item and its folders down to six levels below it. With
    // collect the supported files join the found list (with report, each is
    // posted); without, each file is made into an entry of ItemValue.
    void ParseFileFolder(const platform::Ref<platform::FolderItem>& item, std::int64_t depth, bool collect,
                         bool report);
    // Breadth-first scan of the items and every folder below them into the
    // found list: the items in order, then the sub-folders level by level,
    // each folder in its listing order and walked once. Posts 1 at the start
    // (not for an empty list) and 4 per file found.
    void ParseFileFolderMultiple(const QList<platform::Ref<platform::FolderItem>>& list);
    std::int64_t Ubound() const override { return ItemValue.size() - 1; }

    // The found file i, from either form of the found list.
    platform::Ref<platform::FolderItem> found(qsizetype i) const;
    qsizetype foundCount() const { return filesf.size(); }

    // Every entry Finish made, whether its song was new or known.
    QList<platform::Ref<plit>> addeditems;
    // The found list: element i names found file i directly (filesf) or as
    // the entry FilesIndex[i] of the folder listing FilesFileList[i].
    QList<platform::Ref<platform::FolderItem>> filesf;
    QList<platform::Ref<fileListMBSV>> FilesFileList;
    QList<std::int64_t> FilesIndex;
    // The entries whose songs this run made; what Items and Ubound read.
    QList<platform::Ref<plit>> ItemValue;

private:
    void addFound(const platform::Ref<platform::FolderItem>& file);
    void addFound(const platform::Ref<fileListMBSV>& listing, std::int64_t index);
};
