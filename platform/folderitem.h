// File items: a file or folder named by its absolute path, whether or not it
// exists, with the operations the program's file code uses. Items that an
// operation cannot give (the parent of the root, a child with an impossible
// name, a special folder the system lacks) come back as nothing.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/date.h"
#include "platform/fileerrors.h"
#include "platform/ref.h"

namespace platform {


class FolderItem : public Object {
public:
    // The item for a native path; a relative path counts from the working
    // folder. "." and ".." steps and doubled separators are resolved.
    explicit FolderItem(const QString& nativePath);

    // The item for a "file:///" or "file://localhost/" URL with percent
    // escapes; nothing for any other text.
    static Ref<FolderItem> FromURLPath(const QString& url);

    // The child of that name: an entry of exactly that name when there is
    // one, else the first entry (in name order) whose name equals it ignoring
    // case, else the item of exactly that name, which does not exist yet.
    // Nothing for an empty name, ".", ".." or a name holding "/".
    Ref<FolderItem> Child(const QString& name) const;
    // Nothing for the root.
    Ref<FolderItem> Parent() const;

    bool Exists() const;
    bool IsFolder() const;
    // False for names beginning with ".".
    bool Visible() const;

    QString Name() const;
    // Renames the file or folder when it exists (LastErrorCode tells whether
    // that worked); an item that does not exist only changes its name. On
    // success the item names the renamed file.
    void SetName(const QString& name);

    // Bytes of a file; 0 for a folder or a missing item.
    qint64 Length() const;
    // Local date and time of the last change; none for a missing item.
    std::optional<Date> ModificationDate() const;
    // Local date and time of its creation where the file system keeps one,
    // else of the last change; none for a missing item.
    std::optional<Date> CreationDate() const;

    // Entries of a folder, hidden ones included, in name order: ignoring case
    // first, then by exact name, so the order is the same at every listing.
    // Item is 1-based; nothing outside 1 to Count.
    int Count() const;
    Ref<FolderItem> Item(int index) const;

    // Each sets LastErrorCode: 0 on success, a FileError code otherwise.
    // CreateAsFolder leaves an existing folder as it is. CopyFileTo and
    // MoveFileTo into a folder keep the item's name, to any other item take
    // that item's name; neither replaces an existing file, a folder is copied
    // with its content, and a move into the trash folder files the item in
    // the user's trash. After a move the item names the moved file. Delete
    // removes a file or an empty folder.
    void CreateAsFolder();
    void CopyFileTo(const FolderItem& destination);
    void MoveFileTo(const FolderItem& destination);
    void Delete();

    int LastErrorCode() const { return lastError_; }

    // "file:///" with percent escapes; folders end in "/".
    QString URLPath() const;
    QString NativePath() const { return path_; }

    // Mac file type and creator codes: accepted, kept nowhere.
    void SetMacType(const QString&) {}
    void SetMacCreator(const QString&) {}
    QString MacType() const { return {}; }
    QString MacCreator() const { return {}; }

    // Records a code in LastErrorCode; the streams opened on an item report
    // their opening failures here.
    void setLastErrorCode(int code) const { lastError_ = code; }

    bool operator==(const FolderItem& other) const { return path_ == other.path_; }

private:
    struct Listing;
    std::shared_ptr<const Listing> listing() const;
    Ref<FolderItem> sibling(const QString& name) const;

    QString path_;
    mutable int lastError_ = FileError::None;
    mutable std::shared_ptr<const Listing> listing_;
};

// The user's special folders, on their XDG locations. Each is given whether
// or not it exists yet; nothing only where the system names none.
namespace SpecialFolder {
Ref<FolderItem> Preferences();     // $XDG_CONFIG_HOME (~/.config)
Ref<FolderItem> ApplicationData(); // $XDG_DATA_HOME (~/.local/share)
Ref<FolderItem> Documents();
Ref<FolderItem> Music();
Ref<FolderItem> Desktop();
Ref<FolderItem> Temporary();
Ref<FolderItem> Trash();           // $XDG_DATA_HOME/Trash/files
} // namespace SpecialFolder

} // namespace platform
