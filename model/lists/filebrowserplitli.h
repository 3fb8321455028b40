// The file browser's playlist: the listing of one disk folder, or of the
// volumes, one song per item. Its songs stand for the listed items until an
// item is used, when a real library song is made for it.
#pragma once

#include "model/lists/plitli.h"

class filebrowserplitli : public plitli {
public:
    const platform::Ref<platform::FolderItem>& Location() const { return location_; }
    // The folder to list, or nothing for the volumes: the name becomes the
    // folder's ("Computer" for the volumes), the path text its absolute path
    // ("computer").
    void Location(const platform::Ref<platform::FolderItem>& folder);
    // Empties the listing and lists the location again; the mode holds while
    // it loads.
    void UpdateList(bool reload, std::int64_t mode);
    // A new file-browser playlist listing the folder (nothing: the volumes);
    // this playlist is neither read nor changed.
    platform::Ref<filebrowserplitli> OpenFolder(const platform::Ref<platform::FolderItem>& folder) const;
    // The listing of the sub-folder the entry at the position stands for.
    // An entry whose item is gone (a listing older than the folder) has the
    // listing read again once; still without an item, this listing itself.
    // A position outside the listing raises OutOfRangeException.
    platform::Ref<filebrowserplitli> OpenFolder(std::int64_t position);
    // The listing of the folder above, or this listing itself when it lists
    // the volumes or a folder with nothing above it.
    platform::Ref<filebrowserplitli> GoBack();

    QString pathText;
    std::int64_t loadMode = 0;
    // How this listing is compared with the other side of a comparison:
    // 1 by name, 2 by name and size; compNot 1 keeps the entries that do not
    // match.
    std::int64_t compMode = 0;
    std::int64_t compNot = 0;

private:
    void LoadFolder();

    platform::Ref<platform::FolderItem> location_;
};
