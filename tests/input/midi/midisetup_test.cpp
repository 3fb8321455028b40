// Controller set-ups: the names of mappings, the six options, writing and
// reading back, the built-in folder before the user's, the vocabulary the
// reading builds, and the start-up's reading of a damaged set-up.
#include "app/appobject.h"
#include "base/files/folders.h"
#include "base/globals/globalsettings.h"
#include "base/settings/preffile54.h"
#include "base/settings/prefmo.h"
#include "input/midi/midimod.h"
#include "input/shortcuts/shortcutgroups.h"
#include "input/midi/midisetupwriter.h"
#include "miditest.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "tests/app/apptest.h"

#include <QDir>
#include <QFile>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Checks how controller set-ups are named, written to files and read back into the MIDI dictionary
// and the global options. Most tests write a container file into an empty folder, let
// MidiSetupWriter read it, and compare the dictionary entries and options that result. Reading
// also builds the vocabulary of actions, which is why the dictionary and the effect definitions
// are replaced before each of those tests. The last test goes through the application's own
// start-up call with files cut at many lengths.
TEST(MidiNames, ControlIndexSlotLabelsAndTypeNames)
{
    // The value takes no part in the index, so all positions of a knob lead to the same mapping.
    for (const std::int64_t v : {0, 64, 127})
        EXPECT_EQ(MidiMessage(1, 176, 0, v).ControlIndex(), 22705);
    // Each unit of the third argument adds 16514, so 5000 gives 22705 + 82570000 = 82592705, well
    // apart from the index at 0.
    EXPECT_EQ(MidiMessage(1, 176, 5000, 0).ControlIndex(), 22705 + 5000 * 16514);

    // Without a message there is no control, and the index reads as 0.
    MidiProperty p(nullptr, 0);
    EXPECT_EQ(p.Controlindexstr(), QStringLiteral("0"));
    const struct {
        std::int64_t several;
        const char* label;
    } labels[] = {{-1, "__"}, {0, "A1"}, {7, "A8"}, {8, "B1"}, {9, "B2"}, {23, "C8"}, {24, "D1"}, {39, "D16"}};
    // Banks A to C hold eight slots each: 9 is 8 + 1, so B2, and 23 is 2 * 8 + 7, so C8. Bank D
    // starts at 24 and runs on to sixteen, so 39 is D16. A slot of -1 shows as two underscores.
    for (const auto& s : labels) {
        p.several = s.several;
        EXPECT_EQ(p.severalstring(), QLatin1String(s.label)) << s.several;
    }
    const struct {
        std::int64_t type;
        const char* name;
    } types[] = {{0, "Control"}, {5, "Toggle Button"}, {9, "Total Control Track Scroll"}, {10, "Led"},
                 {11, "11"},     {14, "14"},           {19, "Custom"},                     {-1, "-1"}};
    // Types without a name, such as 11, 14 and -1, show their number.
    for (const auto& t : types) {
        p.Type = t.type;
        EXPECT_EQ(p.TypeString(), QLatin1String(t.name)) << t.type;
    }
}

