// Records of every accepted older version, written byte by byte by
// scripts/make-record-fixtures from the record layouts, read to the values
// the script wrote. Each record fixture ends with the device record "next",
// which proves the reader took exactly the record's bytes.
#include "base/globals/globalsettings.h"
#include "base/records/columnrecords.h"
#include "base/settings/effectpresetreader.h"
#include "base/records/dictrecords.h"
#include "base/records/foldersmodule.h"
#include "base/records/keyrecords.h"
#include "base/records/midirecords.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/preffile54.h"
#include "base/settings/prefmo.h"
#include "base/system/macfullscreen.h"
#include "base/values/midiproperty.h"
#include "model/effects/effepres.h"
#include "recordtest.h"
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"
#include "base/values/devplacement.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "base/values/columnstore.h"

#include <array>

using platform::Ref;

namespace {

Ref<bmStream> fixture(const char* name) { return readableStream(fixtureBytes(name)); }

// The shortcut that the script writes for each version.
void expectShortcut(const KeyShortcutContainer& key, int version)
{
    // The flags alternate, so a reader that takes two neighbouring bytes in the wrong order fails
    // here.
    EXPECT_TRUE(key.IsAltKey);
    EXPECT_FALSE(key.isShiftKey);
    EXPECT_TRUE(key.IsControlkey);
    EXPECT_FALSE(key.isCommandKey);
    EXPECT_EQ(key.KeyCode, 36);
    using Ind = std::array<std::int64_t, 6>;
    // Version 667 stores no indexes and gets -1, -1 and zeros from the reader; 668 stores the
    // first two; from 669 on all six are stored. The -6 at the end shows that they are read as
    // signed numbers.
    const Ind ind = version == 667 ? Ind{-1, -1, 0, 0, 0, 0}
                    : version == 668 ? Ind{3, 7, 0, 0, 0, 0}
                                     : Ind{1, 2, 3, 4, 5, -6};
    EXPECT_EQ(key.ind, ind);
    // Grouping, the five value pairs and the repeat came with version 669. For a lower version the
    // reader must leave them at zero or empty, not take them from the bytes that follow.
    const bool full = version >= 669;
    EXPECT_EQ(key.grouping, full ? 5 : 0);
    using Reals = std::array<double, 5>;
    // The numbers are sums of powers of two, so they pass through single precision unchanged and
    // can be compared exactly.
    EXPECT_EQ(key.fval, (full ? Reals{0.5, 1.25, 0, 0, -2} : Reals{}));
    const std::array<QString, 5> types{QStringLiteral("a"), QString::fromUtf8("é"), QString(), QString(),
                                       QStringLiteral("x")};
    EXPECT_EQ(key.fvaltypestr, (full ? types : std::array<QString, 5>{}));
    EXPECT_EQ(key.repeat, full ? 4 : 0);
    // This field is stored from version 670 on; a 669 record gives 0 although it has all the other
    // fields.
    EXPECT_EQ(key.notJustMaw, version == 670 ? 1 : 0);
}

} // namespace

TEST(RecordFixtures, KeyboardShortcutsOfEveryVersion)
{
    const char* const files[] = {"keys-667.rec", "keys-668.rec", "keys-669.rec", "keys-670.rec"};
    for (int version = 667; version <= 670; ++version) {
        SCOPED_TRACE(version);
        // The file names are in version order from 667, so version 669 takes files[2].
        const Ref<bmStream> st = fixture(files[version - 667]);
        const Ref<KeyShortcutContainer> key = writers::RKeys(st);
        // A refused record gives null. The assertion ends the test there, before the helper
        // dereferences the key.
        ASSERT_TRUE(key);
        expectShortcut(*key, version);
        expectSentinel(st);
    }
}

