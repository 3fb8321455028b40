// The module variables before any settings pass, the pass on the real
// engine library before a sound system exists, the menu text sizes with
// their row-height caches, the browser keys and the small accessors.
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/lists/views/browserkeys.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/uimouse.h"
#include "base/system/keyboardstate.h"
#include "model/bridge/amo.h"
#include "platform/softlib.h"
#include "vorta.h"
#include "platform/exceptions.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/windowmod.h"
#include "base/values/tabclass.h"

#include <gtest/gtest.h>

using platform::New;

namespace {

class SettingsAccessors : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1920, 1080, 0, 0, 1920, 1080}}; });
    }
    void TearDown() override
    {
        windowmod::SetScreenSource({});
        Globals::Prefs = nullptr;
        Globals::ctab = nullptr;
    }
    static pprefs& prefs() { return *Globals::Prefs; }
    static std::int64_t measured(std::int64_t size)
    {
        auto scratch = New<Pocture>(50, 50, 32);
        scratch->Grophics()->TextFont(Globals::ListTextFont);
        scratch->Grophics()->TextSize(size);
        return std::int64_t(double(scratch->Grophics()->TextHeight()) * 1.2);
    }
};

} // namespace

// Before the first pass every array has all its entries, at 0.
TEST_F(SettingsAccessors, BeforeAnyPassEveryVariableHasItsStartValue)
{
    EXPECT_EQ(prefmo::uimousev, std::vector<std::int64_t>(7, 0));
    EXPECT_EQ(prefmo::decktimeshide[4], 0);
    EXPECT_EQ(prefmo::liboption, (std::array<std::int64_t, 5>{}));
    EXPECT_EQ(prefmo::interfaceltwh, (std::array<std::int64_t, 4>{}));
    EXPECT_EQ(prefmo::transeditwaveheight, (std::array<std::int64_t, 2>{}));
    EXPECT_EQ(prefmo::convlist_processupto_asnumitems, 0);
    EXPECT_EQ(prefmo::wsp1, 0);
    EXPECT_FALSE(prefmo::appsleeping);
    EXPECT_TRUE(prefmo::devicefont.isEmpty());
    EXPECT_EQ(prefmo::menubartextsize_previous, 0);
    EXPECT_EQ(prefmo::contextualMenutextsize_rowheight_previous, 0);
}

// The early pass of the start-up, on the engine library of the bundle with
// no sound system: every variable takes the default of its read.
TEST_F(SettingsAccessors, TheEarlyPassOnAnEmptyStoreGivesTheDefaults)
{
    ProGrophics::guizoom2 = 0;
    prefmo::UpdateValues(0);
    EXPECT_EQ(prefmo::librarytabs_textsize, 11);
    EXPECT_EQ(prefmo::convlist_processupto_asnumitems, 10);
    EXPECT_EQ(prefmo::convlist_keepupto_asnumitems, 25);
    EXPECT_EQ(prefmo::transeditwaveheight, (std::array<std::int64_t, 2>{62, 116}));
    EXPECT_EQ(prefmo::pitchbendslowness, (std::array<double, 2>{0.0075, 0.3}));
    EXPECT_EQ(ProGrophics::guizoom2, 1.0);
    EXPECT_EQ(ProGrophics::GUIzoom, 1.0);
    EXPECT_EQ(prefmo::wsp1, 48);
    EXPECT_EQ(prefmo::devicefont, QStringLiteral("Geneva"));
    EXPECT_TRUE(prefmo::appsleeping);
    EXPECT_TRUE(prefmo::sortingwithout_a_the);
    EXPECT_EQ(prefmo::masterlevelamp, 2.0);
    EXPECT_EQ(prefmo::manualcounterreset, 5.0);
    EXPECT_EQ(prefmo::transprevautostop, 5.0);
    EXPECT_EQ(prefmo::wavescrollzoom, 0.07);
    EXPECT_EQ(prefmo::listscrollspeed, 1);
    EXPECT_EQ(prefmo::searchMethod, 1);
    EXPECT_EQ(prefmo::wavesrp, 1);
    EXPECT_EQ(prefmo::playlistcounterpositionupdate, 1);
    EXPECT_EQ(prefmo::gapfadesbehaviour, 2);
    EXPECT_EQ(prefmo::tempopercentdisplaymode, 1);
    EXPECT_EQ(prefmo::tempopercentwithdecimals, 2);
    EXPECT_EQ(prefmo::liboption[2], 1);
    EXPECT_EQ(prefmo::decktimeshide, (std::array<std::int64_t, 5>{}));
    EXPECT_EQ(prefmo::interfaceltwh, (std::array<std::int64_t, 4>{}));
    EXPECT_EQ(prefmo::autoheaddisab, 0);
}