// Extends the shared MIDI fixture with a fixed number of samplers, fresh effect definitions, no
// shortcut groups and an empty folder for the files. The counts in the vocabulary tests depend on
// the first two.
class Setup : public miditest::Fixture {
protected:
    void SetUp() override
    {
        // The base goes first, as it puts in the empty dictionary that the readings fill; TearDown
        // runs the other way round and calls the base last.
        miditest::Fixture::SetUp();
        savedSamplers = prefmo::numSamplers;
        // The fixed count of 917 entries and the absence of "Sampler 4" both rest on this number.
        prefmo::numSamplers = 3;
        savedDefinitions = effm::effparamdefinep;
        effm::effparamdefinep = New<effParamDefine>();
        savedGroups = keybmod::ksdi;
        keybmod::ksdi.clear();
        savedName = Globals::SelectedControllerName;
        folder = emptyFolder(QStringLiteral("midi-setups"));
    }
    void TearDown() override
    {
        keybmod::ksdi = savedGroups;
        effm::effparamdefinep = savedDefinitions;
        prefmo::numSamplers = savedSamplers;
        Globals::SelectedControllerName = savedName;
        miditest::Fixture::TearDown();
    }
    Ref<platform::FolderItem> file(const QString& name) { return folder->Child(name); }
    // A container file of integer options and mappings, as another program
    // run wrote it.
    Ref<platform::FolderItem> container(const QString& name, const QList<QPair<QString, std::int64_t>>& options,
                                        const QList<QPair<QString, Ref<MidiProperty>>>& mappings = {})
    {
        auto stream = New<pprefFile54>();
        for (const auto& m : mappings)
            stream->PutMidiProperty(m.second, m.first);
        for (const auto& o : options)
            stream->pin(o.second, o.first);
        const Ref<platform::FolderItem> f = file(name);
        // An ASSERT needs a function that returns void, so this helper can only record the failure
        // and go on.
        EXPECT_TRUE(stream->WritePref(QString(), f));
        return f;
    }
    // Uses status 176 and the test pad's name, so mappings differ by their control number and type
    // alone.
    static Ref<MidiProperty> learned(std::int64_t control, std::int64_t type)
    {
        auto p = New<MidiProperty>(New<MidiMessage>(control, 176, 0, 0), type);
        p->devicestr = miditest::pad;
        return p;
    }
    // Looks in the global dictionary at the time of the call, so after a test swaps the dictionary
    // it finds the new entries.
    Ref<MidiProperty> entry(const char* name) const
    {
        return Globals::MIDIDict->Value(Variant(QString::fromLatin1(name))).ObjectValue<MidiProperty>();
    }
    Ref<platform::FolderItem> folder;

private:
    std::int64_t savedSamplers = 0;
    Ref<effParamDefine> savedDefinitions;
    QList<Ref<ksdict>> savedGroups;
    QString savedName;
};

TEST_F(Setup, TheOptionsTakeTheirDefaultsWhereTheFileHasNone)
{
    // A stored LED value of 0 is kept as 0, while the four options the file lacks get their
    // defaults.
    New<MidiSetupWriter>()->Read(container(QStringLiteral("Leds.zhc"), {{"midiledstatus", 144}, {"midiledvalue", 0}}));
    EXPECT_EQ(midiMod::ledstatus, 144);
    EXPECT_EQ(midiMod::ledvalue, 0);
    EXPECT_DOUBLE_EQ(midiMod::resumeaftersecs, 0.3);
    EXPECT_DOUBLE_EQ(midiMod::resumeaftersecspaused, 0.3);
    EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPlaying, 400);
    EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPaused, 25);
    // The controller name is the file's name without its extension.
    EXPECT_EQ(Globals::SelectedControllerName, QStringLiteral("Leds"));

    // Times are stored in milliseconds, so 500 reads as 0.5 seconds, and a stored 0 stays 0
    // instead of becoming the default 0.3. The LED options are stricter: status 0 gives 176, and
    // value 64 gives 127.
    New<MidiSetupWriter>()->Read(
        container(QStringLiteral("Resume.zhc"), {{"resumeaftersecs", 500}, {"resumeaftersecs paused", 0},
                                                 {"midiledstatus", 0}, {"midiledvalue", 64}}));
    EXPECT_DOUBLE_EQ(midiMod::resumeaftersecs, 0.5);
    EXPECT_DOUBLE_EQ(midiMod::resumeaftersecspaused, 0.0);
    EXPECT_EQ(midiMod::ledstatus, 176);
    EXPECT_EQ(midiMod::ledvalue, 127);
}

