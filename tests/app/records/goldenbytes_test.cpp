// Byte strings that stored files and peers rely on, exactly as they are.
#include "base/records/columnrecords.h"
#include "base/records/dictrecords.h"
#include "base/records/foldersmodule.h"
#include "base/records/keyrecords.h"
#include "base/system/macfullscreen.h"
#include "base/records/midirecords.h"
#include "base/settings/preffile.h"
#include "base/settings/preffile54.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/globals/globalsettings.h"
#include "base/records/records.h"
#include "base/values/midiproperty.h"
#include "base/records/p662.h"
#include "recordtest.h"
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"
#include "base/values/columnstore.h"

using platform::New;
using platform::Ref;

namespace {

// Lets the expected bytes be written in groups, as in "02 00 61 62". Both sides of most
// comparisons are turned back into spaced hex, so that a failure prints bytes a person can
// compare.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Reads back what is on disk, so that the test sees the stored file and not the writer's own view
// of it.
QByteArray settingsFile(const QString& name)
{
    return fileBytes(prefmo::GetSettingsFolder(0)->Child(name)->NativePath());
}

} // namespace

TEST(GoldenBytes, PreferenceFiles)
{
    // The item "ab" = true: key length, key, code 0, value length 1, value.
    auto prefs = New<pprefFile>();
    prefs->PutBoolean(true, QStringLiteral("ab"));
    // Numbers are little-endian. The key length and the code take 2 bytes each and the value
    // length takes 4, so this item has 2 + 2 + 2 + 4 + 1 = 11 bytes.
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& st) {
                  prefs->WritepprefItemToStream(st, prefs->ValueDict->Value(QStringLiteral("ab")).ObjectValue<pprefItem>());
              }).toHex(' '),
              hex("02 00 61 62 00 00 01 00 00 00 01").toHex(' '));

    // An empty file: the mark 1, the version, and -1.
    EXPECT_EQ(pprefFile::ApplicationVersion(), ZEMBRIO_VERSION_MAJOR * 100 + ZEMBRIO_VERSION_MINOR * 10 + ZEMBRIO_VERSION_PATCH);
    // The expected version comes from ApplicationVersion, so these bytes follow a new release; the
    // mark and the -1 stay fixed.
    ASSERT_TRUE(New<pprefFile>()->WritePref(QStringLiteral("empty")));
    EXPECT_EQ(settingsFile(QStringLiteral("empty")).toHex(' '),
              RecordBytes().i16(1).i32(pprefFile::ApplicationVersion()).i32(-1).bytes.toHex(' '));
}

TEST(GoldenBytes, MidiSetUpFiles)
{
    // `fill` puts the items into an empty set-up, and `bytes` is the whole file that must result.
    struct Case {
        std::function<void(pprefFile54&)> fill;
        const char* bytes;
    };
    // E4 02 00 00 is 740, the file's version. The next number is the index of the last item: -1
    // for none, 0 for one. Then come the key's length in 4 bytes, the key, a 2-byte 1 and the
    // value in 4 bytes. The value 2147483648 does not fit a signed 32-bit field and is stored as
    // 00 00 00 80.
    const Case cases[] = {
        {[](pprefFile54&) {}, "E4 02 00 00 FF FF FF FF"},
        {[](pprefFile54& f) { f.pin(5, QStringLiteral("a")); },
         "E4 02 00 00 00 00 00 00 01 00 00 00 61 01 00 05 00 00 00"},
        {[](pprefFile54& f) { f.pin(-1, QStringLiteral("a")); },
         "E4 02 00 00 00 00 00 00 01 00 00 00 61 01 00 FF FF FF FF"},
        {[](pprefFile54& f) { f.pin(2147483648LL, QStringLiteral("a")); },
         "E4 02 00 00 00 00 00 00 01 00 00 00 61 01 00 00 00 00 80"},
    };
    const Ref<platform::FolderItem> file = prefmo::GetSettingsFolder(0)->Child(QStringLiteral("golden.zhc"));
    for (const Case& c : cases) {
        pprefFile54 setup;
        c.fill(setup);
        // The file must have been written before its bytes mean anything. Each case replaces the
        // file of the one before.
        ASSERT_TRUE(setup.WritePref(QString(), file));
        EXPECT_EQ(fileBytes(file->NativePath()).toHex(' '), hex(c.bytes).toHex(' '));
    }
    pprefFile54 read;
    // Reads the file left by the last case, so that case has to stay last. Its 2147483648 comes
    // back as -2147483648, since the stored bits are taken as signed.
    read.ReadPref(file);
    EXPECT_EQ(read.gin(QStringLiteral("a")), -2147483648LL);

    // Without a file, "Zembrio " and the name in the settings folder.
    ASSERT_TRUE(pprefFile54().WritePref(QStringLiteral("abc"), nullptr));
    EXPECT_EQ(settingsFile(QStringLiteral("Zembrio abc")).toHex(' '), hex("E4 02 00 00 FF FF FF FF").toHex(' '));
}

