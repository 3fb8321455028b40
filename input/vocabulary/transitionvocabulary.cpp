// The transition editor's actions: preview, shifts and fade lengths as
// value steps, the presets, the edit and solo commands, the buttons of the
// misc window and the transition effect commands.
#include "input/vocabulary/vocabularyblocks.h"
#include "input/vocabulary/vocabularyrows.h"

#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/effects/efftypes.h"

namespace vocabulary {

namespace {

// The category of the tables and presets here. The misc window buttons replace it with 25 through
// their row, the "Add" effect actions with 11 through eachEntry.
constexpr std::int64_t transitionCategory = 24;

// The value steps take the direction as their first index: -1 left or
// shorter, 1 right or longer, 0 the centre.
const Row transitionFirstRows[] = {
    {.op = Op::kregcomcom, .names = {"Transition: Play/Stop Preview"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 0.2, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Left"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 0.2, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Right"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 1, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Left _"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 1, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Right _"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 1, .unit = "n", .repeat = 3,
     .names = {"Transition: View Scroll Left _"}},
    // The only value step without a repeat.
    {.op = Op::kregindfval, .i0 = fixed(0), .value = 1, .unit = "n", .names = {"Transition: View Scroll Center _"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 1, .unit = "n", .repeat = 3,
     .names = {"Transition: View Scroll Right _"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 1, .unit = "n", .repeat = 3,
     .names = {"Transition: Prelisten Move Left _"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 1, .unit = "n", .repeat = 3,
     .names = {"Transition: Prelisten Move Right _"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 0.5, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Offset Left"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 0.5, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Offset Right"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 0.5, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Out Left"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 0.5, .unit = "n", .repeat = 3,
     .names = {"Transition: Shift Out Right"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 0.25, .unit = "secs", .repeat = 3,
     .names = {"Transition: Shorter Fades"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 0.25, .unit = "secs", .repeat = 3,
     .names = {"Transition: Longer Fades"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 0.25, .unit = "secs", .repeat = 3,
     .names = {"Transition: Shorter Fade Out", "Transition: Shorter Fade Out M"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 0.25, .unit = "secs", .repeat = 3,
     .names = {"Transition: Longer Fade Out", "Transition: Longer Fade Out M"}},
    {.op = Op::kregindfval, .i0 = fixed(-1), .value = 0.25, .unit = "secs", .repeat = 3,
     .names = {"Transition: Shorter Fade In"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 0.25, .unit = "secs", .repeat = 3,
     .names = {"Transition: Longer Fade In"}},
    {.names = {"Transition: Editor wave height alt"}},
    {.op = Op::kregcomcom, .names = {"Transition: Edit Previous"}},
};

// The order of the names fixes the order of registration, which is why kinds of registration
// alternate between the rows. For the misc window the counter gives "Button (from Left) 1" the
// index 0 and button 5 the index 4; their category and notJustMaw are written after the
// registration, once the entries exist.
const Row editRows[] = {
    {.op = Op::kregcomcom, .names = {"Transition: Edit Next"}},
    {.names = {"Transition: Edit First / Main Decks", "Transition: Solo A", "Transition: Solo B",
               "Transition: Solo Off"}},
    {.op = Op::kregcomcom, .names = {"Transition: Effects", "Transition: sample"}},
    {.names = {"Transition: sample effects", "Transition: sample deck"}},
    // The buttons of the misc window act outside the main window too.
    {.op = Op::kregind,
     .i0 = counter(0),
     .grouping = 25,
     .notJustMaw = 1,
     .names = {"Misc Window: Button (from Left) 1", "Misc Window: Button (from Left) 2",
               "Misc Window: Button (from Left) 3", "Misc Window: Button (from Left) 4",
               "Misc Window: Button (from Left) 5"}},
    {.names = {"Transition: Effects: Point editor", "Transition: Effects: set area mode", "Transition: Effects: reset",
               "Transition: Effects: Current", "Transition: Effects: Current / Next", "Transition: Effects: Next",
               "Transition: Effects: Copy Effect Points", "Transition: Effects: Copy Param Points",
               "Transition: Effects: Paste Effect Points", "Transition: Effects: Paste Param Points",
               "Transition: Effects: Remove Effect", "Transition: Effects: Remove All Effects"}},
};

// Kept apart from the rows above because the "Add" actions, one per effect, are registered between
// the two tables.
const Row popupRows[] = {
    {.names = {"Transition: Effects: popup1 down", "Transition: Effects: popup1 up",
               "Transition: Effects: popup2 down", "Transition: Effects: popup2 up"}},
};

} // namespace

// Registers in five steps: the value steps, the presets, the edit commands, one "Add" per effect
// and the popup commands. The tables go through registerRows with the shared block; the two loops
// call pprefs directly and have to look after kreggroup themselves.
void registerTransitions(pprefs& prefs)
{
    const Block block{.kreggroup = transitionCategory};
    // A value step passes its direction and its size separately: "Transition: Shift Left" reaches
    // kregindfval with the first index -1, the value 0.2 and the unit "n", and only then gets its
    // repeat of 3. The size itself stays positive in both directions.
    registerRows(prefs, transitionFirstRows, block);

    // registerRows has just put kreggroup back to -1; without this line the presets would be
    // registered under that value and not under 24.
    prefs.kreggroup = transitionCategory;
    // Names count from 1 and indices from 0, with 30 presets under each prefix. "Transition:
    // Preset n.7" and "Transition: Default Preset n.7" both pass 6, -1, -1, -1, so only the name
    // tells the two families apart.
    for (const char* preset : {"Transition: Preset n.", "Transition: Default Preset n."}) {
        for (std::int64_t i = 1; i <= 30; ++i)
            prefs.kregind(QString::fromLatin1(preset) + QString::number(i), i - 1, -1, -1, -1);
    }
    registerRows(prefs, editRows, block);

    // One "Add" per effect: category 11, index 0 100 and index 1 the
    // effect's menu position.
    prefs.kreggroup = transitionCategory;
    // Comes before the effect names are read in the loop. registerEffectChains makes the same
    // call, but with its own call here this block does not depend on the other having run first.
    effm::efNamesSet();
    for (std::int64_t effect = 0; effect < effm::count; ++effect) {
        // The same string goes to kreg and to eachEntry, since the second finds the entries by the
        // name the first registered. These names come from AvailableName, whereas the effect
        // chains use efnames.
        const QString name = "Transition: Effects: Add " + effm::AvailableName(effect);
        // kreg is given no effect number, so category and indices have to be written into the
        // entries afterwards. In the other order eachEntry would pass over the groups that lack
        // the name.
        prefs.kreg(name, -1, -1, 0);
        // Runs once for each shortcut group holding the name, and sets the values on entries that
        // were already there as well as on new ones. For the effect at position 4 each entry ends
        // with category 11 and the indices 100 and 4.
        eachEntry(name, [effect](KeyShortcutContainer& entry) {
            entry.grouping = 11;
            entry.ind[0] = 100;
            entry.ind[1] = effect;
        });
    }
    // Sets kreggroup anew and leaves it at -1, which ends the category the loop above ran under.
    registerRows(prefs, popupRows, block);
}

} // namespace vocabulary