TEST(RecordFixtures, MidiPropertiesOfEveryVersion)
{
    const char* const files[] = {"midi-667.rec", "midi-668.rec", "midi-669.rec", "midi-670.rec"};
    for (int version = 667; version <= 670; ++version) {
        SCOPED_TRACE(version);
        const Ref<bmStream> st = fixture(files[version - 667]);
        const Ref<MidiProperty> p = writers::RMidiProperty(st);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->Message);
        EXPECT_EQ(p->Message->ControlID, 176);
        EXPECT_EQ(p->Message->ControlID2, 7);
        EXPECT_EQ(p->Message->ControlID3, 1);
        EXPECT_EQ(p->Message->Value, 0);
        EXPECT_EQ(p->Type, 4);
        EXPECT_EQ(p->group, 2);
        // From version 669 the mapping stores its own grouping and indexes. Lower versions get -1
        // for several and zeros for the rest.
        const bool grouped = version >= 669;
        EXPECT_EQ(p->several, grouped ? 2 : -1);
        EXPECT_EQ(p->grouping, grouped ? 3 : 0);
        using Ind = std::array<std::int64_t, 6>;
        EXPECT_EQ(p->ind, (grouped ? Ind{10, 20, 30, 40, 50, 60} : Ind{}));
        EXPECT_EQ(p->CustomType, 3);
        // The first and last of the 128 entries are checked, so a table read one entry too early,
        // too late or too short is noticed.
        EXPECT_EQ(p->CustomOutput[0], 0);
        EXPECT_EQ(p->CustomOutput[127], 254);
        EXPECT_EQ(p->field1, QStringLiteral("vol"));
        if (version == 667) {
            EXPECT_FALSE(p->key);
        } else if (version == 668) {
            // Version 668 has no shortcut record, just two indexes. The reader makes a shortcut to
            // hold them, and its key code of -1 tells that no key was stored.
            ASSERT_TRUE(p->key);
            EXPECT_EQ(p->key->ind, (std::array<std::int64_t, 6>{13, 17, 0, 0, 0, 0}));
            EXPECT_EQ(p->key->KeyCode, -1);
        } else if (version == 669) {
            ASSERT_TRUE(p->key);
            // The nested shortcut is a framed record with its own version, so a mapping of version
            // 669 can hold a shortcut of version 670.
            expectShortcut(*p->key, 670);
        } else {
            // The shortcut is optional in a 670 mapping as well, and this fixture has none. The
            // device name checked below must still be found right after it.
            EXPECT_FALSE(p->key);
        }
        EXPECT_EQ(p->devicestr, version == 670 ? QStringLiteral("Out 1") : QString());
        expectSentinel(st);
    }
}

TEST(RecordFixtures, UnframedMidiProperties)
{
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom);
        const Ref<bmStream> st = fixture(custom ? "midi-unframed-custom.rec" : "midi-unframed.rec");
        const Ref<MidiProperty> p = writers::OLDReadMidiProperty(st);
        // Without a frame there is no end offset to jump to, so the position itself shows how much
        // was read. The custom form takes 548 - 32 = 516 bytes more than the other.
        EXPECT_EQ(st->Position(), custom ? 548 : 32);
        EXPECT_EQ(p->Message->ControlID, 144);
        EXPECT_EQ(p->Message->ControlID2, 60);
        EXPECT_EQ(p->Type, 1);
        EXPECT_EQ(p->CustomType, custom ? 6 : 0);
        EXPECT_EQ(p->CustomOutput[0], custom ? 127 : 0);
        // The unframed form gives the same values for missing fields as a framed record of version
        // 667: -1 for several, and no shortcut.
        EXPECT_EQ(p->several, -1);
        EXPECT_FALSE(p->key);
        expectSentinel(st);
    }
}

