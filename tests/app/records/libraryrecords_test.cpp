// The small library records: what each reader rebuilds from what was
// stored, and the refusal of other versions with the next record still
// readable.
#include "model/records/libraryrecords.h"
#include "app/records/overlayrecords.h"
#include "base/records/records.h"
#include "model/songs/notes.h"
#include "platform/gui/picture.h"
#include "tests/app/recordtest.h"
#include "tools/overlay/overlaymod.h"
#include "model/wording/wordreplacementlist.h"
#include "model/wording/wordreplacements.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"

#include <QImage>

using platform::New;
using platform::Ref;

namespace {

// Flattens each folder to "name:type", so that one list comparison checks names, types and order
// together and a mismatch prints as readable text.
QStringList namesOf(const Ref<topfolderscontainer>& folders)
{
    QStringList names;
    for (const Ref<topfolder>& folder : folders->item)
        names.append(folder->name + QLatin1Char(':') + QString::number(folder->type));
    return names;
}

TEST(GroupingTypesRecord, ReadsBackSortedWithoutRepeats)
{
    // The stream holds two records of the accepted version 101 and one of the refused version 100,
    // read in turn from the same stream. Each read must therefore stop exactly where the next
    // record starts.
    const QByteArray bytes = RecordBytes()
                                 .record(101, [](RecordBytes& b) { b.i32(3).text("b").text("a").text("A"); })
                                 .record(101, [](RecordBytes& b) { b.i32(0); })
                                 .record(100, [](RecordBytes& b) { b.i32(1).text("x"); })
                                 .sentinel()
                                 .bytes;
    const Ref<bmStream> stream = readableStream(bytes);
    const Ref<groupingTypeS> first = writers::rGroupingTypes(stream);
    ASSERT_TRUE(first);
    // Three texts are stored and two come back: "A" repeats "a" in another letter case, so the
    // spelling stored first stays, and sorting puts it before "b".
    EXPECT_EQ(first->types, (QList<QString>{"a", "b"}));
    // A count of 0 still gives an object. A null result is kept for a refused record, as the
    // version 100 read below shows.
    const Ref<groupingTypeS> empty = writers::rGroupingTypes(stream);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_FALSE(writers::rGroupingTypes(stream));
    expectSentinel(stream);

    // The writer stores what the reader reads.
    auto list = New<groupingTypeS>();
    // The result is compared with the list itself, not with literals, so whatever order the list
    // gives the two names must survive the round trip.
    list->add("Techno");
    list->add("house");
    const Ref<groupingTypeS> again = writers::rGroupingTypes(readableStream(bytesOf([&](auto& s) {
        writers::wGroupingTypes(s, list);
    })));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->types, list->types);
}

TEST(TopFoldersRecord, StoresTheUsersFoldersAndReadsThemBehindTheProgramsOwn)
{
    const Ref<topfolderscontainer> folders = tabmodule::topfolders_init();
    // Type 7 differs both from the program folders' 100 and from the 0 expected after reading,
    // which shows that a user folder's type does not come back.
    for (const char* name : {"Live", "live", "All Playlists", "Sets"})
        folders->item.append(New<topfolder>(QString::fromLatin1(name), 7));
    const QByteArray bytes = bytesOf([&](auto& s) { writers::wtopfolders(s, folders); });

    // With no list given, the reader makes one that starts with the program's folders. Three
    // program folders and four user folders went in; six come out, because "live" repeats "Live".
    const Ref<topfolderscontainer> read = writers::rtopfolders(readableStream(bytes), nullptr);
    ASSERT_TRUE(read);
    // The program's folders are not stored; a name repeated in other letter
    // case is dropped, one like a program folder's is not.
    EXPECT_EQ(namesOf(read), (QStringList{"All Playlists:100", "Not In Any:100", "-:100", "Live:0",
                                          "All Playlists:0", "Sets:0"}));

    // Into a given list; a refused record leaves it and gives none.
    auto given = New<topfolderscontainer>();
    // A list given by the caller is filled and returned itself. It ends with 3 items, not the 6
    // above: the program's folders are not put in front of it.
    EXPECT_EQ(writers::rtopfolders(readableStream(bytes), given), given);
    EXPECT_EQ(given->item.size(), 3);
    // Version 101 is refused here although the grouping types reader accepts it, since version
    // numbers belong to each kind of record.
    const Ref<bmStream> stream =
        readableStream(RecordBytes().record(101, [](RecordBytes& b) { b.i32(1).text("x"); }).sentinel().bytes);
    EXPECT_FALSE(writers::rtopfolders(stream, given));
    EXPECT_EQ(given->item.size(), 3);
    expectSentinel(stream);
}

