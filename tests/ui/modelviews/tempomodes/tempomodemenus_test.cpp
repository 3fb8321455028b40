// The tempo-mode menus of a deck: the type menu checks the type in effect,
// the factory-preset menu lists a type's presets by display name.
#include "ui/decks/tempomodemenus.h"

#include "model/decks/mainadjustmodule.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "model/tempomodes/tempomodefactorypresets.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "tests/model/tempomodes/tempomodesetuptest.h"
#include "tests/platform/qstring_printer.h"
#include "ui/kit/menus/dmenu.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Builds each menu into a fresh DMenu and reads the items back, so an expectation sees only what a
// single call added. The type menu depends on the deck's set-up and on the master values in
// mainadjustmodule, which one test changes step by step. The preset menu is filled from a
// catalogue and a type number.
class TempoModeMenus : public TempoModeSetup {};

Ref<tempomodefactorypreset> presetNamed(const char* name)
{
    auto preset = New<tempomodefactorypreset>();
    preset->displayname = QString::fromUtf8(name);
    return preset;
}

} // namespace

TEST_F(TempoModeMenus, TypeMenuChecksTheTypeInEffect)
{
    // The deck has type 6 and the master gets type 2, so the checked position tells which of them
    // was used.
    const Ref<tempoModeSetup> s = setupOf(6);
    const auto checkedOf = [&] {
        DMenu menu;
        tempomodemenus::addtoMenu(*s, menu);
        EXPECT_EQ(menu.Items.size(), 10u);
        EXPECT_EQ(menu.Items[8]->text, "Accumulato (FX)");
        EXPECT_EQ(menu.Items[8]->Tag.StringValue(), "");
        // Stays -1 when no item is checked; otherwise the result is the item's position, which
        // equals the type number in the cases below.
        qsizetype checked = -1;
        for (size_t i = 0; i < menu.Items.size(); ++i) {
            if (menu.Items[i]->Checked) {
                EXPECT_EQ(checked, -1) << "one item checked";
                checked = qsizetype(i);
            }
        }
        return checked;
    };
    EXPECT_EQ(checkedOf(), 6);
    mainadjustmodule::tempo_preset = setupOf(2);
    EXPECT_EQ(checkedOf(), 6) << "the master set-up is in effect only while the master tempo is on";
    mainadjustmodule::tempo_enabled = 1;
    EXPECT_EQ(checkedOf(), 2);
    // The master tempo is still on here, but without a master set-up the deck's own type counts
    // again.
    mainadjustmodule::tempo_preset = nullptr;
    EXPECT_EQ(checkedOf(), 6);
    // The ten items have positions 0 to 9, so type 15 matches none and nothing is checked.
    s->type_set(15);
    EXPECT_EQ(checkedOf(), -1);
}

TEST_F(TempoModeMenus, ThePresetMenuListsTheTypesPresetsByName)
{
    tempomodefactorypresets catalogue;
    auto warm = New<tempomodefactorypresetsbytype>();
    warm->add(presetNamed("Tight"));
    warm->add(presetNamed("Warm"));
    // The position in bytype is the type number: type 0 has a null list, type 1 has two presets,
    // and type 5 lies past the end of the two slots.
    catalogue.bytype = {nullptr, warm};
    const auto textsOf = [&](std::int64_t type) {
        DMenu menu;
        tempomodemenus::addtomenu(catalogue, menu, type);
        QStringList texts;
        for (const Ref<DMenuitem>& item : menu.Items) {
            EXPECT_EQ(item->Tag.StringValue(), "");
            texts.append(item->text);
        }
        return texts;
    };
    EXPECT_EQ(textsOf(1), QStringList({"Tight", "Warm"}));
    EXPECT_TRUE(textsOf(0).isEmpty()) << "a type without a list";
    EXPECT_TRUE(textsOf(5).isEmpty()) << "a type beyond the lists";
}