TEST(RecordFixtures, ColumnsTaskListsDictionariesDevicesPlacementsPictures)
{
    // One stream variable serves the whole test and gets a new fixture for each part. A failed
    // ASSERT ends the test, so the parts below it are then not run.
    Ref<bmStream> st = fixture("columns-667.rec");
    const Ref<ColumnStore> columns = writers::RColumnStore(st);
    ASSERT_TRUE(columns);
    ASSERT_EQ(columns->Count(), 3);
    // A column can hold several names, kept as numbers in their stored order, which is why the
    // lists are compared and not just their sizes.
    EXPECT_EQ(columns->Column[0]->names, (QList<int>{18, 16}));
    EXPECT_EQ(columns->Column[0]->Width, 200);
    EXPECT_EQ(columns->Column[1]->names, QList<int>{2});
    // An unknown name becomes 0 and the column keeps its place and its width, so the count stays
    // at three.
    EXPECT_EQ(columns->Column[2]->names, QList<int>{0}); // "Img WxH" is no column name
    EXPECT_EQ(columns->Column[2]->Width, 50);
    expectSentinel(st);

    const QByteArray tasks = fixtureBytes("tasklist-100.rec");
    auto plain = platform::New<platform::BinaryStream>(platform::New<platform::MemoryBlock>(tasks));
    // Task lists are read from a plain stream, whose byte order the caller has to set. It must be
    // set before the read, because the header is read in that order too.
    plain->SetLittleEndian(true);
    auto list = platform::New<taskListsc>();
    writers::rTaskList(plain, list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->listp[1]->na, QStringLiteral("second"));
    EXPECT_EQ(list->listp[1]->tex[0], QStringLiteral("second 0"));
    EXPECT_EQ(list->listp[1]->tex[9], QStringLiteral("second 9"));
    EXPECT_EQ(list->listp[0]->tex[5], QString());
    // No device record follows in this fixture, so the end of the bytes takes the place of the
    // sentinel.
    EXPECT_EQ(plain->Position(), tasks.size());

    st = fixture("dict-int-1.rec");
    Ref<platform::Dictionary> dict = writers::RDictInt(st, 1);
    // The second argument goes with the number in the fixture's name and with the kind of value: 1
    // for integers, 2 for reals, 3 for text. The records are read with the same number that they
    // were written for.
    ASSERT_TRUE(dict);
    // The second key is the largest signed 32-bit integer, which must come through without
    // changing sign.
    EXPECT_EQ(dict->Keys(), (QList<platform::Variant>{5, 2147483647}));
    EXPECT_EQ(dict->Value(5), platform::Variant(-7));
    expectSentinel(st);
    st = fixture("dict-text-2.rec");
    EXPECT_EQ(writers::RDictString(st, 2)->Value(QStringLiteral("A")).DoubleValue(), 0.25);
    expectSentinel(st);
    st = fixture("dict-text-3.rec");
    EXPECT_EQ(writers::RDictString(st, 3)->Value(QStringLiteral("k")).StringValue(), QString::fromUtf8("vé"));
    expectSentinel(st);
    st = fixture("dict-text-7.rec");
    dict = writers::RDictString(st, 7);
    // Under number 7 the values come out as 0, 1 and 2, the positions of their keys: the third
    // key, at position 2, is C.
    EXPECT_EQ(dict->Values(), (QList<platform::Variant>{0, 1, 2}));
    EXPECT_EQ(dict->Key(2).StringValue(), QStringLiteral("C"));
    expectSentinel(st);

    st = fixture("device-667.rec");
    const Ref<Device> device = writers::RDevice(st);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Name, QStringLiteral("Built-in Output"));
    EXPECT_EQ(device->Index, 1);
    // The hardware index and the channel count are 0 here; the name and the index are the values
    // that differ from zero.
    EXPECT_EQ(device->HardwareIndex, 0);
    EXPECT_EQ(device->channelcount, 0);
    expectSentinel(st);

    st = fixture("placements-100.rec");
    const auto sets = writers::rDevPlacementArr(st);
    // The answer is an optional, so this asks whether there is a list at all. Its size is a
    // separate question, asked on the next line.
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->size(), 1);
    const devPlacement& set = *sets->at(0);
    EXPECT_EQ(set.className, QStringLiteral("deckpanel"));
    ASSERT_EQ(set.item.size(), 3); // the version-103 item is left out
    struct Item {
        const char* sn;
        int l, vis;
        double scal;
        int group;
    };
    // The rows show how items grew. The first has what an item without the later fields gets:
    // visible, scale 1.0, group 0. The second adds its own visibility and scale, and the third a
    // group as well.
    const Item expected[] = {{"play", 1, 1, 1.0, 0}, {"cue", 2, 0, 1.5, 0}, {"sync", 3, 0, 1.5, 7}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(set.item[i]->sn, QString::fromLatin1(expected[i].sn));
        EXPECT_EQ(set.item[i]->l, expected[i].l);
        EXPECT_EQ(set.item[i]->t, 20);
        EXPECT_EQ(set.item[i]->w, 30);
        EXPECT_EQ(set.item[i]->h, 40);
        EXPECT_EQ(set.item[i]->vis, expected[i].vis);
        EXPECT_EQ(set.item[i]->scal, expected[i].scal);
        EXPECT_EQ(set.item[i]->group, expected[i].group);
    }
    expectSentinel(st);

    st = fixture("picture-667.rec");
    const Ref<Pocture> picture = writers::RPocture(st);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pv->image().size(), QSize(2, 1));
    // Red and blue sit at opposite ends of a pixel's channels, so swapped channels fail here, and
    // so do swapped pixels.
    EXPECT_EQ(picture->pv->image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture->pv->image().pixel(1, 0), qRgb(0, 0, 255));
    expectSentinel(st);

    st = fixture("folderref.rec");
    const Ref<platform::FolderItem> item = FoldersModule::ReadFolderitem(st);
    ASSERT_TRUE(item);
    // The path holds a space, which must come back as a space and not in an escaped form.
    EXPECT_EQ(item->NativePath(), QStringLiteral("/tmp/a b.mp3"));
    expectSentinel(st);
}

