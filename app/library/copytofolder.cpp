/*
 * Sorts the files of a list of entries into folders named after artist and album below a base
 * folder, by copying or moving them, and can delete the originals afterwards. For each entry, run
 * resolves the source, has targetFolder find or make the folder, optionally looks there for a file
 * with the same bytes, and copies or moves only when it has found none. Target folders and new
 * destinations must pass liesInside before a file is put there. An original that a copy or
 * duplicate replaces is deleted only after a comparison, and cleanfold then clears its folder if
 * nothing is left in it.
 */
#include "app/library/copytofolder.h"

#include "base/common/prefmotext.h"
#include "base/files/contentcompare.h"
#include "base/files/fileops.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "model/songs/smallservices.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/usercancel.h"

#include <QFileInfo>
#include <QHash>

using platform::FolderItem;
using platform::Ref;

namespace copytofolder {

namespace {

// The path with links resolved where it exists, cleaned where it does not.
QString resolvedPath(const Ref<FolderItem>& item)
{
    const QFileInfo info(item->NativePath());
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The child folder of that name, made when missing; the reduced name once
// when the first gives no existing folder.
Ref<FolderItem> level(const Ref<FolderItem>& parent, const QString& name, const QString& fallback)
{
    // The fallback matters only on the second try, when reducing the name leaves nothing of it.
    for (const QString& tried : {name, levelName(prefmo::alphas3dot2(name), fallback)}) {
        const Ref<FolderItem> child = parent->Child(tried);
        if (!child)
            continue;
        Globals::existsC(child);
        // Tested again after the attempt to make it, since that can fail or a plain file can
        // already hold the name.
        if (child->Exists() && child->IsFolder())
            return child;
    }
    return nullptr;
}

// The entries that share an album (by pool index) with another artist, and
// no entry of their own artist and album holds another pool-0 field. Keys
// are artist, " - ", album.
QHash<QString, bool> compilationKeys(const QList<Ref<plit>>& entries)
{
    QHash<QString, bool> keys;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Ref<Song> song = entries[i] ? entries[i]->Song() : nullptr;
        bool marked = false;
        // Entries with album index 0 are never marked, however many artists share that index.
        if (song && song->dictn[2] != 0) {
            bool excluded = false;
            for (qsizetype j = 0; j < entries.size() && !excluded; ++j) {
                const Ref<Song> other = j == i || !entries[j] ? nullptr : entries[j]->Song();
                if (!other)
                    continue;
                // Entries A/X and B/X mark each other and give the keys "A - X" and "B - X". If a
                // second A/X entry has a different dictn[0], both A/X entries are excluded, while
                // B/X stays marked.
                if (other->dictn[1] == song->dictn[1] && other->dictn[2] == song->dictn[2])
                    excluded = other->dictn[0] != song->dictn[0];
                else if (other->dictn[2] == song->dictn[2])
                    marked = true;
            }
            marked = marked && !excluded;
        }
        // A cancel returns the keys found so far, without the current entry's.
        if (platform::UserCancelled())
            break;
        if (marked)
            keys.insert(entries[i]->Artist() + QStringLiteral(" - ") + entries[i]->Album(), true);
    }
    return keys;
}

// The first item of the folder with the source's bytes, not the source.
Ref<FolderItem> duplicateIn(const Ref<FolderItem>& folder, const Ref<FolderItem>& source)
{
    const std::int64_t size = Globals::FileSize(source);
    const QString sourcePath = resolvedPath(source);
    for (int index = 1; index <= folder->Count(); ++index) {
        // Items count from 1. Files of another size are ruled out before the costlier content
        // comparison.
        const Ref<FolderItem> item = folder->Item(index);
        if (!item || !item->Exists() || item->IsFolder() || Globals::FileSize(item) != size)
            continue;
        // A link in the folder can lead back to the source. Taken as a duplicate, it would let run
        // delete the only real file.
        if (resolvedPath(item) != sourcePath && !MoreGlobals::isDifferent(item, source, 1))
            return item;
    }
    return nullptr;
}

} // namespace

// Turns a tag into a single folder name: separators become dashes, and leading dots go, so that
// the name is neither hidden nor "..". "..AC/DC" becomes "AC-DC", and "..." gives the fallback,
// which is returned unaltered.
QString levelName(const QString& tag, const QString& fallback)
{
    QString name;
    name.reserve(tag.size());
    for (const QChar c : tag) {
        if (c == QChar(0))
            continue;
        name.append(c == QLatin1Char('/') || c == QLatin1Char(':') ? QLatin1Char('-') : c);
    }
    qsizetype dots = 0;
    while (dots < name.size() && name[dots] == QLatin1Char('.'))
        ++dots;
    name.remove(0, dots);
    return name.isEmpty() ? fallback : name;
}

bool liesInside(const Ref<FolderItem>& folder, const Ref<FolderItem>& item)
{
    if (!folder || !item)
        return false;
    // The closing slash keeps "/Music2/a" from counting as inside "/Music". It also means that a
    // folder does not lie inside itself.
    QString top = resolvedPath(folder);
    if (!top.endsWith(QLatin1Char('/')))
        top.append(QLatin1Char('/'));
    return resolvedPath(item).startsWith(top);
}

Ref<FolderItem> targetFolder(const Ref<FolderItem>& base, std::int64_t scheme, const QString& artist,
                             const QString& album)
{
    if (!base)
        return nullptr;
    const QString a = levelName(artist, QStringLiteral("Unknown Artist"));
    const QString b = levelName(album, QStringLiteral("Unknown Album"));
    Ref<FolderItem> target;
    switch (scheme) {
    case 0:
        target = level(base, a + QStringLiteral(" - ") + b, QStringLiteral("Unknown Artist"));
        break;
    case 1:
        // The artist folder may be a link that leads out of the base, so it is checked before an
        // album folder is made in it.
        if (const Ref<FolderItem> artistLevel = level(base, a, QStringLiteral("Unknown Artist")))
            if (liesInside(base, artistLevel))
                target = level(artistLevel, b, QStringLiteral("Unknown Album"));
        break;
    case 2:
        target = level(base, a, QStringLiteral("Unknown Artist"));
        break;
    case 3:
        target = level(base, b, QStringLiteral("Unknown Album"));
        break;
    default:
        break;
    }
    return liesInside(base, target) ? target : nullptr;
}

// The tally missing counts entries without a song or a resolvable file; failed counts originals
// due for deletion but kept because no matching copy was confirmed. Both callbacks may be empty.
Counts run(const QList<Ref<plit>>& entries, const Ref<FolderItem>& base, const Options& options,
           const std::function<void(std::int64_t, std::int64_t)>& progress,
           const std::function<void(const QString&)>& status)
{
    Counts counts;
    QHash<QString, bool> compilations;
    if (options.compilations) {
        if (status)
            status(QStringLiteral("Preparing comp..."));
        compilations = compilationKeys(entries);
    }
    std::int64_t lastProgress = 0;
    bool first = true;
    for (qsizetype k = 0; k < entries.size(); ++k) {
        // Reports at the first entry, then only once more than 60 ticks have passed, so that a
        // long list does not flood the caller.
        if (first || platform::Ticks() - lastProgress > 60) {
            if (progress)
                progress(k, entries.size());
            lastProgress = platform::Ticks();
            first = false;
        }
        const Ref<plit>& entry = entries[k];
        const Ref<FolderItem> source =
            entry && entry->Song() ? FileLookupModule::ResolvePath(entry, QString(), false, 0) : nullptr;
        if (!source) {
            ++counts.missing;
            continue;
        }
        QString artist = entry->Artist();
        const QString album = entry->Album();
        // The key must be built exactly as in compilationKeys, from the entry's own artist. Under
        // scheme 0, A/X and B/X then share the folder "VA - X".
        if (options.compilations && compilations.contains(artist + QStringLiteral(" - ") + album))
            artist = QStringLiteral("VA");
        const Ref<FolderItem> target = targetFolder(base, options.scheme, artist, album);
        const Ref<FolderItem> sourceFolder = source->Parent();
        // A file already in its place stays as it is.
        if (!target || !target->Exists() || (sourceFolder && resolvedPath(target) == resolvedPath(sourceFolder)))
            continue;
        // Taken before the transfer, because a move leaves no source to measure.
        const std::int64_t sourceSize = Globals::FileSize(source);
        Ref<FolderItem> duplicate = options.duplicates ? duplicateIn(target, source) : nullptr;
        if (duplicate && options.update)
            prefmo::setpath(*entry->Song(), duplicate, 0);
        Ref<FolderItem> copy;
        if (!duplicate) {
            const Ref<FolderItem> destination = libpaths::ChildMultiple(target, source->Name(), 0, 0);
            if (destination && liesInside(base, destination)) {
                if (options.move)
                    platform::New<FolderItem>(source->NativePath())->MoveFileTo(*destination);
                else
                    source->CopyFileTo(*destination);
                copy = platform::New<FolderItem>(destination->NativePath());
                // The song gets its new path only if the result has the full size; after a cut-off
                // copy it keeps the old one.
                if (options.update && copy->Exists() && Globals::FileSize(copy) == sourceSize)
                    prefmo::setpath(*entry->Song(), copy, 0);
            }
        }
        // A plain move has already taken the source away. With a duplicate nothing was moved, so
        // the source is still there to delete.
        if ((!options.move || duplicate) && options.deleteOriginal) {
            // The source goes only when a copy holds its bytes.
            const Ref<FolderItem> kept = duplicate ? duplicate : copy;
            const bool verified = kept && kept->Exists() && source->Exists() &&
                                  Globals::FileSize(kept) == Globals::FileSize(source) &&
                                  !MoreGlobals::isDifferent(kept, source, 0);
            if (verified) {
                source->Delete();
                if (sourceFolder)
                    Module1::cleanfold(sourceFolder, 0);
            } else {
                ++counts.failed;
            }
        }
        // Asked only once an entry is finished, so a cancel does not fall between a copy and the
        // deletion of its original.
        if (platform::UserCancelled())
            break;
    }
    return counts;
}

} // namespace copytofolder

namespace Module1 {

// Removes the folder if it holds nothing but ".DS_" files and subfolders that empty out the same
// way. With mode 1 the work starts at the folder's parent. Linked folders are neither entered nor
// removed.
void cleanfold(const Ref<FolderItem>& folder, std::int64_t mode)
{
    const Ref<FolderItem> tidied = folder && mode == 1 ? folder->Parent() : folder;
    if (!tidied || !tidied->Exists() || !tidied->IsFolder() || QFileInfo(tidied->NativePath()).isSymLink())
        return;
    // Runs backwards because a deletion shifts the items after it.
    for (int index = tidied->Count(); index >= 1; --index) {
        const Ref<FolderItem> item = tidied->Item(index);
        if (!item)
            continue;
        const QFileInfo info(item->NativePath());
        if (info.isDir() && !info.isSymLink())
            cleanfold(item, 0);
        else if (item->Name().startsWith(QStringLiteral(".DS_"), Qt::CaseInsensitive))
            item->Delete();
    }
    // Delete removes a folder only when it is empty.
    const Ref<FolderItem> again = platform::New<FolderItem>(tidied->NativePath());
    if (again->Count() == 0)
        again->Delete();
}

} // namespace Module1
