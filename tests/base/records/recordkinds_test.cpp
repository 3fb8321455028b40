// Behaviour of the small record kinds beyond their bytes: file references
// and volume paths, devices and their counters, renamed panels, column
// names and the column identifiers they rest on.
#include "base/records/columnrecords.h"
#include "base/records/devicerecords.h"
#include "base/records/dictrecords.h"
#include "base/records/foldersmodule.h"
#include "base/system/device.h"
#include "base/system/devices.h"
#include "base/values/tagmo.h"
#include "tests/app/recordtest.h"
#include "base/values/columnstore.h"

#include <QDir>

using platform::FolderItem;
using platform::New;
using platform::Ref;

TEST(FileReferences, StoredLocationsReadBackWhetherOrNotTheyExist)
{
    // The blanks, the percent sign, the apostrophe and the ë are characters that escaping or a
    // change of encoding could spoil, so the paths are compared whole.
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("refs with blanks %"));
    const Ref<FolderItem> file = folder->Child(QString::fromUtf8("Zoë's a.mp3"));
    writeFile(file->NativePath(), "x");
    // Two references go into one stream, so the first read must stop exactly where the second
    // begins.
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& st) {
        FoldersModule::WriteFolderitem(st, file);
        FoldersModule::WriteFolderitem(st, folder);
    });
    // Deleted between writing and reading: a stored location has to come back as a path even when
    // nothing is there any more.
    QFile::remove(file->NativePath());
    const Ref<bmStream> st = readableStream(bytes);
    const Ref<FolderItem> back = FoldersModule::ReadFolderitem(st);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NativePath(), file->NativePath());
    EXPECT_FALSE(back->Exists());
    EXPECT_EQ(FoldersModule::ReadFolderitem(st)->NativePath(), folder->NativePath());
    EXPECT_TRUE(st->Eof());

    // A location that names no item reads as none.
    EXPECT_FALSE(FoldersModule::ReadFolderitem(readableStream(RecordBytes().text("http://example.org/").bytes)));
}

TEST(FileReferences, ColonPathsFromAFolderAndFromAVolume)
{
    const Ref<FolderItem> base = emptyFolder(QStringLiteral("walk"));
    QDir().mkpath(base->NativePath() + QStringLiteral("/Music/Set 1"));
    writeFile(base->NativePath() + QStringLiteral("/Music/Set 1/a.mp3"), "x");
    // Each colon goes one level down from the base, so this leads to Music/Set 1/a.mp3 below it.
    const Ref<FolderItem> found = FoldersModule::ResolveAbsoutePath(base, QStringLiteral("Music:Set 1:a.mp3"), true);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->Exists());
    EXPECT_FALSE(FoldersModule::ResolveAbsoutePath(nullptr, QStringLiteral("Music"), true));
    // An empty step between two colons is not skipped; the whole path gives nothing.
    EXPECT_FALSE(FoldersModule::ResolveAbsoutePath(base, QStringLiteral("Music::a.mp3"), true));

    // The start-up volume is "Computer".
    QString path = QStringLiteral("computer");
    // Turns /x/walk/Music into computer:x:walk:Music. The leading slash yields an empty part,
    // which has to be left out because an empty step fails. The lower-case "computer" shows that
    // case does not matter for the volume.
    for (const QString& step : found->NativePath().split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QLatin1Char(':') + step;
    EXPECT_EQ(FoldersModule::ResolveAbsoutePathFromVolume(path)->NativePath(), found->NativePath());
    EXPECT_FALSE(FoldersModule::ResolveAbsoutePathFromVolume(QStringLiteral("No Such Volume:tmp")));
}

