// A group of files in one folder that change together: the files of a
// library's playlist folder, the song database with its string pools, the
// numbered files of a settings section. Every member is written to a
// temporary file first; only when all of them are written are they put in
// place of their old files, and the files that left the group are deleted
// in the same step.
//
// Nothing a failure touches is lost: a member whose file could not be
// written keeps its old file, and while any member failed no old file of the
// folder is deleted, since it may be the only copy of what that member
// holds. The renames and the deletions of a commit are listed in a journal
// first, so a writer that stops half-way through them leaves a group that
// the next reader or writer of the folder completes
// (safereplace::FinishInterruptedGroup): the folder always holds the whole
// old group or the whole new one.
#pragma once

#include "base/records/bmstream.h"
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

    // Deletions that the commit makes with its renames, when every member
    // was written: the folder's visible files that are not members and not
    // in alsoKeep, or those of the names that exist and are not members.
    void RemoveOthersOnCommit(const QStringList& alsoKeep = {});
    void RemoveOnCommit(const QStringList& names);

    // Finishes every member and puts the written ones in place (under
    // AllOrNothing only when every member was written), deleting what the
    // commit was asked to delete when no member failed. True when every
    // member was replaced.
    bool Commit(Policy policy);

    bool anyFailed() const { return !failed_.isEmpty(); }
    const QStringList& replaced() const { return replaced_; }
    const QStringList& failed() const { return failed_; }
    // The files the commit deleted.
    const QStringList& removed() const { return removed_; }
    const platform::Ref<platform::FolderItem>& folder() const { return folder_; }

    // Tests stop a writer at a chosen stage through this: called with
    // "written" once every member is finished, with "renamed" and the
    // member's index after each rename, and with "removed" and the index of
    // each deletion after it.
    static inline std::function<void(const char* stage, int index)> stageHook;

private:
    struct Member;
    platform::Ref<platform::FolderItem> folder_;
    std::vector<std::unique_ptr<Member>> members_;
    // The deletions asked for: the others (but alsoKeep), or the names.
    bool removeOthers_ = false;
    QStringList alsoKeep_;
    QStringList toRemove_;
    QStringList replaced_;
    QStringList failed_;
    QStringList removed_;
    // The files the commit is to delete.
    QStringList doomed() const;
};
