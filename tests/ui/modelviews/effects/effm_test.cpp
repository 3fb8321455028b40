// The effects module: the type catalogue and its menu positions, the chain
// grid and its binding to the engine's sound systems (against the recording
// stand-in engine), the global effect switches, and the application's preset
// list.

#include "model/effects/effengine.h"

#include "app/appobject.h"
#include "ui/composition/view/complayerview.h"
#include "tests/model/effectstest.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "model/lists/plitli.h"
#include "model/transitions/playbackoptions.h"
#include "tests/support/vorta_standin.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/effects/efftypesmenu.h"
#include "model/effects/effpresetin.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <set>
#include <string>
#include <vector>

namespace {

// The effects module keeps its chains, names and presets in static members, so a test would
// otherwise see what the one before it left. SetUp() renews the model and the preset tables, and
// TearDown() undoes the globals that the tests here set for views, the main list and the start-up
// flag.
class EffectsModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshEffectsModel();
        effm::Presets.clear();
        effm::PrefPreset = {};
    }
    void TearDown() override
    {
        playbackOptions::complview = {};
        mawra::sublist = nullptr;
        app().LaunchFinished = false;
    }

    // Two fake sound systems: handles the stand-in made, never dereferenced.
    static void runningSystems(bool cue)
    {
        amo::syshap[0] = static_cast<SC*>(VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 0, 0, 1, false, nullptr));
        // The second system is created with the first one's handle as its last argument, so slot 0
        // has to be filled first. Without a cue system slot 1 is set to null, which also drops a
        // handle from an earlier call.
        amo::syshap[1] = cue ? static_cast<SC*>(VORTA(SoundSystem_Create)(1, -1, 2, 0, -1, false, false, 0, 0, 1, false,
                                                                         amo::syshap[0]))
                             : nullptr;
        // The flag is kept in step with slot 1, because the module is told of the cue system
        // through both.
        amo::CueSystemAvailable = cue;
    }

    VortaStandin engine;
};

// A single-effect preset of the type whose effect has the name.
Ref<effepres> effectPreset(std::int64_t type, const char* name)
{
    auto entry = New<effpresetin>();
    entry->type = type;
    entry->name = QString::fromUtf8(name);
    // The constructor's argument sets the kind: 0 makes a preset of one effect, which is listed
    // under that effect's type and name, while the 20 used in chainPreset() makes an effect chain
    // with a name of its own.
    auto preset = New<effepres>(0);
    preset->AddPreset(entry);
    return preset;
}

Ref<effepres> chainPreset(const char* name, std::int64_t firstType = -1, const char* firstName = "")
{
    auto preset = New<effepres>(20);
    preset->nname = QString::fromUtf8(name);
    // The default of -1 leaves the chain without effects. Otherwise the entry is taken from a
    // throwaway single-effect preset, so both helpers build entries in the same way.
    if (firstType >= 0)
        preset->AddPreset(effectPreset(firstType, firstName)->GetPreset(0));
    return preset;
}

// Joins type and name, as in "Delay_Club", so one comparison checks both which presets are left
// and their order.
std::vector<QString> keysOf(const std::vector<Ref<effepres>>& presets)
{
    std::vector<QString> keys;
    for (const Ref<effepres>& p : presets)
        keys.push_back(p->TypeString() + QStringLiteral("_") + p->name());
    return keys;
}

} // namespace

