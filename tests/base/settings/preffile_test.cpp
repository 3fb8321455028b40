// Typed preference files: the look-up rule, the putters, reading and
// writing whole files, and the built-in defaults.
#include "base/settings/preffile.h"

#include "base/records/records.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/system/device.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "tests/app/recordtest.h"
#include "ui/kit/windowmod.h"
#include "base/values/columnstore.h"
#include "model/effects/effepres.h"
#include "model/transitions/fadtem.h"

#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The hand-made files below are written through this path and then read by bare name, so ReadPref
// must look in the same settings folder.
QString settingsPath(const QString& name) { return prefmo::GetSettingsFolder(0)->Child(name)->NativePath(); }

// The screen the window defaults are worked out from, for one test.
class FixedScreen {
public:
    // Screen and available area share origin and width here; just the height differs, so a test
    // can tell which defaults depend on the available part.
    FixedScreen(int width, int height, int availableHeight)
    {
        // The sizes are captured by value because the stored function is called long after this
        // constructor has returned.
        windowmod::SetScreenSource([=] {
            return std::vector<windowmod::Screen>{{0, 0, width, height, 0, 0, width, availableHeight}};
        });
    }
    // The source is shared by the whole process. Clearing it in the destructor also covers a test
    // that leaves early, so no later test works with this screen.
    ~FixedScreen() { windowmod::SetScreenSource({}); }
};

} // namespace

// The order matters: the look-ups on the empty object come first, because once "waveheight" is
// stored neither default can be seen for it again.
TEST(PreferenceFile, StoredValuesCallerDefaultsAndBuiltInDefaults)
{
    pprefFile prefs;
    // Nothing stored: -1 asks for the built-in default, any other number is
    // the caller's own.
    EXPECT_EQ(prefs.gin(QStringLiteral("waveheight"), -1), 72);
    EXPECT_EQ(prefs.gin(QStringLiteral("waveheight"), 5), 5);
    EXPECT_EQ(prefs.GetDouble(QStringLiteral("loopcrossfade"), -1), 0.05);
    EXPECT_EQ(prefs.GetDouble(QStringLiteral("loopcrossfade"), 2.5), 2.5);
    EXPECT_TRUE(prefs.GetBoolean(QStringLiteral("showmixer")));
    // A key without a built-in default converts the empty value.
    const QString unknown = QStringLiteral("no such key");
    EXPECT_EQ(prefs.gin(unknown, -1), 0);
    EXPECT_EQ(prefs.GetString(unknown), QString());
    EXPECT_EQ(prefs.GetColor(unknown), platform::Color{});
    EXPECT_FALSE(prefs.GetFolderitem(unknown));
    EXPECT_FALSE(prefs.GetDevice(unknown));
    // This getter hands out a shortcut with key code -1 where the device and folder getters give
    // null, so its result can be used without a null check.
    EXPECT_EQ(prefs.GetKeyShortcutContainer(unknown)->KeyCode, -1);
    const Ref<MidiProperty> midi = prefs.GetMidiProperty(unknown);
    EXPECT_FALSE(midi->Message);
    EXPECT_EQ(midi->Type, 0);
    EXPECT_FALSE(prefs.GetTab662(unknown) || prefs.Getfadtem(unknown) || prefs.GetEffectPreset(unknown));

    // A stored value wins over both defaults, even 0.
    prefs.pin(0, QStringLiteral("waveheight"));
    EXPECT_EQ(prefs.gin(QStringLiteral("waveheight"), 5), 0);
    // Keys are matched without regard to case, so this finds the 0 stored under the lower-case
    // name and not the built-in 72.
    EXPECT_EQ(prefs.gin(QStringLiteral("WAVEHEIGHT"), -1), 0);
    // The last put wins, whatever its code.
    prefs.PutString(QStringLiteral("12"), QStringLiteral("waveheight"));
    // One item means that the text replaced the number under the same key, and that none of the
    // look-ups above stored the default it returned.
    EXPECT_EQ(prefs.ValueDict->Count(), 1);
    EXPECT_EQ(prefs.ValueDict->Value(QStringLiteral("waveheight")).ObjectValue<pprefItem>()->Type, prefcode::Text);
    // The getter converts by what it is asked for, not by the stored code: the text "12" comes
    // back as the number 12.
    EXPECT_EQ(prefs.gin(QStringLiteral("waveheight"), -1), 12);
    // An object of another class is no object of the asked one.
    prefs.PutDevice(New<Device>(QStringLiteral("Out"), 0, 0, 0), QStringLiteral("dev"));
    EXPECT_FALSE(prefs.GetColumnStore(QStringLiteral("dev")));
    // A wrong class gives null here, while an unknown key gave an empty mapping above. A caller
    // that may meet either case has to check for null.
    EXPECT_FALSE(prefs.GetMidiProperty(QStringLiteral("dev")));
    EXPECT_EQ(prefs.GetKeyShortcutContainer(QStringLiteral("dev"))->KeyCode, -1);
}

