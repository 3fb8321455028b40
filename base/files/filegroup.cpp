/*
 * Replaces several files of one folder as a unit. Opening the writer first completes a group that
 * an earlier writer left half done; each added member then collects its content in memory. Commit
 * writes these contents to temporary files, records the planned renames and deletions in a
 * journal, carries them out in that order and removes the journal last. A member that has lost its
 * replacement object counts as failed, and a single failure is enough to hold back the deletions.
 */
#include "base/files/filegroup.h"

#include "base/files/safereplace.h"
#include "base/records/records.h"
#include "platform/memoryblock.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

using platform::FolderItem;
using platform::Ref;

// A null replacement marks a member that failed or is already dealt with. The stream is the memory
// buffer handed to the caller, not the temporary file.
struct FileGroupWriter::Member {
    QString name;
    std::unique_ptr<FileReplacement> replacement;
    Ref<bmStream> stream;
};

namespace {

bool isVisibleName(const QString& name) { return !name.isEmpty() && !name.startsWith(QLatin1Char('.')); }

// The folder's entries reach the disk.
void syncFolder(const QString& folder)
{
    // A rename or deletion changes the directory, not the file, so the directory itself has to be
    // flushed.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the journal of the renames and deletions in one step: it is
// complete or absent.
bool writeJournal(const QString& folder, const QByteArray& content)
{
    // QSaveFile writes beside the target and renames on commit, so a half-written journal never
    // stands under the journal's name.
    QSaveFile journal(folder + QLatin1Char('/') + safereplace::journalName());
    if (!journal.open(QIODevice::WriteOnly) || journal.write(content) != content.size())
        return false;
    if (!journal.commit())
        return false;
    // The journal's own entry must be on disk before the first rename it describes.
    syncFolder(folder);
    return true;
}

} // namespace

FileGroupWriter::FileGroupWriter(const Ref<FolderItem>& folder) : folder_(folder)
{
    if (folder_ && !folder_->Exists())
        folder_->CreateAsFolder();
    // This runs before any member is added, so the new group starts from a folder whose earlier
    // commit is complete.
    if (folder_ && folder_->IsFolder())
        safereplace::FinishInterruptedGroup(folder_->NativePath());
}

FileGroupWriter::~FileGroupWriter() = default;

Ref<bmStream> FileGroupWriter::Add(const QString& name)
{
    auto member = std::make_unique<Member>();
    member->name = name;
    const Ref<FolderItem> target = folder_ && folder_->IsFolder() ? folder_->Child(name) : nullptr;
    if (target)
        member->replacement = std::make_unique<FileReplacement>(target);
    if (member->replacement && member->replacement->stream()) {
        // The content is gathered in memory and goes to the file in one
        // write when the group is committed.
        member->stream = platform::New<bmStream>(platform::New<platform::MemoryBlock>(0));
        member->stream->Resizable = true;
        member->stream->writeint16(1);
    } else {
        // The member is still stored without a replacement, so that Commit reports its name as
        // failed.
        member->replacement = nullptr;
    }
    Ref<bmStream> stream = member->stream;
    members_.push_back(std::move(member));
    return stream;
}

void FileGroupWriter::Fail(const QString& name)
{
    for (auto& member : members_) {
        // The caller may still hold the stream; what it writes there no longer reaches a file,
        // since Commit skips members without a replacement.
        if (member->name == name && member->replacement) {
            member->replacement->Discard();
            member->replacement = nullptr;
        }
    }
}

void FileGroupWriter::RemoveOthersOnCommit(const QStringList& alsoKeep)
{
    removeOthers_ = true;
    alsoKeep_ = alsoKeep;
}

void FileGroupWriter::RemoveOnCommit(const QStringList& names) { toRemove_ += names; }

QStringList FileGroupWriter::doomed() const
{
    QStringList candidates;
    if (removeOthers_ && folder_ && folder_->IsFolder()) {
        const int count = folder_->Count();
        // Folder items are numbered from 1.
        for (int i = 1; i <= count; ++i) {
            const Ref<FolderItem> item = folder_->Item(i);
            if (item && !alsoKeep_.contains(item->Name()))
                candidates.append(item->Name());
        }
    }
    for (const QString& name : toRemove_) {
        if (!candidates.contains(name) && QFile::exists(folder_->NativePath() + QLatin1Char('/') + name))
            candidates.append(name);
    }
    QStringList names;
    for (const QString& name : candidates) {
        bool member = false;
        for (const auto& m : members_)
            member = member || m->name == name;
        // Members, dot files and names that are not plain are spared even when asked for by name:
        // with member a and the files a, b and .c, only b is returned.
        if (!member && isVisibleName(name) && safereplace::isPlainName(name))
            names.append(name);
    }
    return names;
}

// Meant for one call per writer: every replacement is released by the end, so a second call would
// list all members as failed.
bool FileGroupWriter::Commit(Policy policy)
{
    replaced_.clear();
    failed_.clear();
    removed_.clear();
    for (auto& member : members_) {
        // A folder standing at a member's name cannot be replaced by a file.
        const Ref<FolderItem> target = folder_ ? folder_->Child(member->name) : nullptr;
        const bool blocked = target && target->Exists() && target->IsFolder();
        if (blocked && member->replacement)
            member->replacement->Discard();
        if (member->replacement && !blocked) {
            // The stream is finished before its block is read, and the whole content goes to the
            // temporary file in one write.
            member->stream->Finish();
            member->replacement->stream()->Write(member->stream->data->Bytes());
            member->stream = nullptr;
        }
        if (blocked || !member->replacement || !member->replacement->Finish()) {
            member->replacement = nullptr;
            failed_.append(member->name);
        }
    }
    if (stageHook)
        stageHook("written", -1);
    // Under AllOrNothing the members that were written are dropped too and join the failed list,
    // which then names every member; no old file has been touched yet.
    if (!failed_.isEmpty()) {
        if (policy == Policy::AllOrNothing) {
            for (auto& member : members_) {
                if (member->replacement) {
                    member->replacement->Discard();
                    member->replacement = nullptr;
                    failed_.append(member->name);
                }
            }
            return false;
        }
    }

    // Files that left the group go only when every member is in its place:
    // an old file may be the only copy of what a failed member holds.
    const QStringList deletions = failed_.isEmpty() ? doomed() : QStringList();
    // Each line is the temporary name, a tab and the final name. Replacing a from t1 and deleting
    // b gives one line with t1, tab, a and one with tab, b.
    QByteArray journal;
    for (const auto& member : members_) {
        if (member->replacement)
            journal += member->replacement->temporary()->Name().toUtf8() + '\t' + member->name.toUtf8() + '\n';
    }
    // A deletion is a line without a temporary file: nothing takes the name.
    for (const QString& name : deletions)
        journal += '\t' + name.toUtf8() + '\n';
    const QString folder = folder_ ? folder_->NativePath() : QString();
    const bool journalled = !journal.isEmpty() && writeJournal(folder, journal);
    const QString journalPath = folder + QLatin1Char('/') + safereplace::journalName();
    int index = 0;
    for (auto& member : members_) {
        if (!member->replacement)
            continue;
        if (member->replacement->Commit()) {
            replaced_.append(member->name);
        } else {
            failed_.append(member->name);
            // The journal must not finish deletions for a group that is not
            // whole: the files it would delete may hold what this member held.
            if (journalled)
                QFile::remove(journalPath);
        }
        member->replacement = nullptr;
        if (stageHook)
            stageHook("renamed", index);
        ++index;
    }
    // Tested again because a rename may have failed after the deletions were chosen.
    if (failed_.isEmpty()) {
        int removedIndex = 0;
        for (const QString& name : deletions) {
            // A file that is already gone counts as removed.
            if (QFile::remove(folder + QLatin1Char('/') + name) || !QFile::exists(folder + QLatin1Char('/') + name))
                removed_.append(name);
            if (stageHook)
                stageHook("removed", removedIndex);
            ++removedIndex;
        }
    }
    // The renames and deletions are flushed before the journal goes; otherwise a crash could lose
    // some of them with no record left to complete them from.
    if (journalled && QFile::exists(journalPath)) {
        syncFolder(folder);
        QFile::remove(journalPath);
    }
    return failed_.isEmpty();
}