TEST_F(EffectsModule, TheMenuListAndTheTypeConversions)
{
    // The list is emptied so that the lookup below meets the unbuilt state and yields -1.
    // AvailableName() then builds the list on demand, whereas typetonameindex() does not.
    effm::efnames.clear();
    EXPECT_EQ(effm::typetonameindex(0), -1) << "before the list is built";
    // A name's place in this list is its menu position, which is not its type number:
    // Chorus/Flanger is at position 0 but has type 3.
    const QStringList expected = {"Chorus/Flanger", "Common", "Delay", "Distort", "Vo Rezezu", "Dynam",
                                  "Empty", "EQ", "EQ Big", "Eq Big Param", "ZA Rovore", "Filter",
                                  "Lo-Fi", "Phaser", "Reverb", "Reverb Fade", "Tempo Con"};
    EXPECT_EQ(effm::AvailableName(0), QStringLiteral("Chorus/Flanger"));
    EXPECT_EQ(effm::efnames, expected);
    EXPECT_EQ(effm::count, 17);
    // Initialising again must rebuild or keep the list, not append to it, or the positions would
    // no longer match.
    effm::Init(1);
    effm::Init(1);
    EXPECT_EQ(effm::efnames, expected);
    EXPECT_EQ(effm::AvailableNameIndex(QStringLiteral("eq big")), 8);
    EXPECT_EQ(effm::AvailableNameIndex(QStringLiteral("Reverb HC")), -1);
    EXPECT_THROW(effm::AvailableName(17), platform::OutOfRangeException);

    DMenu menu;
    effm::addEffects(menu, QStringLiteral("Add "));
    // Seventeen names less "Empty". The tags keep the positions of the full list, so they run 0 to
    // 5 and then 7 to 16: "Common" has 1, and "EQ" has 7 although it is the seventh item shown.
    ASSERT_EQ(menu.Items.size(), 16u);
    std::set<std::int64_t> tags;
    for (const Ref<DMenuitem>& item : menu.Items) {
        EXPECT_NE(item->text, QStringLiteral("Add Empty"));
        tags.insert(item->Tag.IntegerValue());
        if (item->text == QStringLiteral("Add Common")) {
            EXPECT_EQ(item->Tag.IntegerValue(), 1);
        }
        if (item->text == QStringLiteral("Add EQ")) {
            EXPECT_EQ(item->Tag.IntegerValue(), 7);
        }
    }
    EXPECT_EQ(tags.count(6), 0u);

    struct Case {
        std::int64_t type;
        const char* name;
        std::int64_t position, nametotype;
    };
    // Type names and menu names are separate sets. "Distort-" is the name of type 9, but the menu
    // says "Distort", so both lookups give -1. "Multiband Limiter" has no menu position, yet
    // nametotype() knows it as 19.
    const Case types[] = {{0, "Delay", 2, 0},         {3, "Chorus/Flanger", 0, 3}, {9, "Distort-", -1, -1},
                          {14, "Reverb HC", -1, -1},  {17, "Vo Rezezu", 4, 17},    {19, "Multiband Limiter", -1, 19},
                          {12, "Tempo Con", 16, 12}};
    for (const Case& c : types) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(effm::effName(c.type), QString::fromLatin1(c.name));
        EXPECT_EQ(effm::typetonameindex(c.type), c.position);
        EXPECT_EQ(effm::nametotype(QString::fromLatin1(c.name)), c.nametotype);
        // Creation by name ignores case and also finds types that the menu lacks, such as "reverb
        // hc" for type 14.
        const Ref<effe> made = effm::NewByName(QString::fromLatin1(c.name).toLower());
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Type, c.type);
        EXPECT_EQ(made->mcc, 0);
        EXPECT_EQ(effm::NewDisplayByType(c.type)->className.isEmpty(), false);
    }
    EXPECT_EQ(effm::nameindextotype(0), 3);
    // This name gives 0, which is also the type of Delay, so the number alone does not tell a
    // match from a miss. NewByName() returns null for the same name.
    EXPECT_EQ(effm::nametotype(QStringLiteral("Flanger")), 0);
    EXPECT_FALSE(effm::NewByName(QStringLiteral("Flanger")));
    EXPECT_TRUE(effm::effName(20).isEmpty());
    EXPECT_FALSE(effm::NewDisplayByType(20));
    EXPECT_EQ(effm::NewDisplayByType(12)->className, QStringLiteral("NothingDisplayClass"));
    EXPECT_FALSE(effm::notused(3, QStringLiteral("Delay")));
    // Display ids come from one running counter. Asking for an id uses it up, and the next effect
    // made takes the following one.
    const std::int64_t id = effm::neweffdispid();
    EXPECT_EQ(effm::NewByIndex(0)->dispid, id + 1);
}