TEST(LibraryRecord, AddsTheWatchedFoldersThatNameAnItem)
{
    const QString music = emptyFolder(QStringLiteral("music"))->NativePath();
    auto library = New<plitLibrary>();
    library->newfilescheck.append(New<platform::FolderItem>(music));
    const QByteArray bytes = bytesOf([&](auto& s) { writers::wPlitLibrary(s, library); });

    // The reader appends: the "/" entry present beforehand stays at index 0 and the stored folder
    // lands at index 1.
    auto read = New<plitLibrary>();
    read->newfilescheck.append(New<platform::FolderItem>(QStringLiteral("/")));
    writers::rPlitLibrary(readableStream(bytes), read);
    ASSERT_EQ(read->newfilescheck.size(), 2);
    EXPECT_EQ(read->newfilescheck[1]->NativePath(), music);

    // A stored empty reference is skipped; another version changes nothing.
    auto other = New<plitLibrary>();
    // The record claims one folder, but the flag of 0 after the count means that no item follows.
    writers::rPlitLibrary(readableStream(RecordBytes().record(100, [](RecordBytes& b) { b.i32(1).i16(0); }).bytes),
                          other);
    EXPECT_TRUE(other->newfilescheck.isEmpty());
    const Ref<bmStream> stream = readableStream(RecordBytes().record(101, [](RecordBytes& b) { b.i32(0); }).sentinel().bytes);
    writers::rPlitLibrary(stream, other);
    EXPECT_TRUE(other->newfilescheck.isEmpty());
    expectSentinel(stream);
}

TEST(WordReplacementRecord, ReadsBackSortedPairsWithoutLineBreaks)
{
    // Only list 1 is filled, so the empty list 0 below shows that each list returns to its own
    // place. The two text lists are parallel: entry i of one belongs to entry i of the other.
    auto replacements = New<wordReplacements>();
    replacements->theLists[1]->typedWhenTyped = {"zed", "al\r\nfa"};
    replacements->theLists[1]->secondOpinion = {"Z", "A\nB"};
    const QByteArray bytes = bytesOf([&](auto& s) {
        writers::wWordReplacements(s, replacements);
        // A null set is written as a record of its own, which reads back as null and is consumed
        // to the last byte.
        writers::wWordReplacements(s, nullptr);
    });
    const Ref<bmStream> stream = readableStream(bytes);
    const Ref<wordReplacements> read = writers::rWordReplacements(stream);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->theLists[0]->Count(), 0);
    // Removing the line breaks turns "al\r\nfa" into "alfa", which sorts before "zed". Its partner
    // "AB" must move to index 0 with it, or the pairs would be mixed up.
    EXPECT_EQ(read->theLists[1]->typedWhenTyped, (QList<QString>{"alfa", "zed"}));
    EXPECT_EQ(read->theLists[1]->secondOpinion, (QList<QString>{"AB", "Z"}));
    EXPECT_FALSE(writers::rWordReplacements(stream));
    EXPECT_EQ(stream->Position(), bytes.size());
    EXPECT_FALSE(writers::rWordReplacements(
        readableStream(RecordBytes().record(100, [](RecordBytes& b) { b.i16(1).i32(0).i32(0); }).bytes)));
}

TEST(OverlayRecord, ReadsBackOnlyWithBothPictures)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    auto overlay = New<overLayCont>();
    // Both references point to one picture object, which is enough: the reader asks that both be
    // present, not that they differ.
    overlay->p = pocturemodule::NewPocture(image);
    overlay->ap = overlay->p;
    overlay->scale = 7;
    // This one has no second picture. It is written first, so reading the complete overlay after
    // it also proves that the rejected record was consumed in full.
    auto half = New<overLayCont>();
    half->p = overlay->p;
    const QByteArray bytes = bytesOf([&](auto& s) {
        writers::woverlay(s, half);
        writers::woverlay(s, overlay);
    });
    const Ref<bmStream> stream = readableStream(bytes);
    EXPECT_FALSE(writers::roverlay(stream));
    const Ref<overLayCont> read = writers::roverlay(stream);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->scale, 7);
    ASSERT_TRUE(read->p);
    EXPECT_EQ(read->p->pv->image().width(), 4);
}

} // namespace