TEST(PreferenceFile, WholeFiles)
{
    auto prefs = New<pprefFile>();
    auto columns = New<ColumnStore>();
    prefs->PutColumnStore(columns, QStringLiteral("tlistcolumns"));
    prefs->PutBoolean(true, QStringLiteral("first"));
    prefs->PutBoolean(false, QStringLiteral("first")); // one item per key, the last one
    // The length is passed because the data begins with a zero byte; without it the array would
    // end there and be empty.
    prefs->PutData(QByteArray("\x00\x01\xFE", 3), QStringLiteral("raw"));
    prefs->PutString(QString::fromUtf8("é"), QStringLiteral("text"));
    // Objects are stored by reference: a change before the write is written.
    columns->Add(New<ColumnStoreItem>(QStringLiteral("BPM"), 42));
    ASSERT_TRUE(prefs->WritePref(QStringLiteral("whole")));

    auto read = New<pprefFile>();
    read->pin(9, QStringLiteral("kept"));
    ASSERT_TRUE(read->ReadPref(QStringLiteral("whole")));
    // Reading merges into what is there: "kept" plus the four keys written, "first" counting once.
    EXPECT_EQ(read->ValueDict->Count(), 5);
    EXPECT_EQ(read->gin(QStringLiteral("kept"), 0), 9);
    EXPECT_FALSE(read->GetBoolean(QStringLiteral("first")));
    EXPECT_EQ(read->GetColumnStore(QStringLiteral("tlistcolumns"))->Column[0]->Width, 42);
    EXPECT_EQ(read->GetData(QStringLiteral("raw")), QByteArray("\x00\x01\xFE", 3));
    // Text can be fetched as raw data and then comes as its UTF-8 bytes, two for this one letter.
    EXPECT_EQ(read->GetData(QStringLiteral("text")), QByteArray("\xC3\xA9"));
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QString());

    // Missing, and written by a newer application: false, nothing read.
    EXPECT_FALSE(read->ReadPref(QStringLiteral("never written")));
    // After the int16 prefix come the application version and the index of the last item. Index 0
    // announces one item, so the empty dictionary checked below comes from the refused version and
    // not from an empty file.
    writeFile(settingsPath(QStringLiteral("newer")),
              RecordBytes().i16(1).i32(pprefFile::ApplicationVersion() + 1).i32(0).text("x").i16(0).i32(1).i8(1).bytes);
    auto newer = New<pprefFile>();
    EXPECT_FALSE(newer->ReadPref(QStringLiteral("newer")));
    EXPECT_EQ(newer->ValueDict->Count(), 0);
    // A negative count reads nothing and succeeds; two items of one key keep
    // the later one; an unknown code is skipped by its length.
    writeFile(settingsPath(QStringLiteral("negative")), RecordBytes().i16(1).i32(0).i32(-7).bytes);
    EXPECT_TRUE(New<pprefFile>()->ReadPref(QStringLiteral("negative")));
    // The number before the items is the index of the last one, so 2 stands for three items. Each
    // item is key, int16 code, int32 length and value. The five bytes of "old" must be passed over
    // exactly, or the third item would be read from the wrong place.
    writeFile(settingsPath(QStringLiteral("twice")), RecordBytes()
                                                         .i16(1).i32(0).i32(2)
                                                         .text("k").i16(1).i32(4).i32(1)
                                                         .text("old").i16(8).i32(5).raw("12345")
                                                         .text("K").i16(1).i32(4).i32(2)
                                                         .bytes);
    auto twice = New<pprefFile>();
    EXPECT_TRUE(twice->ReadPref(QStringLiteral("twice")));
    // "K" and "k" are one key, so the third item replaces the first and 2 is left.
    EXPECT_EQ(twice->gin(QStringLiteral("k"), 0), 2);
    // The skipped item still counts as stored, so the caller's 5 is not used and the empty value
    // converts to 0.
    EXPECT_EQ(twice->gin(QStringLiteral("old"), 5), 0); // empty, not the default
    EXPECT_EQ(twice->ValueDict->Value(QStringLiteral("old")).ObjectValue<pprefItem>()->Type, 8);
}