TEST_F(EffectsModule, ParametersByMenuPosition)
{
    // The names must be set first, since typetonameindex() would give -1 for an empty list.
    effm::efNamesSet();
    defineEffect(QStringLiteral("Delay"), {{"Time (ms): delay"}, {"Feedback", 2}, {"Mix", 1}});
    const std::int64_t delay = effm::typetonameindex(0);
    EXPECT_EQ(effm::paramCount(delay), 3);
    EXPECT_EQ(effm::efParamCount(delay), 3);
    EXPECT_EQ(effm::paramName(delay, 1), QStringLiteral("Feedback"));
    EXPECT_TRUE(effm::paramName(delay, 3).isEmpty());
    EXPECT_EQ(effm::paramName(QStringLiteral("delay"), 2), QStringLiteral("Mix"));
    // Main parameter k is looked up by UI order k + 1, not by index. Order 1 belongs to Mix at
    // index 2, order 2 to Feedback at index 1, and no parameter has order 3, hence -1.
    EXPECT_EQ(effm::mainparam(delay, 0), 2);
    EXPECT_EQ(effm::mainparam(delay, 1), 1);
    EXPECT_EQ(effm::mainparam(delay, 2), -1);
    EXPECT_EQ(effm::mainparam(delay, 4), -1);
    EXPECT_EQ(effm::mainparamstr(delay, 0), QStringLiteral("Mix"));
    EXPECT_TRUE(effm::mainparamstr(delay, 3).isEmpty());
    // Outside the menu the definition is empty.
    EXPECT_EQ(effm::paramCount(-1), 0);
    EXPECT_EQ(effm::mainparam(17, 0), -1);
    // The text from the colon on is cut and the opening bracket is dropped, but the closing one
    // stays: "Time (ms): delay" becomes "Time ms)".
    EXPECT_EQ(effm::cleanparamn(QStringLiteral("Time (ms): delay")), QStringLiteral("Time ms)"));
    EXPECT_EQ(effm::cleanparamn(QStringLiteral("Freq (Hz): x")), QStringLiteral("Freq Hz)"));
    EXPECT_EQ(effm::cleanparamn(QStringLiteral("Gain")), QStringLiteral("Gain"));
    effm::effparamdefinep = nullptr;
    EXPECT_THROW(effm::paramCount(delay), platform::MissingObjectException);
}

