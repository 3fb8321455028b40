// The mix and prelisten options chosen on the drawn menu bar: each 0/1
// setting stores 1 minus its value (its default when missing), the long
// buffer turns off only from a stored 1, and sending the prelisten through
// the main output empties and reloads the players on both choices.
#include "tests/ui/keysmenus/menus2/menus2test.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "platform/dictionary.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/effects/mbandlim.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

class MixOptions : public menus2test::Fixture {};

TEST_F(MixOptions, EachOptionStoresOneMinusItsValueAndTheLongBufferTurnsOffOnlyFromOne)
{
    struct Case {
        const char* item;
        const char* key;
        std::optional<std::int64_t> stored; // nothing: the key is missing
        std::int64_t after;
    };
    const Case cases[] = {
        {"Long Buffer", "audio double buffer 2", std::nullopt, 1},
        {"Long Buffer", "audio double buffer 2", 1, 0},
        {"Long Buffer", "audio double buffer 2", 2, 1},
        {"Long Buffer", "audio double buffer 2", 0, 1},
        // Missing, this one counts as on.
        {"Limiter for Mic Input", "compress mic input", std::nullopt, 0},
        {"Wave Scroll Repeat Sound", "wave scroll repeat", 0, 1},
        {"Prelisten Continue to Next", "prel play next", std::nullopt, 1},
        {"Prelisten Change If Playing", "prel double", std::nullopt, 0},
        {"Prelisten Remember Playlist Position", "prel remem", 1, 0},
        {"Main Playlist Navigate on Select (Caps-Lock)", "main playlist navi", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(std::string(c.item) + (c.stored ? " from " + std::to_string(*c.stored) : " missing"));
        if (c.stored)
            prefs()->SetInt(key, *c.stored);
        else if (prefs()->intdict->HasKey(platform::Variant(key)))
            prefs()->intdict->Remove(platform::Variant(key));
        choose(QStringLiteral("Mix"), QString::fromLatin1(c.item));
        EXPECT_EQ(prefs()->Int(key, -7), c.after);
    }
    // The settings reach the globals at once where the item applies them.
    EXPECT_EQ(prefmo::mainplaylistnavi, 1);
    // Reached by a shortcut: the low-quality prelisten.
    prefs()->SetInt(QStringLiteral("prel low quality"), 1);
    shortcut(QStringLiteral("Mix"), QStringLiteral("Low-Quality Prelisten"));
    EXPECT_EQ(prefs()->Int(QStringLiteral("prel low quality"), -7), 0);
}

TEST_F(MixOptions, PrelistenThroughMainOutputTwiceRestoresTheSettingAndEmptiesThePlayersTwice)
{
    const std::array<platform::Ref<ppla>, 4> players{mawra::transitionpreview[0], mawra::transitionpreview[1],
                                                     maw::PreviewPlayer, mawra::editorplayer};
    std::array<int, 4> resets{};
    for (std::size_t i = 0; i < players.size(); ++i) {
        ASSERT_TRUE(players[i]) << "player " << i;
        players[i]->events.Resetted = [&resets, i] { ++resets[i]; };
        // An empty player skips its unloading unless told to build one;
        // with this mark it goes through and reports it.
        players[i]->createIfNoConv = 2;
    }
    const QString key = QStringLiteral("prel main");
    prefs()->SetInt(key, 0);
    choose(QStringLiteral("Mix"), QStringLiteral("Prelisten through main output"));
    EXPECT_EQ(prefs()->Int(key, -7), 1);
    choose(QStringLiteral("Mix"), QStringLiteral("Prelisten through main output"));
    EXPECT_EQ(prefs()->Int(key, -7), 0);
    // The transition previews are emptied; the prelisten and editor players
    // empty themselves as they load again.
    EXPECT_EQ(resets, (std::array<int, 4>{2, 2, 2, 2}));
    for (const platform::Ref<ppla>& player : players) {
        player->events.Resetted = nullptr;
        player->createIfNoConv = 0;
    }

    // The menu shows the setting as it now stands.
    const platform::Ref<DMenu> mix = openTitle(QStringLiteral("Mix"));
    const std::int64_t row = rowOf(mix, QStringLiteral("Prelisten through main output"));
    ASSERT_GE(row, 0);
    EXPECT_FALSE(mix->Items[std::size_t(row)]->Checked);
    closeMenu();
}

TEST_F(MixOptions, TheSwitchesOfTheMixAndTheirWindowsWithoutSettings)
{
    const bool limiter = Globals::Limiter();
    choose(QStringLiteral("Mix"), QStringLiteral("Limiter"));
    EXPECT_NE(Globals::Limiter(), limiter);
    EXPECT_EQ(prefs()->Int(QStringLiteral("compress mic input"), -7), -7) << "not the microphone's limiter";

    const bool detect = Globals::DetectDeckBPM;
    shortcut(QStringLiteral("Mix"), QStringLiteral("BPM Detection"));
    EXPECT_NE(Globals::DetectDeckBPM, detect);
    const bool trim = Globals::SearchTransitionOffset();
    shortcut(QStringLiteral("Mix"), QStringLiteral("Trim Starts"));
    EXPECT_NE(Globals::SearchTransitionOffset(), trim);

    // The master multiband dynamics go on and off.
    ASSERT_TRUE(effm::pMainmband);
    const std::int64_t enabled = effm::pMainmband->enabledv;
    choose(QStringLiteral("Mix"), QStringLiteral("Multiband Dynamics Enable"));
    EXPECT_EQ(effm::pMainmband->enabledv, 1 - enabled);
    choose(QStringLiteral("Mix"), QStringLiteral("Multiband Dynamics Enable"));
    EXPECT_EQ(effm::pMainmband->enabledv, enabled);

    // Accepted, and nothing changes.
    const std::int64_t passes = maw::UpdUICount;
    shortcut(QStringLiteral("Mix"), QStringLiteral("Wave Allow Scroll Before Zero"));
    EXPECT_EQ(main->lastMainMenuItem, QStringLiteral("Wave Allow Scroll Before Zero"));
    EXPECT_EQ(maw::UpdUICount, passes);
}

} // namespace