TEST_F(SettingsAccessors, MenuTextSizesAndTheirRowHeights)
{
    EXPECT_EQ(prefmo::menubartextsize(), 12);
    EXPECT_EQ(prefmo::contextualmenutextsize(), 11);
    EXPECT_EQ(prefmo::contextualMenutextsize_scaling(), 1.0);

    // A stored size of 0 at the first call finds the cache's size 0 and its
    // row height 0: nothing is measured.
    prefs().SetInt(QStringLiteral("menubartextsize"), 0);
    EXPECT_EQ(prefmo::menubartextsize_rowheight(), 0);

    prefs().SetInt(QStringLiteral("cmenutextsize"), 22);
    EXPECT_EQ(prefmo::contextualMenutextsize_scaling(), 2.0);
    const std::int64_t row = prefmo::contextualMenutextsize_rowheight();
    EXPECT_EQ(row, measured(22));
    EXPECT_EQ(prefmo::contextualMenutextsize_previous, 22);
    // Measured once: the next call is served from the cache.
    prefmo::contextualMenutextsize_rowheight_previous = 999;
    EXPECT_EQ(prefmo::contextualMenutextsize_rowheight(), 999);
    EXPECT_EQ(prefmo::menubartextsize_rowheight(), 0) << "the menu bar keeps its own cache";
    // Another size is measured again.
    prefs().SetInt(QStringLiteral("cmenutextsize"), 11);
    EXPECT_EQ(prefmo::contextualMenutextsize_rowheight(), measured(11));
    EXPECT_NE(measured(11), measured(22));
}

TEST_F(SettingsAccessors, TempoWaveformVisibility)
{
    struct Case {
        std::int64_t stored;
        bool fallback, visible;
    };
    for (const Case& c : {Case{0, true, true}, Case{0, false, false}, Case{1, false, true}, Case{2, true, false}}) {
        prefs().SetInt(QStringLiteral("tempowaveformvisible"), c.stored);
        EXPECT_EQ(prefmo::tempowaveformvisible(c.fallback), c.visible) << c.stored << " " << c.fallback;
    }
}

TEST_F(SettingsAccessors, BrowserKeys)
{
    EXPECT_EQ(prefmo::browserKeyWeb(0), 13);
    EXPECT_EQ(prefmo::browserKeyWeb(1), 12);
    EXPECT_EQ(prefmo::browserKeyWeb(2), 0);
    prefmo::browserKeyWeb(1, 5);
    EXPECT_EQ(prefs().Int(QStringLiteral("browser key web 1"), -1), 5);
    EXPECT_EQ(prefmo::browserKeyWeb(1), 5);
    EXPECT_EQ(prefmo::browserKeyWeb(0), 13);
    EXPECT_EQ(prefmo::browserKeyWeb(2), 0);

    // The current tab's column titles as column keys; a title not in the
    // table gives the title column.
    Globals::ctab = New<TabClass>();
    Globals::ctab->BrowserKey = {QStringLiteral("Artist"), QStringLiteral("Folder"), QStringLiteral("Nothing")};
    Globals::ctab->BrowserKeyfb = {QStringLiteral("Parent Folder"), QStringLiteral("Genre"), QStringLiteral("Type 2")};
    prefmo::setBrowserKeys();
    EXPECT_EQ(prefmo::browserkey, (std::array<std::int64_t, 3>{1, 12, 0}));
    EXPECT_EQ(prefmo::browserkeyfb, (std::array<std::int64_t, 3>{13, 3, 24}));
    Globals::ctab = nullptr;
    EXPECT_THROW(prefmo::setBrowserKeys(), platform::MissingObjectException);
}

TEST_F(SettingsAccessors, TheCommandKeyIsReadWhenAsked)
{
    Keyboard::Modifiers keys;
    Keyboard::SetInjectedModifiers(&keys);
    EXPECT_FALSE(prefmo::menukey());
    keys.command = true;
    EXPECT_TRUE(prefmo::menukey());
    Keyboard::SetInjectedModifiers(nullptr);
}

// The pass once a sound system runs, on the engine library of the bundle:
// every sound-system setting reaches the running system (pre-rendering on
// takes the engine's mixer lock) and the system keeps running.
TEST_F(SettingsAccessors, ThePassAfterTheAudioStartsRunsOnTheEngine)
{
    ASSERT_EQ(VORTA(System_Init)(), 0);
    SC* system = VORTA(SoundSystem_Create)(VORTA(System_GetNumDevices)() + 10, -1, 2, 0, -1, false, false, 512, 44100,
                                           0, false, nullptr);
    ASSERT_NE(system, nullptr);
    amo::syshap = {system, nullptr};
    prefs().SetInt(QStringLiteral("audio double buffer 2"), 1);
    prefs().SetInt(QStringLiteral("thread sleep"), 3);
    EXPECT_NO_THROW(prefmo::UpdateValues(0));
    EXPECT_NO_THROW(prefmo::UpdateValues(0));
    EXPECT_EQ(VORTA(SC_getInt)(system, 1, 0), 0) << "awake";
    amo::syshap = {};
    VORTA(SoundSystem_Close)(system);
    VORTA(SoundSystem_CloseEnd)(system);
    VORTA(System_Close)();
}