TEST_F(EffectsModule, TheGridHoldsADistinctChainInEveryCellOfRowsZeroToThirtyNine)
{
    effm::Init(0);
    std::set<effChain*> chains;
    for (std::int64_t row = 0; row < 40; ++row) {
        for (std::int64_t position = 0; position < 10; ++position) {
            const Ref<effChain>& chain = effm::Container[std::size_t(row)][std::size_t(position)];
            ASSERT_TRUE(chain);
            EXPECT_EQ(chain->myindex, row);
            EXPECT_EQ(chain->myslot, position);
            EXPECT_EQ(chain->mcc, 0);
            EXPECT_NE(chain->han[0], nullptr);
            // In rows 0 and 1 the first three positions are paired across the rows: [0][1] has
            // [1][1] as its partner and the other way round. The remaining cells must have no
            // partner.
            const bool partnered = row < 2 && position < 3;
            EXPECT_EQ(chain->chainB.Get(), partnered ? effm::Container[1 - std::size_t(row)][std::size_t(position)]
                                                     : Ref<effChain>());
            chains.insert(chain.get());
        }
    }
    // 40 rows of 10 positions. Collecting the pointers in a set shows that no chain was put into
    // two cells.
    EXPECT_EQ(chains.size(), 400u);
    // The grid has a row 40, but Init() leaves its cells null, so code that walks the whole
    // container has to expect that.
    for (const Ref<effChain>& empty : effm::Container[40])
        EXPECT_FALSE(empty);
    std::set<effe*> placeholders;
    for (const Ref<effe>& unit : effm::pNothingEffect) {
        EXPECT_EQ(unit->Type, 6);
        EXPECT_EQ(unit->isdeck, -1);
        placeholders.insert(unit.get());
    }
    EXPECT_EQ(placeholders.size(), 10u);

    EXPECT_EQ(effm::chainname(0), QStringLiteral("Deck Left"));
    EXPECT_EQ(effm::chainname(12), QStringLiteral("Editor C"));
    EXPECT_TRUE(effm::chainname(13).isEmpty());
    EXPECT_FALSE(effm::chainNotBuild(7));
    EXPECT_FALSE(effm::IsInvidualSampleSlot(0));

    // The chains of the current tab's panels.
    Globals::ctab = New<TabClass>();
    // Panel 0 shows row 2, slot 0 and panel 1 shows row 5, slot 3. CurrentContainer(1) uses both
    // numbers, while curChain(0, 4) takes the row from the panel and the position from its
    // argument.
    Globals::ctab->EffectIndex = {2, 5};
    Globals::ctab->EffectSlot = {0, 3};
    EXPECT_EQ(effm::CurrentContainer(1), effm::Container[5][3]);
    EXPECT_EQ(effm::curChain(0, 4), effm::Container[2][4]);
    EXPECT_THROW(effm::EIndex(2), platform::OutOfRangeException);
    effm::Container[5][3]->Name = QStringLiteral("Warm Room");
    EXPECT_EQ(effm::PresetName(1), QStringLiteral("Warm Room"));
    // A row of -1 means that the panel shows no chain, and the name is then empty instead of the
    // grid being read at -1.
    Globals::ctab->EffectIndex[1] = -1;
    EXPECT_TRUE(effm::PresetName(1).isEmpty());

    // MIDI control reaches the composition editors' chains for rows 10 to 12.
    EXPECT_THROW(effm::getContainer(11, 7), platform::MissingObjectException);
    auto view = New<complayerview>();
    view->eff = New<transEffDisp>();
    view->eff->chain = New<effChain>(1);
    // Row 11 maps to editor 11 - 10 = 1, and the position 7 plays no part, as the editor has one
    // chain. Row 13 is read from the grid again.
    playbackOptions::complview[1] = view;
    EXPECT_EQ(effm::getContainer(11, 7), view->eff->chain);
    EXPECT_EQ(effm::getContainer(13, 7), effm::Container[13][7]);
}

TEST_F(EffectsModule, BindingTheGridMakesOneCallPerCellInRowOrder)
{
    effm::Init(0);
    EXPECT_THROW(effm::setChainsToSys(1), platform::MissingObjectException) << "no sound system runs";
    for (bool cue : {false, true}) {
        SCOPED_TRACE(cue);
        runningSystems(cue);
        // Drops the calls that created the sound systems, so the log holds just the binding.
        VortaStandin::clear();
        effm::setChainsToSys(1);
        Log expected;
        for (int row = 0; row < 40; ++row) {
            for (int position = 0; position < 10; ++position) {
                VortaEffChain* chain = effm::Container[std::size_t(row)][std::size_t(position)]->han[0];
                // With a cue system, position 9 of rows 8 and 9 is first cleared on the main
                // system and then bound there, and after the whole grid it is bound on the cue
                // system too. That adds two clearing and two cue calls to the 400, which gives
                // 404.
                if (cue && (row == 8 || row == 9) && position == 9)
                    expected.push_back(VortaStandin::line("SC_setEffChain", amo::syshap[0], 0, row, position, 0, nullptr, 0));
                expected.push_back(VortaStandin::line("SC_setEffChain", amo::syshap[0], 0, row, position, 0, chain, 0));
            }
        }
        if (cue) {
            for (int row : {8, 9})
                expected.push_back(VortaStandin::line("SC_setEffChain", amo::syshap[1], 0, row, 9, 0,
                                                      effm::Container[std::size_t(row)][9]->han[0], 0));
        }
        EXPECT_EQ(VortaStandin::calls(), expected);
        EXPECT_EQ(expected.size(), cue ? 404u : 400u);
    }
}

