// A group of files in one folder that change together: the files of a
// library's playlist folder, the song database with its string pools, the
// numbered files of a settings section. Every member is written to a
// temporary file first; only when all of them are written are they put in
// place of their old files, and only after that are files that left the
// group deleted.
//
// Nothing a failure touches is lost: a member whose file could not be
// written keeps its old file, and while any member failed no old file of the
// folder is deleted, since it may be the only copy of what that member
// holds. The renames of a commit are listed in a journal first, so a writer
// that stops half-way through them leaves a group that the next reader or
// writer of the folder completes (safereplace::FinishInterruptedGroup).
#pragma once

#include "app/records/bmstream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class FileReplacement;

class FileGroupWriter {
public:
    // How Commit treats a group some of whose members failed.
    enum class Policy {
        EachFile,     // every written member replaces its old file
        AllOrNothing, // no member replaces its old file
    };

    // The folder is made when it is missing (with the folders above it).
    explicit FileGroupWriter(const platform::Ref<platform::FolderItem>& folder);
    // Members not committed are discarded; their old files stay.
    ~FileGroupWriter();
    FileGroupWriter(const FileGroupWriter&) = delete;
    FileGroupWriter& operator=(const FileGroupWriter&) = delete;

    // A little-endian record stream onto the new version of the member,
    // after the int16 1 that begins every settings record file. None when
    // its temporary file cannot be made: the member then counts as failed.
    platform::Ref<bmStream> Add(const QString& name);
    // The member's owner could not write it: its temporary file goes and its
    // old file stays.
    void Fail(const QString& name);

    // Finishes every member and puts the written ones in place (under
    // AllOrNothing only when every member was written). True when every
    // member was replaced.
    bool Commit(Policy policy);

    // After a commit in which no member failed: deletes the folder's visible
    // items that are not members and not in alsoKeep. Whether it deleted.
    bool RemoveOthers(const QStringList& alsoKeep = {});
    // After a commit in which no member failed: deletes those items of the
    // folder that exist and are not members. Whether it deleted.
    bool Remove(const QStringList& names);

    bool anyFailed() const { return !failed_.isEmpty(); }
    const QStringList& replaced() const { return replaced_; }
    const QStringList& failed() const { return failed_; }
    const platform::Ref<platform::FolderItem>& folder() const { return folder_; }

    // Tests stop a writer at a chosen stage through this: called with
    // "written" once every member is finished, and with "renamed" and the
    // member's index after each rename.
    static inline std::function<void(const char* stage, int index)> stageHook;

private:
    struct Member;
    platform::Ref<platform::FolderItem> folder_;
    std::vector<std::unique_ptr<Member>> members_;
    QStringList replaced_;
    QStringList failed_;
    bool committed_ = false;
};
