// Tempo-mode set-ups: values by set and index as the panel and the deck read
// and write them, copies, the reset of private types, the type menu; the
// stores of defaults and presets.

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "platform/exceptions.h"
#include "tests/model/tempomodes/tempomodesetuptest.h"
#include "tests/platform/qstring_printer.h"
#include "model/decks/mainadjustmodule.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

// Getters, setters and labels take a set number and an index. The cases run from a fresh set-up,
// through one-set types, to the multiband type, where the sets differ and a wrong set number shows
// in the value read.
TEST_F(TempoModeSetup, ValuesBySetAndIndex)
{
    tempoModeSetup fresh;
    EXPECT_EQ(fresh.typeval, 0);
    EXPECT_EQ(fresh.typeStr(-1), "AU");
    EXPECT_EQ(fresh.name, "");
    EXPECT_EQ(fresh.ivalc(), 0);
    EXPECT_EQ(fresh.fval_get(-1, 0), 0);
    EXPECT_TRUE(fresh.hasPitch());
    EXPECT_EQ(fresh.typec(), 10);

    const Ref<tempoModeSetup> ewb4 = setupOf(3);
    EXPECT_EQ(ewb4->paramsp->type(), 3);
    EXPECT_EQ(ewb4->ivalLabel_get(-1, 0), "Qual C");
    EXPECT_EQ(ewb4->fvalstr_get(-1, 0), "Freq1");
    EXPECT_EQ(ewb4->ival_max(-1, 0), 5);
    EXPECT_EQ(ewb4->ivalc(), 3);
    // Set -1 stands for the first set, so -1 and 0 read the same value. The multiband case below
    // bears this out: -1 gives 0.55 there, while set 2 gives 0.8.
    EXPECT_EQ(ewb4->fval_get(-1, 12), 0.47);
    EXPECT_EQ(ewb4->fval_get(0, 12), 0.47);
    // Past a list: 0 or the empty text, and writes do nothing.
    ewb4->fval_assign(-1, 50, 0.5);
    EXPECT_EQ(ewb4->fval_get(-1, 50), 0);
    // This type has three choices and thirteen values, so the last valid indices are 2 and 12, and
    // 3 and 13 are the first ones past the end.
    EXPECT_EQ(ewb4->ival_get(-1, 3), 0);
    EXPECT_EQ(ewb4->ivalLabel_get(-1, 3), "");
    EXPECT_EQ(ewb4->fvalstr_get(-1, 13), "");
    EXPECT_EQ(ewb4->ival_max(-1, 3), 0);
    // A set that does not exist reads as 0; the other operations need it.
    EXPECT_EQ(ewb4->fval_get(1, 0), 0);
    EXPECT_EQ(ewb4->ival_get(1, 0), 0);
    // Type 3 has a single set, so set 1 is already missing. Code that writes or asks for a label
    // must know that the set exists, as a getter's 0 gives no warning.
    EXPECT_THROW(ewb4->fval_assign(1, 0, 0.5), platform::MissingObjectException);
    EXPECT_THROW(ewb4->ivalLabel_get(1, 0), platform::MissingObjectException);

    // A choice is stored unchecked; reading its label brings it back.
    const Ref<tempoModeSetup> pv = setupOf(6);
    pv->ival_assign(-1, 0, 9);
    // This read has to come before the label is asked for: ivalLabel_get changes the stored
    // choice, here from 9 to 0, whose label is "4".
    EXPECT_EQ(pv->ival_get(-1, 0), 9);
    EXPECT_EQ(pv->ivalLabel_get(-1, 0), "4");
    EXPECT_EQ(pv->ival_get(-1, 0), 0);

    const Ref<tempoModeSetup> mb = setupOf(1);
    mb->reset();
    EXPECT_EQ(mb->fval_get(2, 0), 0.8);
    EXPECT_EQ(mb->fval_get(-1, 0), 0.55);
    EXPECT_EQ(mb->fval_get(3, 0), 0);

    EXPECT_EQ(ewb4->type_fromstr("houg td"), 2);
    // An unknown name gives -1, whereas an unknown number passed to typeStr falls back to the
    // first type's name, "AU".
    EXPECT_EQ(ewb4->type_fromstr("Double Stretch"), -1);
    EXPECT_EQ(ewb4->RequiresMoreModifiers(), 0);
    EXPECT_EQ(ewb4->typeStr(12), "AU");
}

