/*
 * Replaces a set of files in one folder in phases. Add gathers a member's content in memory;
 * Commit writes each one to its temporary file, journals the renames, carries them out one by one
 * and then removes the journal. A member's replacement pointer carries its state through these
 * phases: only members that still have one are renamed. RemoveOthers and Remove refuse to work
 * until a Commit has left failed_ empty.
 */
#include "app/files/filegroup.h"

#include "app/files/safereplace.h"
#include "app/records/records.h"
#include "platform/memoryblock.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

using platform::FolderItem;
using platform::Ref;

// A null replacement means the member has failed or has already been dealt with. The stream holds
// the content until Commit has passed it on.
struct FileGroupWriter::Member {
    QString name;
    std::unique_ptr<FileReplacement> replacement;
    Ref<bmStream> stream;
};

namespace {

const QString journalName = QStringLiteral(".groupcommit");

// An empty name counts as hidden, so RemoveOthers passes over an item it could not get. The
// journal is hidden too, by its leading dot.
bool isVisible(const QString& name) { return !name.isEmpty() && !name.startsWith(QLatin1Char('.')); }

// Writes the journal of the renames in one step: it is complete or absent.
bool writeJournal(const QString& folder, const QByteArray& content)
{
    QSaveFile journal(folder + QLatin1Char('/') + journalName);
    if (!journal.open(QIODevice::WriteOnly) || journal.write(content) != content.size())
        return false;
    if (!journal.commit())
        return false;
    // The journal's name is an entry of the folder, so the folder is synced as well, before the
    // first member is renamed.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

} // namespace

FileGroupWriter::FileGroupWriter(const Ref<FolderItem>& folder) : folder_(folder)
{
    if (folder_ && !folder_->Exists())
        folder_->CreateAsFolder();
    // Renames left by an interrupted commit are completed first, since Commit writes its own
    // journal under the same name.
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
        // The member stays in the list without a replacement, so that Commit reports its name and
        // an AllOrNothing group is held back.
        member->replacement = nullptr;
    }
    // Copied out first, because the move into members_ leaves the local pointer null.
    Ref<bmStream> stream = member->stream;
    members_.push_back(std::move(member));
    return stream;
}

// Only drops the replacement. The name reaches failed_ when Commit meets the member, so
// anyFailed() does not show it before then.
void FileGroupWriter::Fail(const QString& name)
{
    for (auto& member : members_) {
        if (member->name == name && member->replacement) {
            member->replacement->Discard();
            member->replacement = nullptr;
        }
    }
}

bool FileGroupWriter::Commit(Policy policy)
{
    // Set for a commit that fails too, which is why RemoveOthers and Remove also test anyFailed().
    committed_ = true;
    replaced_.clear();
    failed_.clear();
    for (auto& member : members_) {
        // A folder standing at a member's name cannot be replaced by a file.
        const Ref<FolderItem> target = folder_ ? folder_->Child(member->name) : nullptr;
        const bool blocked = target && target->Exists() && target->IsFolder();
        if (blocked && member->replacement)
            member->replacement->Discard();
        if (member->replacement && !blocked) {
            // The record stream is finished before its bytes are taken, and the replacement's own
            // Finish() follows only after they are written.
            member->stream->Finish();
            member->replacement->stream()->Write(member->stream->data->Bytes());
            member->stream = nullptr;
        }
        // The order of the tests matters: Finish() is reached only by a member that is not blocked
        // and still has a replacement.
        if (blocked || !member->replacement || !member->replacement->Finish()) {
            member->replacement = nullptr;
            failed_.append(member->name);
        }
    }
    if (stageHook)
        stageHook("written", -1);
    // Members that were written also count as failed here, since their old files stay. If only the
    // second of three could not be written, failed_ lists the second, then the first and the
    // third.
    if (policy == Policy::AllOrNothing && !failed_.isEmpty()) {
        for (auto& member : members_) {
            if (member->replacement) {
                member->replacement->Discard();
                member->replacement = nullptr;
                failed_.append(member->name);
            }
        }
        return false;
    }

    // One line for each rename to come: temporary name, tab, final name. Under EachFile the failed
    // members have no line, as their replacement is null by now.
    QByteArray journal;
    for (const auto& member : members_) {
        if (member->replacement)
            journal += member->replacement->temporary()->Name().toUtf8() + '\t' + member->name.toUtf8() + '\n';
    }
    const QString folder = folder_ ? folder_->NativePath() : QString();
    const bool journalled = !journal.isEmpty() && writeJournal(folder, journal);
    // Counts the renames tried, not the places in members_: if the first of three members failed,
    // the hook gets 0 for the second and 1 for the third.
    int index = 0;
    for (auto& member : members_) {
        if (!member->replacement)
            continue;
        if (member->replacement->Commit())
            replaced_.append(member->name);
        else
            failed_.append(member->name);
        member->replacement = nullptr;
        if (stageHook)
            stageHook("renamed", index);
        ++index;
    }
    if (journalled)
        QFile::remove(folder + QLatin1Char('/') + journalName);
    return failed_.isEmpty();
}

bool FileGroupWriter::RemoveOthers(const QStringList& alsoKeep)
{
    if (!committed_ || anyFailed() || !folder_ || !folder_->IsFolder())
        return false;
    QStringList members;
    for (const auto& member : members_)
        members.append(member->name);
    const int count = folder_->Count();
    // The names are collected before anything is deleted, so the folder does not change while its
    // items, numbered from 1, are walked.
    QStringList doomed;
    for (int i = 1; i <= count; ++i) {
        const Ref<FolderItem> item = folder_->Item(i);
        const QString name = item ? item->Name() : QString();
        if (isVisible(name) && !members.contains(name) && !alsoKeep.contains(name))
            doomed.append(name);
    }
    return Remove(doomed);
}

bool FileGroupWriter::Remove(const QStringList& names)
{
    if (!committed_ || anyFailed() || !folder_ || !folder_->IsFolder())
        return false;
    for (const QString& name : names) {
        bool member = false;
        for (const auto& m : members_)
            member = member || m->name == name;
        // A member named in the list is passed over, so the file just put in place is not deleted.
        if (member)
            continue;
        QFile::remove(folder_->NativePath() + QLatin1Char('/') + name);
    }
    return true;
}