TEST_F(Setup, WritingThenReadingKeepsTheMappedVocabularyAndTheOptions)
{
    const Ref<MidiProperty> volume = learned(8, 1); // a type the user chose
    volume->several = 9;
    volume->field1 = QStringLiteral("note");
    // The name says LED but the type is 4; reading must correct it to 10, in contrast to the type
    // 1 of the volume mapping, which stays.
    const Ref<MidiProperty> wrongLed = learned(9, 4);
    New<MidiSetupWriter>()->Read(container(
        QStringLiteral("Pad.zhc"), {{"resumeaftersecs", 250}, {"resumeaftersecs paused", 800}},
        {{QStringLiteral("Deck Left: volume"), volume},
         {QStringLiteral("Led: Deck Right: Loop In Set"), wrongLed},
         {QStringLiteral("not an action"), learned(10, 0)},
         {QStringLiteral("Deck Left: rate"), New<MidiProperty>(nullptr, 0)}}));
    EXPECT_EQ(entry("Deck Left: volume")->Type, 1) << "a stored type survives";
    EXPECT_EQ(entry("Led: Deck Right: Loop In Set")->Type, 10) << "an LED comes back as one";
    EXPECT_FALSE(Globals::MIDIDict->HasKey(Variant(QStringLiteral("not an action"))));

    const Ref<platform::FolderItem> out = file(QStringLiteral("Out.zhc"));
    New<MidiSetupWriter>()->Write(out);
    auto stored = New<pprefFile54>();
    stored->ReadPref(out);
    // Volume and the LED are written. "Deck Left: rate" has no control and is left out, and the
    // unknown action was already dropped on reading. All six options are written, though the
    // source file had two.
    EXPECT_EQ(stored->ValueDict->Count(), 2 + 6) << "the two mapped entries and the six options";
    // Shows that the way from milliseconds to seconds and back loses nothing: 250 becomes 0.25 and
    // is stored as 250 again.
    EXPECT_EQ(stored->gin(QStringLiteral("resumeaftersecs")), 250);
    EXPECT_EQ(stored->gin(QStringLiteral("resumeaftersecs paused")), 800);
    EXPECT_EQ(stored->gin(QStringLiteral("midiledstatus")), 176);
    EXPECT_EQ(stored->gin(QStringLiteral("midijogwheeladjustmentplaying")), 400);

    // With an empty dictionary, whatever is found below must come from the second reading and not
    // from the first.
    Globals::MIDIDict = New<platform::Dictionary>();
    New<MidiSetupWriter>()->Read(out);
    const Ref<MidiProperty> back = entry("Deck Left: volume");
    EXPECT_EQ(back->ControlIndex(), volume->ControlIndex());
    EXPECT_EQ(back->Type, 1);
    EXPECT_EQ(back->several, 9);
    EXPECT_EQ(back->field1, QStringLiteral("note"));
    EXPECT_EQ(back->devicestr, miditest::pad);
    EXPECT_EQ(back->maingroup, 1) << "the build marks it common again";
    // An action that was not stored is still in the vocabulary, just with no control.
    EXPECT_EQ(entry("Deck Left: rate")->ControlIndex(), 0);
    // Rebuilds the lookup tables from the dictionary. The user table then has volume and the LED,
    // the LED table just the latter, and slot 9, shown as B2, carries the volume action's name.
    midiMod::removeunsetuser();
    EXPECT_EQ(midiMod::mididict_user->Count(), 2);
    EXPECT_EQ(midiMod::midiDict_Leds->Count(), 1);
    EXPECT_EQ(midiMod::severaldisplist[9], QStringLiteral("Deck Left: volume"));
}

