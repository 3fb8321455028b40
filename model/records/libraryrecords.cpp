/*
 * Writes and reads four small records: grouping types, top folders, watched folders and word
 * replacements. They share one pattern, a versioned header, a count and then the items, and the
 * readers pass readCount the least number of bytes an item can take. Two readers build a new
 * object, while the one for top folders can extend a list it is given and the one for watched
 * folders fills the library passed in. What is read goes through the objects' own methods or a
 * filter, so a result can hold fewer items than the record.
 */
#include "model/records/libraryrecords.h"

#include "base/common/texthelpers.h"
#include "base/records/foldersmodule.h"
#include "base/records/records.h"
#include "model/songs/notes.h"
#include "model/wording/wordreplacementlist.h"
#include "model/wording/wordreplacements.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t groupingTypesVersion = 101;
constexpr std::int64_t topFoldersVersion = 100;
constexpr std::int64_t libraryVersion = 100;
constexpr std::int64_t wordReplacementsVersion = 90;

} // namespace

void wGroupingTypes(const Ref<bmStream>& stream, const Ref<groupingTypeS>& list)
{
    const std::int64_t end = writeheader(stream, groupingTypesVersion);
    // The count comes from Count() but the loop walks types, so the two must agree or the reader
    // loses its place.
    stream->writeint32(list->Count());
    for (const QString& name : list->types)
        stream->WriteString(name);
    writenewPos(stream, end);
}

Ref<groupingTypeS> rGroupingTypes(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, groupingTypesVersion, groupingTypesVersion) == 0)
        return nullptr;
    auto list = platform::New<groupingTypeS>();
    const std::int64_t count = readCount(stream, 2);
    // Because add drops repeats, the finished list can be shorter than the stored count.
    for (std::int64_t i = 0; i < count; ++i)
        list->add(stream->ReadString());
    return list;
}

void wtopfolders(const Ref<bmStream>& stream, const Ref<topfolderscontainer>& folders)
{
    const std::int64_t end = writeheader(stream, topFoldersVersion);
    // The names are gathered first because the count precedes them and is not known until the
    // program's own folders are left out. Of five folders with three of the program's own, the
    // record holds the count 2 and two names.
    QList<QString> names;
    for (const Ref<topfolder>& folder : folders->item) {
        if (!folder->programtype())
            names.append(folder->name);
    }
    stream->writeint32(names.size());
    for (const QString& name : names)
        stream->WriteString(name);
    writenewPos(stream, end);
}

Ref<topfolderscontainer> rtopfolders(const Ref<bmStream>& stream, const Ref<topfolderscontainer>& folders)
{
    if (checkHeader(stream, topFoldersVersion, topFoldersVersion) == 0)
        return nullptr;
    const std::int64_t count = readCount(stream, 2);
    // A given list is changed in place and is also the object returned. It is touched only after
    // the header has been accepted.
    const Ref<topfolderscontainer> into = folders ? folders : tabmodule::topfolders_init();
    QList<QString> read;
    for (std::int64_t i = 0; i < count; ++i) {
        const QString name = stream->ReadString();
        // The comparison runs over the names from this record, not over the folders already in the
        // target list, so a stored name equal to one of those is still appended. Stored names
        // "Rock", "rock", "Jazz" add Rock and Jazz.
        const bool repeated = std::any_of(read.begin(), read.end(), [&name](const QString& earlier) {
            return earlier.compare(name, Qt::CaseInsensitive) == 0;
        });
        read.append(name);
        if (!repeated)
            into->item.append(platform::New<topfolder>(name, 0));
    }
    return into;
}

void wPlitLibrary(const Ref<bmStream>& stream, const Ref<plitLibrary>& library)
{
    const std::int64_t end = writeheader(stream, libraryVersion);
    stream->writeint32(library->newfilescheck.size());
    for (const Ref<platform::FolderItem>& folder : library->newfilescheck)
        FoldersModule::WriteFolderitem(stream, folder);
    writenewPos(stream, end);
}

// Folders are added to those already there with no check for repeats, so reading the same record
// twice into one library doubles them.
void rPlitLibrary(const Ref<bmStream>& stream, const Ref<plitLibrary>& library)
{
    if (checkHeader(stream, libraryVersion, -1) == 0)
        return;
    const std::int64_t count = readCount(stream, 2);
    for (std::int64_t i = 0; i < count; ++i) {
        // A reference that gives no item is passed over and the loop goes on, which keeps the
        // stream in step with the stored count.
        if (const Ref<platform::FolderItem> folder = FoldersModule::ReadFolderitem(stream))
            library->newfilescheck.append(folder);
    }
}

void wWordReplacements(const Ref<bmStream>& stream, const Ref<wordReplacements>& replacements)
{
    const std::int64_t end = writeheader(stream, wordReplacementsVersion);
    stream->writeint16(replacements ? 1 : 0);
    if (replacements) {
        // The number of lists is not stored. The reader fills the slots of its own theLists, so
        // changing their number changes the format.
        for (const Ref<wordReplacementList>& list : replacements->theLists) {
            stream->writeint32(list->Count());
            // The loop is bounded by secondOpinion, whose size must equal the Count() written
            // above. A missing typed text is stored as an empty string.
            for (qsizetype j = 0; j < list->secondOpinion.size(); ++j) {
                stream->WriteString(list->typedWhenTyped.value(j));
                stream->WriteString(list->secondOpinion[j]);
            }
        }
    }
    writenewPos(stream, end);
}

Ref<wordReplacements> rWordReplacements(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, wordReplacementsVersion, wordReplacementsVersion) == 0)
        return nullptr;
    if (stream->readint16() == 0)
        return nullptr;
    auto replacements = platform::New<wordReplacements>();
    for (Ref<wordReplacementList>& slot : replacements->theLists) {
        auto list = platform::New<wordReplacementList>();
        // The 4 is the least a pair can take, two empty strings of 2 bytes each.
        const std::int64_t count = readCount(stream, 4);
        for (std::int64_t j = 0; j < count; ++j) {
            // The two reads stand in separate statements to fix their order. As arguments of one
            // call they could be evaluated in either order and swap the texts.
            const QString typed = Globals::string_removereturns(stream->ReadString());
            const QString replacement = Globals::string_removereturns(stream->ReadString());
            list->add(typed, replacement);
        }
        // Sorting waits until every pair is in, and the slot receives the list after that.
        list->prepare();
        slot = list;
    }
    return replacements;
}

} // namespace writers