TEST_F(EffectsModule, TransitionChainsGoToTheMainOrThePrelistenTable)
{
    auto chain = New<effChain>(1);
    runningSystems(true);
    SC* main = amo::syshap[0];
    SC* cue = amo::syshap[1];
    VortaStandin::clear();
    // A first argument of 1 marks prelisten and sends the chain to the cue system; 0 sends it to
    // the main one. The handle follows the same number, so han[1] is sent here. Once "prel main"
    // is 1, the prelisten chain goes to the main system as well.
    effm::setTrChainToSys(1, 0, 0, chain, 0);
    effm::setTrChainToSys(0, 1, 1, nullptr, 1);
    Globals::Prefs->SetInt(QStringLiteral("prel main"), 1);
    effm::setTrChainToSys(1, 0, 1, chain, 0);
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("SC_setEffChain", cue, 1, 1, 0, 1, chain->han[1], 0),
                                          VortaStandin::line("SC_setEffChain", main, 1, 0, 1, 1, nullptr, 1),
                                          VortaStandin::line("SC_setEffChain", main, 1, 1, 0, 0, chain->han[1], 0)}));

    // Without a prelisten target nothing is sent.
    Globals::Prefs->SetInt(QStringLiteral("prel main"), 0);
    // With both handles gone and the preference off, a prelisten chain has nowhere to go, and the
    // call returns quietly instead of throwing as setChainsToSys() does.
    amo::syshap = {};
    amo::CueSystemAvailable = false;
    VortaStandin::clear();
    effm::setTrChainToSys(1, 0, 0, chain, 0);
    EXPECT_TRUE(VortaStandin::calls().empty());

    // Rebinding clears the place, rebuilds the chain's engine side of that
    // kind and binds the new engine chain.
    runningSystems(false);
    chain->UpdateEffects({effm::NewByIndex(1)});
    // Kept from before the reset, because afterwards han[0] holds the new engine chain and the
    // deletion could not be matched.
    VortaEffChain* old = chain->han[0];
    VortaStandin::clear();
    effm::setTrChainToSysReset(0, 1, 0, chain);
    const Log log = VortaStandin::calls({"SC_setEffChain", "effChain_del", "effChain_new"});
    // The order matters: the place is set to null before the old engine chain is deleted, so the
    // sound system does not hold a deleted chain, and the new one is bound last.
    EXPECT_EQ(log, (Log{VortaStandin::line("SC_setEffChain", amo::syshap[0], 1, 0, 1, 0, nullptr, 0),
                        VortaStandin::line("effChain_del", old), VortaStandin::line("effChain_new"),
                        VortaStandin::line("SC_setEffChain", amo::syshap[0], 1, 0, 1, 0, chain->han[0], 0)}));
    EXPECT_NE(chain->han[0], old);
}

TEST_F(EffectsModule, StartAndStopOfTheSoundSystemsRenewOnlyChainsWithEffects)
{
    effm::Init(0);
    const Ref<effChain> empty = effm::Container[2][0];
    const Ref<effChain> used = effm::Container[0][1];
    const Ref<effChain> late = effm::Container[20][0];
    // The three chains cover the three outcomes: one in the low rows with an effect, one in row 20
    // with an effect, and one without effects.
    used->UpdateEffects({effm::NewByIndex(1)});
    late->UpdateEffects({effm::NewByIndex(0)});
    used->bypass(1, 1);
    VortaEffChain* emptyEngine = empty->han[0];
    VortaEffChain* usedEngine = used->han[0];
    VortaEffChain* lateEngine = late->han[0];

    effm::releasehan();
    EXPECT_EQ(used->han[0], nullptr);
    EXPECT_EQ(late->han[0], lateEngine) << "rows 10 to 39 keep their engine chains";
    EXPECT_EQ(empty->han[0], emptyEngine);

    VortaStandin::clear();
    // Renews chains that hold effects, including the one in row 20 that releasehan() had left in
    // place. The chain without effects keeps its handle through both steps.
    effm::RecreateHandles();
    EXPECT_EQ(empty->han[0], emptyEngine);
    EXPECT_NE(used->han[0], nullptr);
    EXPECT_NE(used->han[0], usedEngine);
    EXPECT_NE(late->han[0], lateEngine);
    // The bypass is kept in the chain object, so it survives the loss of the engine side and has
    // to be sent again to the new handle.
    EXPECT_EQ(used->bypassv, 1);
    const Log bypasses = VortaStandin::calls({"effChain_setInt"});
    EXPECT_NE(std::find(bypasses.begin(), bypasses.end(), VortaStandin::line("effChain_setInt", used->han[0], 0, 1)),
              bypasses.end());
    // The partner of "Deck Right" position 1 got the bypass as well.
    EXPECT_EQ(effm::Container[1][1]->bypassv, 1);
}