TEST(RecordFixtures, APreferenceFileOfAnOlderVersion)
{
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    // ReadPref gets a bare name and looks in the settings folder, so the fixture has to be there
    // before the read.
    writeFile(settings->Child(QStringLiteral("older prefs"))->NativePath(), fixtureBytes("ppreffs"));
    auto prefs = platform::New<pprefFile>();
    ASSERT_TRUE(prefs->ReadPref(QStringLiteral("older prefs")));
    // The thirteen items include "retired", whose type code is unknown. It counts as an item
    // although it has no value.
    EXPECT_EQ(prefs->ValueDict->Count(), 13);
    EXPECT_TRUE(prefs->GetBoolean(QStringLiteral("flag")));
    // The 5 passed along with the name differs from the stored numbers. A getter that missed the
    // item and answered with it would fail.
    EXPECT_EQ(prefs->gin(QStringLiteral("count"), 5), -42);
    EXPECT_EQ(prefs->GetDouble(QStringLiteral("ratio"), 5), 0.125);
    EXPECT_EQ(prefs->GetString(QStringLiteral("name")), QString::fromUtf8("Zoë"));
    // The fourth part of the colour is 0 because a stored colour has three parts.
    EXPECT_EQ(prefs->GetColor(QStringLiteral("tint")), (platform::Color{10, 20, 30, 0}));
    ASSERT_TRUE(prefs->GetFolderitem(QStringLiteral("folder")));
    EXPECT_EQ(prefs->GetFolderitem(QStringLiteral("folder"))->NativePath(), QStringLiteral("/tmp/a b"));
    EXPECT_EQ(prefs->GetDevice(QStringLiteral("output"))->Name, QStringLiteral("Built-in Output"));
    // The length is given because the data starts with a zero byte; taken as a C string it would
    // be empty.
    EXPECT_EQ(prefs->GetData(QStringLiteral("blob")), QByteArray("\x00\xff\x80", 3));
    // A code the reader does not know is skipped by its length and kept empty.
    EXPECT_TRUE(prefs->GetVariant(QStringLiteral("retired"), 3, 0).IsNull());
    expectShortcut(*prefs->GetKeyShortcutContainer(QStringLiteral("key")), 669);
    EXPECT_EQ(prefs->GetMidiProperty(QStringLiteral("mapping"))->CustomOutput[127], 254);
    // The preset item depends on a reader that is installed from outside the settings code. The
    // next test runs the same file without it.
    const Ref<effepres> preset = prefs->GetEffectPreset(QStringLiteral("preset"));
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->nname, QStringLiteral("Warm Room"));
    EXPECT_EQ(preset->ntype, 20);
    EXPECT_EQ(prefs->GetColumnStore(QStringLiteral("columns"))->Count(), 3);
}