TEST(Devices, CountersNumberDevicesOfOneName)
{
    Devices::DeviceDict = nullptr;
    // The constructor counts in the shared dictionary, so it must be set before any output device
    // is made.
    EXPECT_THROW(Device(QStringLiteral("A"), 0, 2), platform::MissingObjectException);
    // New dictionaries make the counting start at 0 whatever earlier tests have left in these
    // shared fields.
    Devices::DeviceDict = New<platform::Dictionary>();
    Devices::InputDeviceDict = New<platform::Dictionary>();
    const Device a(QStringLiteral("A"), 0, 2);
    const Device b(QStringLiteral("B"), 1, 2);
    // Names are counted without regard to case, so "a" is the second device called "A" and gets 1,
    // while "B" has a count of its own.
    const Device a2(QStringLiteral("a"), 2, 8);
    EXPECT_EQ(a.Index, 0);
    EXPECT_EQ(b.Index, 0);
    EXPECT_EQ(a2.Index, 1);
    EXPECT_EQ(a2.channelcount, 8);
    const Device in(QStringLiteral("A"), Device::Input{}, 4, 0);
    // Two output devices of this name exist already, yet the input gets 0: inputs are counted in
    // their own dictionary.
    EXPECT_EQ(in.Index, 0);
    // Clearing starts the count again; otherwise the next input "A" would get 1.
    Devices::InputDeviceDict->Clear();
    EXPECT_EQ(Device(QStringLiteral("A"), Device::Input{}, 4, 0).Index, 0);

    const Ref<Device> copy = a2.Duplicate();
    EXPECT_EQ(copy->Name, a2.Name);
    EXPECT_EQ(copy->HardwareIndex, 2);
    // The index survives the record, but the hardware index and the channel count are not kept and
    // come back as 0.
    const Ref<Device> read =
        writers::RDevice(readableStream(bytesOf([&](const Ref<bmStream>& st) { writers::WDevice(st, copy); })));
    EXPECT_EQ(read->Index, 1);
    EXPECT_EQ(read->HardwareIndex, 0);
    EXPECT_EQ(read->channelcount, 0);
    // A record with an empty name gives no device at all.
    EXPECT_FALSE(writers::RDevice(readableStream(RecordBytes().record(667, [](RecordBytes& r) { r.text("").i32(3); }).bytes)));
}

TEST(Devices, RenamedPanels)
{
    // Case is ignored in the old names, and the letter or number behind them is carried over: "tab
    // groups a" becomes "Sub-Tabs A". "Sampler" without a number counts as the first. Names
    // already current, such as "Decks AB", and unknown ones, such as "Mixer", pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Sampler", "Samples 1"},          {"sAMPLER", "Samples 1"},   {"Sampler 2", "Samples 2"},
        {"Tab Groups B", "Sub-Tabs B"},    {"tab groups a", "Sub-Tabs A"}, {"decks s", "Decks AB Alternative"},
        {"Decks", "Decks AB"},             {"Decks AB", "Decks AB"},   {"Mixer", "Mixer"},
    };
    for (const auto& [stored, current] : cases)
        EXPECT_EQ(writers::renamedDevices(QString::fromLatin1(stored)), QString::fromLatin1(current)) << stored;
}

TEST(ColumnIdentifiers, NamesAndIdsBothWays)
{
    // The identifiers run from 0 to 49, so 50 is the first one out of range below.
    EXPECT_EQ(tagmo::TagCount(), 50);
    const std::pair<int, const char*> named[] = {{1, "Time"},        {18, "Title"},         {33, "Fold"},
                                                 {34, "< Fold"},     {35, "< Fold - Fold"}, {41, "Custom1"},
                                                 {47, "URL"},        {49, "Type 2"}};
    for (const auto& [id, name] : named) {
        EXPECT_EQ(tagmo::TagIndexToString(id), QString::fromLatin1(name));
        EXPECT_EQ(tagmo::TagStringToIndex(QString::fromLatin1(name)), id);
    }
    for (int id = 0; id < 50; ++id) {
        const QString name = tagmo::TagIndexToString(id);
        // Id 0 and the eleven ids from 22 to 32 have no name, which leaves 38 that must map back
        // to themselves, in capitals too.
        EXPECT_EQ(name.isEmpty(), id == 0 || (id >= 22 && id <= 32)) << id;
        if (!name.isEmpty())
            EXPECT_EQ(tagmo::TagStringToIndex(name.toUpper()), id) << id;
    }
    // A second name for 47 that works in this direction only, as the id itself gives "URL".
    EXPECT_EQ(tagmo::TagStringToIndex(QStringLiteral("Img WxH")), 47);
    EXPECT_EQ(tagmo::TagIndexToString(50), QString());
    EXPECT_EQ(tagmo::TagIndexToString(-1), QString());
    // A near miss is not matched to "Artist" or anything else; 0 is the answer for unknown names.
    EXPECT_EQ(tagmo::TagStringToIndex(QStringLiteral("Artsit")), 0);
    EXPECT_EQ(tagmo::TagStringToIndex(QString()), 0);
}