TEST_F(EffectsModule, TheGlobalSwitchesAndTheEnvelopeIds)
{
    VortaStandin::clear();
    // Starts from a known 0, so the two flips below give 1 - 0 = 1 and 1 - 1 = 0. Each flip reads
    // the stored value, which shows that the module records what it sends.
    effm::cp_setGlobalEffectPreference(0, 0, 0, 0, 0);
    for (int use = 0; use < 2; ++use)
        effm::cp_setGlobalEffectPreference(0, 0, 0, 1 - effm::globaleffectpreference[0], 0);
    EXPECT_EQ(effm::globaleffectpreference[0], 0);
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("setGlobalEffectPreference", 0, 0, 0, 0),
                                          VortaStandin::line("setGlobalEffectPreference", 0, 0, 0, 1),
                                          VortaStandin::line("setGlobalEffectPreference", 0, 0, 0, 0)}));

    // The limited real-time switches apply only while their main switch is on.
    pprefs& prefs = *Globals::Prefs;
    for (const char* key : {"limited rt ewb42", "limited rt ewb4mono", "limited rt effmono"})
        prefs.SetInt(QString::fromLatin1(key), 1);
    // The three switches stay on in both rounds. With the main switch at 0 the engine is still
    // called, but with zeros, so values from an earlier run are cleared rather than left standing.
    for (std::int64_t enabled : {0, 1}) {
        prefs.SetInt(QStringLiteral("limited rt mainenable"), enabled);
        VortaStandin::clear();
        effm::LimitedRTInitPrefs();
        const int v = int(enabled);
        EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("setGlobalEWBPreference", 0, 0, 0, v, 0.0),
                                              VortaStandin::line("setGlobalEWBPreference", 1, 0, 0, v, 0.0),
                                              VortaStandin::line("setGlobalEffectPreference", 1, 0, 0, v)}));
        EXPECT_EQ(effm::globalewbpreference[1], enabled);
        EXPECT_EQ(effm::globaleffectpreference[1], enabled);
    }
    VortaStandin::clear();
    effm::cp_EWB_init();
    EXPECT_EQ(VortaStandin::calls(), Log{VortaStandin::line("EWB_init")});

    const std::int64_t id = effm::points_uniqueid_new();
    // A new PointArr draws its id from the same counter, so two temporaries made in turn get id +
    // 1 and id + 2.
    EXPECT_EQ(PointArr().points_uniqueid, id + 1);
    EXPECT_EQ(PointArr().points_uniqueid, id + 2);
}

