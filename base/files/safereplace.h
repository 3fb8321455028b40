// A new version of a file, written beside it and put in its place in one
// step: the content goes to a temporary file of this writer's own in the
// target's folder, which is flushed to disk and renamed over the target only
// when the write succeeded. Until then, and whenever anything fails, the old
// file stays as it was; a writer that dies leaves at most its temporary file
// behind, which a later writer in that folder removes.
//
// Temporary names are hidden (".ptempfile-<process>-<number>"), so folder
// listings never count a file that is being written.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

class FileReplacement {
public:
    // Makes the temporary file; stream() is none when it cannot be made.
    explicit FileReplacement(const platform::Ref<platform::FolderItem>& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The temporary file, open for writing; none when it could not be made.
    const platform::Ref<platform::BinaryStream>& stream() const { return stream_; }
    const platform::Ref<platform::FolderItem>& temporary() const { return temporary_; }

    // Closes the temporary file and flushes it to disk, keeping it for a
    // later Commit. False (and the temporary file removed) when the stream
    // reported an error other than the end of the file, or the flush failed.
    bool Finish();
    // Finishes the file when that has not been done, then renames it over
    // the target, or, without replace, to the target's name only while
    // nothing stands there. False when the file did not take the target's
    // place; the temporary file is gone either way.
    bool Commit(bool replace = true);
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();

private:
    platform::Ref<platform::FolderItem> target_;
    platform::Ref<platform::FolderItem> temporary_;
    platform::Ref<platform::BinaryStream> stream_;
    bool finished_ = false;
    // The lock this writer holds on its temporary file while it writes.
    int lockFd_ = -1;
    void releaseLock();
};

namespace safereplace {

// The name prefix of temporary files.
QString temporaryPrefix();
// The name of the journal a group commit writes in its folder.
QString journalName();
// Whether the name names an entry of a folder itself: not empty, not "." or
// "..", without "/".
bool isPlainName(const QString& name);
// A group of replacements that a writer was committing when it stopped: the
// journal ".groupcommit" in the folder lists each temporary file with its
// target, and each file that left the group with no temporary file. Renames
// the temporary files that are still there over their targets, deletes the
// files that left the group (unless a member's file is neither renamed nor
// there to be renamed: then the group was not whole and nothing is deleted)
// and removes the journal, so the folder holds the whole new group. Lines
// naming anything but plain names of this folder are ignored. Nothing
// happens without a journal.
void FinishInterruptedGroup(const QString& folder);

} // namespace safereplace