TEST(ColumnIdentifiers, ColumnSetsStoreNamesAndReadKnownOnes)
{
    struct Case {
        QList<int> keys;
        QList<int> readBack;
    };
    // Columns are stored by name, so an id without one is lost: 22 comes back as 0. In the last
    // case 0 keeps its place between the others, so the list does not get shorter.
    const Case cases[] = {{{18, 16}, {18, 16}}, {{22}, {0}}, {{}, {}}, {{47, 0, 49}, {47, 0, 49}}};
    for (const Case& c : cases) {
        auto set = New<ColumnStore>();
        auto column = New<ColumnStoreItem>();
        column->names = c.keys;
        // A value that must come back after name lists of any length, the empty one included.
        column->Width = 120;
        set->Add(column);
        const Ref<ColumnStore> back =
            writers::RColumnStore(readableStream(bytesOf([&](const Ref<bmStream>& st) { writers::WColumnStore(st, set); })));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Column[0]->names, c.readBack);
        EXPECT_EQ(back->Column[0]->Width, 120);
    }
    // Stored names in any letter case; names that no column has give 0.
    const Ref<ColumnStore> read = writers::RColumnStore(readableStream(RecordBytes().record(667, [](RecordBytes& r) {
        // One column with four names.
        r.i32(1).i32(4).text("title").text("TITLE").text("Img WxH").text("Rating").i32(7);
    }).bytes));
    // "Img WxH" gives 0 here although TagStringToIndex knows it as 47, so the record reader does
    // not accept that second name.
    EXPECT_EQ(read->Column[0]->names, (QList<int>{18, 18, 0, 0}));
    // A negative count reads as an empty set and not as null.
    EXPECT_EQ(writers::RColumnStore(readableStream(RecordBytes().record(667, [](RecordBytes& r) { r.i32(-4); }).bytes))->Count(), 0);
}

TEST(Dictionaries, KeysValuesAndPositions)
{
    auto ints = New<platform::Dictionary>();
    // Keys and values are stored in 32 bits: 4294967297 comes back as 1, and 2147483648 as
    // -2147483648. The order of the entries stays.
    ints->SetValue((1LL << 32) + 1, 5);
    ints->SetValue(1LL << 31, (1LL << 31));
    ints->SetValue(-1, -1);
    const Ref<platform::Dictionary> back =
        writers::RDictInt(readableStream(bytesOf([&](const Ref<bmStream>& st) { writers::WDictInt(st, ints, 1); })), 1);
    EXPECT_EQ(back->Keys(), (QList<platform::Variant>{1, -(1LL << 31), -1}));
    EXPECT_EQ(back->Values(), (QList<platform::Variant>{5, -(1LL << 31), -1}));

    auto pool = New<platform::Dictionary>();
    pool->SetValue(QStringLiteral("A"), 5);
    pool->SetValue(QStringLiteral("B"), 9);
    pool->SetValue(QStringLiteral("C"), 2);
    const Ref<platform::Dictionary> positions =
        writers::RDictString(readableStream(bytesOf([&](const Ref<bmStream>& st) { writers::WDictString(st, pool, 7); })), 7);
    // The values 5, 9 and 2 are not what comes back: each key gets its position in the record,
    // counted from 0.
    EXPECT_EQ(positions->Values(), (QList<platform::Variant>{0, 1, 2}));
    EXPECT_EQ(writers::RDictInt(readableStream(RecordBytes().record(667, [](RecordBytes& r) { r.i32(-5); }).bytes), 1)->Count(), 0);
    // A missing dictionary is an error when writing, whereas a bad count when reading only gives
    // an empty one.
    EXPECT_THROW(bytesOf([](const Ref<bmStream>& st) { writers::WDictString(st, nullptr, 3); }), platform::MissingObjectException);
}