TEST_F(EffectsModule, APresetReplacesThePresetsItSupersedesAndTheListStaysSorted)
{
    effm::AddPreset(chainPreset("club"));
    effm::AddPreset(effectPreset(0, "Club"));
    effm::AddPreset(chainPreset("Club"));
    // Names are compared without regard to case, but within a kind: the chain "Club" replaces the
    // chain "club", and the delay "Club" stays.
    EXPECT_EQ(keysOf(effm::Presets), (std::vector<QString>{"Delay_Club", "Effect Chain_Club"}));
    EXPECT_EQ(effm::Presets[1]->nname, QStringLiteral("Club"));

    // A single delay named Slap removes a single delay named slap and a chain
    // whose first effect is a delay named Slap, not a reverb named Slap.
    effm::Presets.clear();
    effm::AddPreset(effectPreset(0, "slap"));
    effm::AddPreset(effectPreset(5, "Slap"));
    effm::AddPreset(chainPreset("Echoes", 0, "Slap"));
    effm::AddPreset(chainPreset("Empty"));
    const Ref<effepres> slap = effectPreset(0, "Slap");
    effm::AddPreset(slap);
    // Adding the same preset again first removes the copy already listed, so the list still holds
    // it once.
    effm::AddPreset(slap);
    // "Echoes" is gone although its own name differs, because its first effect is a delay named
    // Slap. The chain "Empty" has no first effect to compare and stays.
    EXPECT_EQ(keysOf(effm::Presets), (std::vector<QString>{"Delay_Slap", "Effect Chain_Empty", "Reverb_Slap"}));

    // A preset without a name changes nothing.
    effm::AddPreset(effectPreset(5, "b"));
    effm::AddPreset(effectPreset(0, "z"));
    effm::AddPreset(chainPreset("a"));
    // A copy of the references, so the comparison below checks that the very same objects are in
    // the same order.
    const std::vector<Ref<effepres>> before = effm::Presets;
    effm::AddPreset(chainPreset(""));
    effm::AddPreset(effectPreset(1, ""));
    EXPECT_EQ(effm::Presets, before);
    // The order ignores case: "Effect Chain_a" comes before "Effect Chain_Empty" and "Reverb_b"
    // before "Reverb_Slap", where a plain comparison would put the capitals first.
    EXPECT_EQ(keysOf(effm::Presets), (std::vector<QString>{"Delay_Slap", "Delay_z", "Effect Chain_a",
                                                           "Effect Chain_Empty", "Reverb_b", "Reverb_Slap"}));
}

TEST_F(EffectsModule, ThePlaylistsPresetTableIsReadOnlyOnceTheStartUpHasFinished)
{
    auto playlist = New<plitli>();
    mawra::sublist = New<songListsc>();
    mawra::sublist->Construct();
    mawra::sublist->Current = New<plitlivie>();
    mawra::sublist->Current->playlist = playlist;
    mawra::sublist->Load(0);
    const Ref<effepres> preset = chainPreset("Deck F");
    // Writing reaches the playlist's table at once, even during start-up. Reading gives null until
    // LaunchFinished is set, so a caller cannot take that null to mean that nothing is stored.
    effm::plainpreset(8, 9, preset);
    EXPECT_EQ(playlist->plainpreset[8][9], preset);
    EXPECT_FALSE(effm::plainpreset(8, 9));
    app().LaunchFinished = true;
    EXPECT_EQ(effm::plainpreset(8, 9), preset);
    EXPECT_THROW(effm::plainpreset(10, 0), platform::OutOfRangeException);
}

TEST_F(EffectsModule, ThePreferencesPresetsRebuildTheGridAtStartUp)
{
    effm::Init(0);
    effm::Container[3][0]->UpdateEffects({effm::NewByIndex(0)});
    effm::Container[3][0]->Name = QStringLiteral("Mine");
    // Init() leaves row 40 null, so the test places a chain there itself.
    effm::Container[40][0] = New<effChain>(0);
    effm::Container[40][0]->UpdateEffects({effm::NewByIndex(0)});
    const Ref<effepres> preset = chainPreset("Stored", 5, "Hall");
    effm::PrefPreset[0][0] = preset;
    effm::PrefPreset[40][0] = preset;
    // Cells of the grid without a stored preset are emptied, not skipped: [3][0] loses its delay
    // and its preset id becomes -1, while its name stays.
    effm::LoadPrefPresets();

    const Ref<effChain>& left = effm::Container[0][0];
    ASSERT_EQ(left->Count(), 1);
    EXPECT_EQ(left->Eff[0]->Type, 5);
    EXPECT_EQ(left->presetid, preset->presetid);
    EXPECT_TRUE(left->Name.isEmpty()) << "the chain keeps its name";
    // [0][0] and [1][0] are partners, yet loading a preset into one does not pass its effects on,
    // unlike a bypass, which reaches both.
    EXPECT_EQ(effm::Container[1][0]->Count(), 0) << "the partner is not loaded";
    EXPECT_EQ(effm::Container[3][0]->Count(), 0);
    EXPECT_EQ(effm::Container[3][0]->presetid, -1);
    EXPECT_EQ(effm::Container[3][0]->Name, QStringLiteral("Mine"));
    EXPECT_EQ(effm::Container[40][0]->Count(), 1) << "row 40 is left alone";
}