// Until the model installs the reader of the older effect presets, a
// settings file passes such an item over by its length: the item stays
// empty and the items around it read as with the reader.
TEST(RecordFixtures, APreferenceFileOfAnOlderVersionWithoutThePresetReader)
{
    // The reader is a setting shared by the whole process. Putting it back in a destructor also
    // covers the early return of a failed ASSERT, so later tests still find it.
    struct Restore {
        prefvalue::EffectPresetReader reader;
        ~Restore() { prefvalue::setEffectPresetReader(reader); }
    } restore{prefvalue::effectPresetReader()};
    // Had no reader been installed in the first place, this test would differ in nothing from the
    // one before.
    ASSERT_TRUE(restore.reader);
    prefvalue::setEffectPresetReader({});

    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    writeFile(settings->Child(QStringLiteral("older prefs"))->NativePath(), fixtureBytes("ppreffs"));
    auto prefs = platform::New<pprefFile>();
    ASSERT_TRUE(prefs->ReadPref(QStringLiteral("older prefs")));
    // The count is the same as with the reader: the preset keeps its entry, and the entry is
    // empty.
    EXPECT_EQ(prefs->ValueDict->Count(), 13);
    EXPECT_TRUE(prefs->GetVariant(QStringLiteral("preset"), 3, 0).IsNull());
    // The typed getter also answers null for the empty item and does not make a default preset.
    EXPECT_FALSE(prefs->GetEffectPreset(QStringLiteral("preset")));
    expectShortcut(*prefs->GetKeyShortcutContainer(QStringLiteral("key")), 669);
    EXPECT_EQ(prefs->GetMidiProperty(QStringLiteral("mapping"))->CustomOutput[127], 254);
    EXPECT_EQ(prefs->GetColumnStore(QStringLiteral("columns"))->Count(), 3);
}

TEST(RecordFixtures, MidiSetUpFilesBeforeAndFromFormat740)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("setups"));
    const Ref<platform::FolderItem> older = folder->Child(QStringLiteral("older.zhc"));
    writeFile(older->NativePath(), fixtureBytes("setup-739.zhc"));
    pprefFile54 before;
    before.ReadPref(older);
    EXPECT_EQ(before.vers, 739);
    // Play and Cue have the values of the two unframed mapping fixtures, one custom and one not. A
    // file of format 739 thus covers both lengths of the unframed form, read one after the other.
    EXPECT_EQ(before.GetMidiProperty(QStringLiteral("Play"))->CustomType, 6);
    EXPECT_EQ(before.GetMidiProperty(QStringLiteral("Play"))->CustomOutput[0], 127);
    EXPECT_EQ(before.GetMidiProperty(QStringLiteral("Cue"))->Message->ControlID2, 60);
    EXPECT_EQ(before.gin(QStringLiteral("resumeaftersecs")), 1500);
    EXPECT_EQ(before.GetVariant(QStringLiteral("label")).StringValue(), QString::fromUtf8("Düo"));

    const Ref<platform::FolderItem> current = folder->Child(QStringLiteral("current.zhc"));
    writeFile(current->NativePath(), fixtureBytes("setup-740.zhc"));
    pprefFile54 now;
    now.ReadPref(current);
    EXPECT_EQ(now.vers, 740);
    // A device name is a field of mapping version 670, so format 740 is shown to hold framed
    // mappings.
    EXPECT_EQ(now.GetMidiProperty(QStringLiteral("Play"))->devicestr, QStringLiteral("Out 1"));
    // A record of a later version is skipped whole: a new default mapping.
    EXPECT_TRUE(now.GetVariant(QStringLiteral("Later")).IsNull());
    EXPECT_EQ(now.GetMidiProperty(QStringLiteral("Later"))->Type, -1);
    EXPECT_TRUE(now.GetVariant(QStringLiteral("Device")).IsNull());
    EXPECT_EQ(now.gin(QStringLiteral("midiledstatus")), -1);
}

TEST(RecordFixtures, TheFullScreenFrameFile)
{
    writeFile(prefmo::GetSettingsFolder(0)->Child(QStringLiteral("macfullscreen.pref"))->NativePath(),
              fixtureBytes("macfullscreen.pref"));
    // The flag is set to true first, so the false checked below can come only from the file.
    Globals::IsFullscreen = true;
    macfullscreenmodule::readfromdisk();
    EXPECT_FALSE(Globals::IsFullscreen);
    // The left edge is negative, which a window beyond the left side of the main screen can have,
    // so the number must be read as signed.
    EXPECT_EQ(macfullscreenmodule::mawleft, -8);
    EXPECT_EQ(macfullscreenmodule::mawtop, 12);
    EXPECT_EQ(macfullscreenmodule::mawwidth, 1440);
    EXPECT_EQ(macfullscreenmodule::mawheight, 900);
    EXPECT_TRUE(macfullscreenmodule::mawmaximized);
}