TEST(GoldenBytes, ShortcutAndMidiRecords)
{
    // A shortcut without key, everything else initial: 64 bytes.
    RecordBytes key;
    // The 64 bytes are 8 of header, 4 + 4 + 14 of leading fields, five pairs of 4 + 2 and a
    // closing 2 + 2. The header's end offset must agree with this sum, so a changed field changes
    // both.
    key.header(670, 64).i32(0).i32(-1).raw(QByteArray(14, '\0'));
    for (int j = 0; j < 5; ++j)
        key.i32(0).i16(0);
    key.i16(0).i16(0);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { writers::WKeys(st, New<KeyShortcutContainer>()); }).toHex(' '),
              key.bytes.toHex(' '));

    // A mapping without message, of control type 4: 578 bytes.
    RecordBytes midi;
    // Here the sum is 8 + 12 + 4 + 4 + 2 + 2 + 540 + 6 = 578.
    midi.header(670, 578).raw(QByteArray(12, '\0')).i32(4).i32(0).i16(-1).i16(0).raw(QByteArray(24 + 4 + 512, '\0'));
    midi.i16(0).i16(0).i16(0);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { writers::WMidiProperty(st, New<MidiProperty>(nullptr, 4)); }).toHex(' '),
              midi.bytes.toHex(' '));
    // The mapping was written without a message but is read back with one whose ControlID is 0, so
    // the absence does not survive storage. `several` shows that the 16-bit -1 keeps its sign.
    const Ref<MidiProperty> read = writers::RMidiProperty(readableStream(midi.bytes));
    ASSERT_TRUE(read->Message);
    EXPECT_EQ(read->Message->ControlID, 0);
    EXPECT_EQ(read->several, -1);

    // Integers are cut to their fields.
    auto wide = New<KeyShortcutContainer>();
    // Stored in 16 bits: 70000 - 65536 = 4464. The -1 beside it fits and comes back unchanged.
    wide->ind[3] = 70000;
    wide->ind[4] = -1;
    // Stored as a 32-bit float, which cannot hold the double 0.1 exactly. The value read back is
    // therefore compared with 0.1f widened to double; a comparison with 0.1 would fail.
    wide->fval[0] = 0.1;
    const Ref<KeyShortcutContainer> back =
        writers::RKeys(readableStream(bytesOf([&](const Ref<bmStream>& st) { writers::WKeys(st, wide); })));
    EXPECT_EQ(back->ind[3], 4464);
    EXPECT_EQ(back->ind[4], -1);
    EXPECT_EQ(back->fval[0], double(0.1f));
}