TEST_F(TempoModeSetup, TypeChangeCopiesAndPresetLoaded)
{
    const Ref<tempoModeSetup> s = setupOf(4);
    s->name = QStringLiteral("Mine");
    s->fval_assign(-1, 0, 0.9);
    const Ref<tempoModeSetup> copy = s->Duplicate();
    copy->fval_assign(-1, 0, 0.1);
    EXPECT_EQ(s->fval_get(-1, 0), 0.9);
    EXPECT_EQ(copy->name, "Mine");
    EXPECT_EQ(copy->typeval, 4);
    EXPECT_NE(copy->paramsp, s->paramsp);

    // The type is already 4, so this shows that setting the same type again still discards edits:
    // 0.9 goes back to 0.6.
    s->type_set(4);
    EXPECT_EQ(s->fval_get(-1, 0), 0.6) << "a type change brings its defaults";
    s->fval_assign(-1, 0, 0.9);
    s->reset();
    EXPECT_EQ(s->fval_get(-1, 0), 0.6);
    EXPECT_EQ(s->name, "Mine");

    // A stored "Houg MB" returns to its factory values; other types keep theirs.
    const Ref<tempoModeSetup> mb = setupOf(1);
    for (int set = 0; set < 3; ++set)
        mb->fval_assign(set, 0, 0.3);
    // All three sets hold 0.3 before the call, so the differing 0.55 and 0.46 afterwards show that
    // each band regains its own default.
    mb->PresetLoaded();
    EXPECT_EQ(mb->fval_get(0, 0), 0.55);
    EXPECT_EQ(mb->fval_get(1, 0), 0.46);
    const Ref<tempoModeSetup> ewb4 = setupOf(3);
    ewb4->fval_assign(-1, 0, 0.3);
    ewb4->PresetLoaded();
    EXPECT_EQ(ewb4->fval_get(-1, 0), 0.3);
}

TEST_F(TempoModeSetup, DefaultsAndPresetOrder)
{
    // The defaults are shared static state, so the factory checks must run before slot 3 is filled
    // further down.
    const Ref<tempoModeSetup> factory = Module2::tempoModeDefaultGet(3);
    EXPECT_EQ(factory->typeval, 3);
    EXPECT_EQ(factory->name, "");
    EXPECT_EQ(factory->fval_get(-1, 0), 0.42);
    // Two calls give two objects, so a caller can edit the result without changing what the next
    // caller gets.
    EXPECT_NE(Module2::tempoModeDefaultGet(3), factory);
    // The multiband type comes with its per-band defaults.
    EXPECT_EQ(Module2::tempoModeDefaultGet(1)->fval_get(1, 0), 0.46);

    const Ref<tempoModeSetup> stored = setupOf(3);
    stored->name = QStringLiteral("Stored");
    stored->fval_assign(-1, 0, 0.11);
    Module2::tempoModeDefaultv[3] = stored;
    const Ref<tempoModeSetup> got = Module2::tempoModeDefaultGet(3);
    EXPECT_EQ(got->name, "Stored");
    EXPECT_EQ(got->fval_get(-1, 0), 0.11);
    // Editing the returned set-up must leave the stored one at 0.11, which holds because a filled
    // slot is handed out as a copy.
    got->fval_assign(-1, 0, 0.5);
    EXPECT_EQ(stored->fval_get(-1, 0), 0.11);
    // Slot 13 is the last valid one, although typec reports 10 types; the number is kept in
    // typeval as given.
    EXPECT_EQ(Module2::tempoModeDefaultGet(13)->typeval, 13);
    EXPECT_THROW(Module2::tempoModeDefaultGet(14), platform::OutOfRangeException);

    Module2::sortTempoModePresets();
    EXPECT_TRUE(Module2::tempoModePreset.isEmpty());
    for (const char* name : {"warm", "Bright", "airy", "Warm"}) {
        Module2::tempoModePreset.append(setupOf(2));
        Module2::tempoModePreset.last()->name = QString::fromUtf8(name);
    }
    Module2::sortTempoModePresets();
    QStringList names;
    for (const Ref<tempoModeSetup>& p : Module2::tempoModePreset)
        names.append(p->name);
    // Letter case is ignored, otherwise "Bright" and "Warm" would precede "airy". The two
    // spellings of "warm" then tie and stand in the order they were appended.
    EXPECT_EQ(names, QStringList({"airy", "Bright", "warm", "Warm"}));
}