TEST(PreferenceDefaults, ConstantsFamiliesAndTheirKinds)
{
    pprefFile prefs;
    struct Case {
        const char* key;
        Variant value;
    };
    // The numbered families end at fixed bounds: "midiinputkeycode85" has a default and 86 has
    // none. A number with a leading zero, as in "07", is not accepted. Kinds can differ inside a
    // family: "seq_qf3_0" is a real number, "seq_qf3_1" an integer.
    const Case cases[] = {
        {"IsNormalize", true}, {"isnormalize", true}, {"ISNORMALIZE", true}, {"microseconds", std::int64_t(0)},
        {"seq_mixf0_1", std::int64_t(52)}, {"seq_mixf1_1", std::int64_t(100)}, {"seq_mixf4_0", Variant()},
        {"seq_mixf0_0", std::int64_t(100)}, {"midiinputkeycode85", std::int64_t(-1)}, {"midiinputkeycode86", Variant()},
        {"midiinputkeycode07", Variant()}, {"midiinputkeytoggle0", false}, {"eqslidergain2_18", 0.5},
        {"eqslidergain0_19", Variant()}, {"eqslidergain3_0", Variant()}, {"apraterange2", std::int64_t(20)},
        {"showalbumart", std::int64_t(1)}, {"seq_qf3_0", 4.0}, {"seq_qf3_1", std::int64_t(34)},
        {"skindata", Variant()}, {"lastrecdonegenre", QString()}, {"listtextfont", QStringLiteral("Lucida Grande")},
        {"playbackOptions3", 0.032520325203252}, {"uboundlastcolors", std::int64_t(-1)}, {"", Variant()},
        {"columnsortkey0_1", std::int64_t(3)}, {"columnsortkeyvalue1_2", std::int64_t(19)},
        {"mawtlistgetcolumnnames", QStringLiteral("default")}, {"timestretching", true},
        {"lastrecdoneartist", QStringLiteral("user")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Variant value = prefs.GetDefault(QString::fromLatin1(c.key));
        // The kind is checked on its own, so an integer default turned into a real one fails here
        // whatever the comparison of values says.
        EXPECT_EQ(value.type(), c.value.type());
        EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(prefs.GetDefault(QStringLiteral("loggingfolder")).ObjectValue<platform::FolderItem>()->NativePath(),
              platform::SpecialFolder::Documents()->NativePath());
    EXPECT_EQ(prefs.GetDefault(QStringLiteral("movetonextsong")).ObjectValue<KeyShortcutContainer>()->KeyCode, -1);

    // Each call builds a new column set.
    const Ref<ColumnStore> first = prefs.GetColumnStore(QStringLiteral("tlistcolumns"));
    // Emptying the first set would empty the second too if both were one shared object. It also
    // shows that changes to a default set are lost unless the set is put back.
    first->Column.clear();
    const Ref<ColumnStore> second = prefs.GetColumnStore(QStringLiteral("tlistcolumns"));
    // This has to stop the test on failure, since the lines below index up to column 4.
    ASSERT_EQ(second->Count(), 5);
    EXPECT_EQ(second->Column[0]->names, QList<int>{18});
    EXPECT_EQ(second->Column[4]->Width, 80);
    const Ref<ColumnStore> sub = prefs.GetColumnStore(QStringLiteral("sublistcolumns"));
    ASSERT_EQ(sub->Count(), 2);
    // The parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(sub->Column[1]->names, (QList<int>{1, 15, 8}));
    EXPECT_EQ(sub->Column[1]->Width, 90);
}

TEST(PreferenceDefaults, WindowAndPaneSizesFollowTheScreen)
{
    struct Case {
        int width, height, available;
        double mawwidth, mawleft, mawheight, mawtop, sourcelistwidth, sublistwidth;
        int columns;
        bool atTop, transition, editor;
    };
    // In the second row the left edge is half of the free width, (1920 - 1740.8) / 2 = 89.6, and
    // the top a third of the free height, (1055 - 972.6) / 3. In the first row the window fills
    // the width, and its height of 768 exceeds the 746 available.
    const Case cases[] = {
        {1024, 768, 746, 1024, 0, 768, 17.6 / 3, 185, 375, 3, false, false, false},
        {1920, 1080, 1055, 1740.8, 89.6, 972.6, 82.4 / 3, 292.91666666666663, 593.75, 5, true, true, true},
        {1280, 900, 875, 1228.8, 25.6, 828.6, 0, 0, 0, 5, false, true, false},
    };
    // One object serves all the screens, so a computed default has to be worked out anew at each
    // call; a remembered value would fail in the second round.
    pprefFile prefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        FixedScreen screen(c.width, c.height, c.available);
        const auto real = [&](const char* key) { return prefs.GetDefault(QString::fromLatin1(key)).DoubleValue(); };
        EXPECT_NEAR(real("mawwidth"), c.mawwidth, 1e-9);
        EXPECT_NEAR(real("mawleft"), c.mawleft, 1e-9);
        EXPECT_NEAR(real("mawheight"), c.mawheight, 1e-9);
        // A zero in this column or in the source list column means that the row does not check it.
        // A zero left edge is a real expectation.
        if (c.mawtop != 0)
            EXPECT_NEAR(real("mawtop"), c.mawtop, 1e-9);
        if (c.sourcelistwidth != 0) {
            EXPECT_NEAR(real("sourcelistwidth"), c.sourcelistwidth, 1e-9);
            EXPECT_NEAR(real("sublistwidth"), c.sublistwidth, 1e-9);
        }
        EXPECT_EQ(prefs.GetDefault(QStringLiteral("musiclistnumofcolumns")), Variant(c.columns));
        EXPECT_EQ(prefs.GetDefault(QStringLiteral("playlistattop")), Variant(c.atTop));
        EXPECT_EQ(prefs.GetDefault(QStringLiteral("showtransitiondevice")), Variant(c.transition));
        EXPECT_EQ(prefs.GetDefault(QStringLiteral("showplaylisteditor")), Variant(c.editor));
        // Read as an integer by its owner, the default keeps its whole part.
        EXPECT_EQ(prefs.gin(QStringLiteral("mawwidth"), -1), std::int64_t(c.mawwidth));
    }
    // Without a screen the computed defaults fail as a missing object.
    windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{}; });
    EXPECT_THROW(prefs.GetDefault(QStringLiteral("mawwidth")), platform::MissingObjectException);
    // Without this, later tests in the same process would find no screen.
    windowmod::SetScreenSource({});
}
