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

    // Closes the temporary file and, when it was written without a stream
    // error (or with none but the end of the file), flushes it to disk and
    // renames it over the target. False when the target was not replaced;
    // the temporary file is gone either way.
    bool Commit();
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();

private:
    platform::Ref<platform::FolderItem> target_;
    platform::Ref<platform::FolderItem> temporary_;
    platform::Ref<platform::BinaryStream> stream_;
};
