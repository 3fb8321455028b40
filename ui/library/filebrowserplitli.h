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

    QString pathText;
    std::int64_t loadMode = 0;

private:
    void LoadFolder();

    platform::Ref<platform::FolderItem> location_;
};