TEST_F(Setup, ABuiltInSetupHidesTheUsersOfTheSameName)
{
    TestBundle bundle;
    QDir().mkpath(bundle.root() + QStringLiteral("/Controllers"));
    // A different status in each file tells which one was read. The ASSERT inside leaves the
    // lambda only, not the test.
    const auto write = [this](const Ref<platform::FolderItem>& target, std::int64_t status) {
        auto stream = New<pprefFile54>();
        stream->pin(status, QStringLiteral("midiledstatus"));
        ASSERT_TRUE(stream->WritePref(QString(), target));
    };
    write(Globals::GetControllerFolderItem(QStringLiteral("Both")), 150);
    write(Globals::GetControllerFolderItemUser(QStringLiteral("Both")), 160);
    write(Globals::GetControllerFolderItemUser(QStringLiteral("Mine")), 170);
    const struct {
        const char* name;
        std::int64_t status;
    } cases[] = {{"Both", 150}, {"Mine", 170}, {"Nowhere", 176}};
    // "Both" must give 150, not the user's 160. "Nowhere" comes last, after 170 was set, so 176
    // proves that a missing file brings the default back and does not keep the former value. Its
    // name is selected all the same.
    for (const auto& c : cases) {
        New<MidiSetupWriter>()->Read(QString::fromLatin1(c.name));
        EXPECT_EQ(midiMod::ledstatus, c.status) << c.name;
        EXPECT_EQ(Globals::SelectedControllerName, QLatin1String(c.name));
    }
}