TEST(GoldenBytes, EmptyRecordsAndSmallValues)
{
    // A header of 8 bytes and a count of 0 in 4 more. Several empty records share this form, and a
    // null picture is written in the same way.
    const QByteArray empty12 = RecordBytes().header(667, 12).i32(0).bytes;
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { writers::WColumnStore(st, New<ColumnStore>()); }), empty12);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { writers::WDictInt(st, New<platform::Dictionary>(), 1); }), empty12);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { writers::WPocture(st, nullptr); }), empty12);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { writers::WDevice(st, nullptr); }),
              RecordBytes().header(667, 14).i16(0).i32(0).bytes);
    // Only the size is compared here: again 8 bytes of header and 4 of count.
    auto block = New<platform::MemoryBlock>(0);
    writers::wTaskList(New<platform::BinaryStream>(block), New<taskListsc>());
    EXPECT_EQ(block->Size(), 12);

    // A column of "Title" over "Artist", 200 wide.
    auto columns = New<ColumnStore>();
    auto column = New<ColumnStoreItem>(QStringLiteral("Title"), 200);
    column->AddName(QStringLiteral("Artist"));
    columns->Add(column);
    // The end offset is 35: 12 for the header and the column count, 8 for the name count and the
    // width, two text lengths of 2 bytes, and 5 + 6 letters. The names come in the order they were
    // added.
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& st) { writers::WColumnStore(st, columns); }),
              RecordBytes().header(667, 12 + 8 + 2 * 2 + 11).i32(1).i32(2).text("Title").text("Artist").i32(200).bytes);

    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { FoldersModule::WriteFolderitem(st, nullptr); }).toHex(), QByteArray("0000"));
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { p662::WriteString662(st, QStringLiteral("abc")); }).toHex(' '),
              hex("03 00 00 00 61 62 63").toHex(' '));
    // The length counts UTF-8 bytes and not characters, so this one letter is stored with length
    // 2.
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { p662::WriteString662(st, QString::fromUtf8("é")); }).toHex(' '),
              hex("02 00 00 00 C3 A9").toHex(' '));
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& st) { p662::WriteString662(st, QString()); }).toHex(), QByteArray("00000000"));
    // Writing to a null stream is quietly ignored for both stream types, whereas reading from one
    // throws, as there is no text to return.
    EXPECT_NO_THROW(p662::WriteString662(Ref<bmStream>(), QStringLiteral("x")));
    EXPECT_NO_THROW(p662::WriteString662(Ref<platform::BinaryStream>(), QStringLiteral("x")));
    EXPECT_THROW(p662::readString662(nullptr), platform::MissingObjectException);
}

TEST(GoldenBytes, SettingsRecordFileAndFrameFile)
{
    const Ref<pprefFileSt> misc = writers::prefFileOpen(QString(), QStringLiteral("misc_"), 0, 0);
    ASSERT_TRUE(misc);
    // The opened file already holds the mark 01 00. The caller's own content follows straight
    // after it.
    misc->st->writeint32(7);
    // Closed before the bytes are compared, since the comparison reads the file from disk.
    ASSERT_TRUE(misc->Close());
    EXPECT_EQ(settingsFile(QStringLiteral("misc_")).toHex(' '), hex("01 00 07 00 00 00").toHex(' '));

    Globals::IsFullscreen = false;
    macfullscreenmodule::mawleft = 120;
    macfullscreenmodule::mawtop = 80;
    macfullscreenmodule::mawwidth = 1200;
    macfullscreenmodule::mawheight = 700;
    macfullscreenmodule::mawmaximized = false;
    macfullscreenmodule::writetodisk();
    // One byte of flag, four 32-bit numbers (120 = 0x78, 80 = 0x50, 1200 = 0x4B0, 700 = 0x2BC) and
    // one more byte of flag, 18 in all. This file has neither mark nor version in front.
    EXPECT_EQ(settingsFile(QStringLiteral("macfullscreen.pref")).toHex(' '),
              hex("00 78 00 00 00 50 00 00 00 B0 04 00 00 BC 02 00 00 00").toHex(' '));
    macfullscreenmodule::mawleft = -30;
    macfullscreenmodule::writetodisk();
    // Overwritten in memory so that the -30 checked below can come only from the file. A left edge
    // may be negative, for instance on a screen to the left of the main one, so the sign has to
    // survive.
    macfullscreenmodule::mawleft = 0;
    macfullscreenmodule::readfromdisk();
    EXPECT_EQ(macfullscreenmodule::mawleft, -30);
}
