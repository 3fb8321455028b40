// The picture list's commands on the files of its shown playlist: order
// prefixes, letter labels and the replacement by same-named files of a
// chosen folder. Questions and the folder choice come first, so a "No" or
// a cancelled choice changes nothing.
#include "ui/lists/listhost/picturelistcommands.h"

#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "model/files/filelookup.h"
#include "base/files/fileops.h"
#include "model/songs/smallservices.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/picmod.h"
#include "platform/fileerrors.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <QStringList>

using platform::FolderItem;
using platform::Ref;

namespace picturelistfiles {

namespace {

constexpr std::int64_t yes = 1;

bool askedYes(const QString& question)
{
    return Globals::messAsker(question, QString(), QString(), QString(), 0) == yes;
}

// The entries of the shown playlist, in playlist order; none when the list
// shows no playlist.
QList<Ref<plit>> shownEntries(const songListsc& list)
{
    if (!list.Current || !list.Current->playlist)
        return {};
    return list.Current->playlist->itemvalue;
}

Ref<FolderItem> chooseFolder()
{
    return FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr);
}

// The files a command could not give their new names or copy, told in one
// message at its end.
struct Kept {
    std::int64_t taken = 0;     // another file had the new name
    std::int64_t failed = 0;    // the rename failed for another reason
    std::int64_t notCopied = 0; // the copy could not be made
    std::int64_t copyTaken = 0; // a copy's new name was taken

    // Gives the file the name; false, counted, when the file keeps its old
    // name. An existing file of that name is never replaced.
    bool rename(FolderItem& file, const QString& name)
    {
        file.SetName(name);
        const int error = file.LastErrorCode();
        if (error == platform::FileError::None)
            return true;
        if (error == platform::FileError::DuplicateName)
            ++taken;
        else
            ++failed;
        return false;
    }

    // Gives a copy made a moment ago its new name; a copy that cannot take
    // it is deleted again, so the chosen folder keeps no stray copy, and
    // counted as not copied.
    bool renameCopy(FolderItem& copy, const QString& name)
    {
        copy.SetName(name);
        const int error = copy.LastErrorCode();
        if (error == platform::FileError::None)
            return true;
        copy.Delete();
        if (error == platform::FileError::DuplicateName)
            ++copyTaken;
        else
            ++notCopied;
        return false;
    }

    // One message: the command's own report when it has one, then the
    // counts; nothing when there is neither.
    void tell(const QString& report = {}) const
    {
        QStringList parts;
        if (taken == 1)
            parts << QStringLiteral("1 file kept its name because the new name was taken.");
        else if (taken > 1)
            parts << QStringLiteral("%1 files kept their names because the new names were taken.").arg(taken);
        if (failed > 0)
            parts << QStringLiteral("%1 of the files could not be renamed.").arg(failed);
        if (copyTaken == 1)
            parts << QStringLiteral("1 file was not copied because its new name was taken.");
        else if (copyTaken > 1)
            parts << QStringLiteral("%1 files were not copied because their new names were taken.").arg(copyTaken);
        if (notCopied > 0)
            parts << QStringLiteral("%1 of the files could not be copied.").arg(notCopied);
        if (!report.isEmpty())
            parts.prepend(parts.isEmpty() ? report : report + QLatin1Char('.'));
        if (!parts.isEmpty())
            Globals::MessD(parts.join(QLatin1Char(' ')), 0);
    }
};

// A name without its extension, and with stripping also without the digits
// and "_" it begins with.
QString matchKey(const QString& name, bool strip)
{
    QString key = Module1::namex(name);
    if (strip) {
        qsizetype n = 0;
        while (n < key.size() && (key.at(n).isDigit() || key.at(n) == QLatin1Char('_')))
            ++n;
        key.remove(0, n);
    }
    return key;
}

} // namespace

Ref<FolderItem> fileOf(const Ref<plit>& entry)
{
    if (!entry || !entry->oso)
        return nullptr;
    return FileLookupModule::ResolvePath(nullptr, entry->oso->path1, false, 0);
}