TEST_F(Setup, TheVocabularyHasEveryDrivableFunction)
{
    // One effect type with two parameters; the types without any have no
    // by-type entries.
    auto delay = New<effParamDefineItem>();
    delay->names.append(QStringLiteral("Delay"));
    for (const char* param : {"Time", "Feedback"}) {
        auto p = New<effparamDefineitemparam>();
        p->name = QString::fromLatin1(param);
        delay->params.push_back(p);
    }
    effm::effparamdefinep->item.push_back(delay);
    // The definitions must be complete before this call, as the reading makes the by-type entries
    // from them.
    New<MidiSetupWriter>()->Read(QString());
    effm::efNamesSet();
    const std::int64_t delayType = effm::AvailableNameIndex(QStringLiteral("Delay"));
    ASSERT_GE(delayType, 0);
    ASSERT_EQ(effm::efParamCount(delayType), 2);
    // Counts the by-type entries of one chain. Each type has entries for two effects, and each
    // effect has one per parameter plus one LED: Delay with two parameters adds 2 * (2 + 1) = 6.
    // The 13 chains each have 40 further entries.
    std::int64_t effects = 0;
    for (std::int64_t t = 0; t < effm::count; ++t) {
        const std::int64_t params = effm::efParamCount(t);
        effects += params > 0 ? 2 * (params + 1) : 0;
    }
    EXPECT_EQ(Globals::MIDIDict->Count() - 13 * (40 + effects), 917) << "the fixed part with three samplers";

    // Numbers in the names count from 1 while the stored indexes count from 0, so "Delay 2" has 1
    // in the third place. Parameters are the exception: p8 is stored as 8.
    const struct {
        const char* name;
        std::int64_t grouping, type, i0, i1, i2, i3;
    } cases[] = {
        {"Led: Deck Right: Loop In Set", 3, 10, 1, 4, 0, 0},
        {"Effects: Main: Current A", 1, 0, 2, 700, 0, 0},
        {"Effects: Deck Left: Last p8", 1, 0, 0, 702, 0, 8},
        {"Led: Effects: Microphone: Current B", 5, 10, 3, 700, 1, 0},
        {"Deck C: Tempo Modifier 11", 8, 0, 0, 0, 0, 0},
        {"Deck Left: scroll position cue +/- 5 sec", 4, 0, 5, 0, 0, 0},
        {"Led: Editor B Cued", 5, 10, 1, 0, 0, 0},
        {"Led: Sampler 3 Playing C", 6, 10, 2, 2, 2, 0},
        {"temp knob/slider (shift-click) 20", 2, 0, 19, 0, 0, 0},
        {"custompreset2", 0, -1, 0, 0, 0, 0},
        {"Effects: Main: Delay 1 p0", 1, 0, 2, delayType, 0, 0},
        {"Effects: Deck Right: Delay 2 p1", 1, 0, 1, delayType, 1, 1},
        {"Led: Effects: Main: Delay 2 p0", 5, 10, 2, delayType, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<MidiProperty> p = entry(c.name);
        // Stops at a missing entry, since the lines below use the pointer.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->grouping, c.grouping);
        EXPECT_EQ(p->Type, c.type);
        EXPECT_EQ((std::array<std::int64_t, 4>{p->ind[0], p->ind[1], p->ind[2], p->ind[3]}),
                  (std::array<std::int64_t, 4>{c.i0, c.i1, c.i2, c.i3}));
    }
    EXPECT_EQ(entry("custompreset2")->group, -100);
    // These names lie just past the edges: a fourth sampler, a third parameter of Delay, an LED
    // for a parameter other than p0. Parameter 0 of Current A goes by the name without a p.
    for (const char* absent : {"Prelisten: tempo", "Deck Left: crossfader", "Led: Sampler 4 Playing Any",
                               "Effects: Main: Current A p0", "Effects: Main: Delay 1 p2",
                               "Led: Effects: Main: Delay 1 p1"})
        EXPECT_FALSE(Globals::MIDIDict->HasKey(Variant(QString::fromLatin1(absent)))) << absent;
}

// A set-up cut short must not stop the start: the program starts with every
// action unmapped and the default options, and the file stays as it was.
TEST_F(Setup, ADamagedSetupAtStartUpLeavesEveryActionUnmapped)
{
    std::array<Ref<MidiProperty>, 3> mappings{learned(8, 0), learned(9, 0), learned(10, 0)};
    container(QStringLiteral("Whole.zhc"), {{"midiledstatus", 150}, {"resumeaftersecs", 700}},
              {{QStringLiteral("Deck Left: volume"), mappings[0]},
               {QStringLiteral("Deck Right: volume"), mappings[1]},
               {QStringLiteral("master volume"), mappings[2]}});
    QFile whole(file(QStringLiteral("Whole.zhc"))->NativePath());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const Ref<platform::FolderItem> user = Globals::GetControllerFolderItemUser(QStringLiteral("Cut"));
    int cuts = 0;
    // Tries the first 50, 100, 150 bytes and so on. The bound keeps at least five bytes missing,
    // so the complete file is never among the cuts.
    for (qsizetype length = 50; length < bytes.size() - 4; length += 50, ++cuts) {
        SCOPED_TRACE(length);
        {
            // The inner block closes the file, which flushes its bytes to disk before the start-up
            // reads them.
            QFile cut(user->NativePath());
            ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
            cut.write(bytes.left(length));
        }
        // Each turn begins with a new dictionary and a status that is neither the stored 150 nor
        // the default 176, so a result from the turn before cannot pass for this one.
        Globals::MIDIDict = New<platform::Dictionary>();
        Globals::SelectedControllerName = QStringLiteral("Cut");
        midiMod::ledstatus = 1;
        EXPECT_NO_THROW(app().readControllerSetup());
        ASSERT_TRUE(midiMod::mididict_user);
        EXPECT_EQ(midiMod::mididict_user->Count(), 0) << "every action unmapped";
        EXPECT_GT(Globals::MIDIDict->Count(), 917) << "the vocabulary is there";
        // The whole file says 150 and 700 milliseconds. The defaults are expected at each length,
        // so no option read before the break may remain.
        EXPECT_EQ(midiMod::ledstatus, 176);
        EXPECT_DOUBLE_EQ(midiMod::resumeaftersecs, 0.3);
        EXPECT_EQ(Globals::SelectedControllerName, QStringLiteral("Cut"));
        QFile after(user->NativePath());
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes.left(length)) << "the file is left as it was";
    }
    // Guards against a loop that hardly runs: five turns need a whole file of at least 255 bytes.
    EXPECT_GE(cuts, 5);
}

} // namespace