QString orderPrefix(std::int64_t i, std::int64_t count)
{
    const int width = int(QString::number(count).size());
    return QStringLiteral("%1_").arg(i, width, 10, QLatin1Char('0'));
}

After renameByOrder(songListsc& list)
{
    if (!askedYes(QStringLiteral("Rename file names with playlist order?")))
        return After::TellOwner;
    Ref<FolderItem> destination;
    if (askedYes(QStringLiteral("Copy files to a different location?"))) {
        destination = chooseFolder();
        if (!destination)
            return After::Stop;
    }
    const QList<Ref<plit>> entries = shownEntries(list);
    const std::int64_t count = entries.size();
    Kept kept;
    for (std::int64_t i = 0; i < count; ++i) {
        const Ref<plit>& entry = entries[i];
        const Ref<FolderItem> file = fileOf(entry);
        if (!file)
            continue;
        if (destination) {
            // A copy under a free name ("beach_2.jpg" beside "beach.jpg")
            // gets the prefix; the entry keeps its source file.
            const Ref<FolderItem> target = libpaths::ChildMultiple(destination, file->Name(), 0, 0);
            if (target)
                file->CopyFileTo(*target);
            const Ref<FolderItem> copy = target && file->LastErrorCode() == platform::FileError::None
                                             ? destination->Child(target->Name())
                                             : nullptr;
            if (!copy || !copy->Exists()) {
                ++kept.notCopied;
                continue;
            }
            kept.renameCopy(*copy, orderPrefix(i, count) + copy->Name());
            continue;
        }
        if (kept.rename(*file, orderPrefix(i, count) + file->Name()))
            prefmo::setpath(*entry->oso, file, 1);
    }
    kept.tell();
    return After::TellOwner;
}

After renameAsLetterNumber(songListsc& list)
{
    if (!askedYes(QStringLiteral("Rename file names with playlist order as letter?")))
        return After::TellOwner;
    const QList<Ref<plit>> entries = shownEntries(list);
    Kept kept;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Ref<FolderItem> file = fileOf(entries[i]);
        if (!file)
            continue;
        const QString name = picmod::lettern(i + 1) + QLatin1Char('.') + Module1::namext(file->Name());
        if (kept.rename(*file, name))
            prefmo::setpath(*entries[i]->oso, file, 1);
    }
    kept.tell();
    return After::TellOwner;
}

After replaceWithSameName(songListsc& list)
{
    const Ref<FolderItem> folder = chooseFolder();
    if (!folder)
        return After::Stop;
    const bool strip = askedYes(QStringLiteral("Ignore 000_ from beginning?"));
    const QList<Ref<plit>> entries = shownEntries(list);
    const std::int64_t count = entries.size();
    std::int64_t replaced = 0;
    Kept kept;
    for (std::int64_t i = 0; i < count; ++i) {
        const Ref<plit>& entry = entries[i];
        const Ref<FolderItem> file = fileOf(entry);
        if (!file)
            continue;
        Song& song = *entry->oso;
        const QString key = matchKey(file->Name(), strip);
        bool matched = false;
        // Every match counts and points the entry at itself, so the last
        // one in the folder's order wins.
        const int items = folder->Count();
        for (int k = 1; k <= items; ++k) {
            const Ref<FolderItem> item = folder->Item(k);
            if (item && platform::TextEquals(matchKey(item->Name(), strip), key)) {
                prefmo::setpath(song, item, 1);
                matched = true;
                ++replaced;
            }
        }
        const QString before = file->URLPath();
        // An entry left pointing at its own file follows that file's new
        // name, so that the rename does not cut it off from its file.
        if (kept.rename(*file, orderPrefix(i, count) + file->Name()) && (!matched || song.path1 == before))
            prefmo::setpath(song, file, 1);
    }
    kept.tell(QStringLiteral("%1 of %2 was replaced").arg(replaced).arg(count));
    return After::TellOwner;
}

} // namespace picturelistfiles
