// The whole action vocabulary in its fixed registration order: the named
// blocks, then the items of the seven application menus. It runs once per
// start-up, while the shortcut groups are read.
#include "input/vocabulary/vocabularyblocks.h"
#include "input/vocabulary/vocabularyrows.h"

#include "input/vocabulary/shortcutmenus.h"
#include "base/settings/prefs.h"
#include "input/keys/keybmod.h"

#include <array>

namespace vocabulary {

namespace {

// The last name, "pic fullsize viewer", chooses no deck; it stands here because its place in the
// table is its place in the registration order.
const Row selectedDeckRows[] = {
    {.names = {"Selected Deck left", "Selected Deck right", "Selected Deck list", "Selected Deck Main Playlist",
               "Selected Deck l/r", "Selected Deck Deck C", "Selected Deck Deck D", "Selected Deck Deck E",
               "Selected Deck Deck F", "Selected Deck Deck G", "Selected Deck Editor A", "Selected Deck Editor B",
               "Selected Deck Editor C", "pic fullsize viewer"}},
};

// The record window's keys act while it is in front.
const Row recordRows[] = {
    {.notJustMaw = 1,
     .names = {"Record to New File: Record / Save", "Record to New File: Edit Name", "Record to New File: Cancel",
               "Record to New File: Delete", "Record to New File: Play/Pause", "Record to New File: File Start",
               "Record to New File: Close"}},
};

// "fast" without a trailing blank, unlike the deck fades.
const Row mainFadeRows[] = {
    {.op = Op::kregindfval, .value = 3, .unit = "secs", .names = {"main fade in/out fast"}},
    {.op = Op::kregindfval, .value = 12, .unit = "secs", .names = {"main fade in/out med"}},
    {.op = Op::kregindfval, .value = 30, .unit = "secs", .names = {"main fade in/out slow"}},
};

// The text is the key under which the shortcut groups store the entry, so its exact spelling
// counts, down to the two blanks in "Interface Mid  | Top".
const Row layoutRows[] = {
    {.notJustMaw = 1,
     .names = {"Interface Other Side", "Interface Mid  | Top", "Interface Bottom | Mid | Top",
               "Interface Bottom | Top", "Interface Bottom | Mid"}},
};

const Row talkRows[] = {
    {.op = Op::kregcomcom, .names = {"Artwork Browser: play/pause"}},
    {.names = {"mic", "talkover"}},
};

// "crossfadetoleftmid" and "crossfadetorightmid" also stand in the factory key table, with the
// left and right arrow; a rename has to be made in both places.
const Row crossfaderRows[] = {
    {.names = {"crossfadetoleftslow", "crossfadetocenterslow", "crossfadetorightslow", "crossfadetoleftmid",
               "crossfadetocentermid", "crossfadetorightmid", "crossfadetoleftfast", "crossfadetocenterfast",
               "crossfadetorightfast", "crossfaderlefttemp", "crossfadermiddletemp", "crossfaderrighttemp",
               "Crossfader set to Left Side", "Crossfader set to Middle", "Crossfader set to Right Side"}},
};

// Both names have a factory key without modifiers, the up and the down arrow, found by this same
// text.
const Row selectionRows[] = {
    {.names = {"selectedup", "selecteddown"}},
};

const Row devicesRows[] = {
    {.names = {"Pause after current song", "Show/Hide devices above cursor",
               "Show/Hide devices above and below cursor", "Show/Hide devices below cursor",
               "Show/Hide devices above cursor reset prev", "Show/Hide devices above cursor reset all",
               "splitter mode", "splitter split", "splitter (1) restore"}},
};

// The position in the row becomes the first index: "None" gets 0, "Overline" 1 and "Hidden" 10. A
// name put in the middle would shift the index of every mark after it.
const Row markRows[] = {
    {.op = Op::kregind,
     .i0 = counter(0),
     .names = {"Lists: Marked As: None", "Lists: Marked As: Overline", "Lists: Marked As: Strikeout",
               "Lists: Marked As: Underline", "Lists: Marked As: Line", "Lists: Marked As: Lined",
               "Lists: Marked As: Boxed", "Lists: Marked As: Backwards", "Lists: Marked As: Ovoid",
               "Lists: Marked As: UPPERCASE", "Lists: Marked As: Hidden"}},
};

// One name more than applicationMenus: the list's right-click menu gets an action that opens it,
// but kregvocabulary does not register its items.
const Row menuOpenRows[] = {
    {.names = {"Menu Open: File", "Menu Open: Edit", "Menu Open: Mix", "Menu Open: Main List", "Menu Open: Decks",
               "Menu Open: Devices", "Menu Open: View", "Menu Open: List Right-Click"}},
};

// Only the keys for the menu lookup; the action names are built from the name the found menu
// carries.
constexpr std::array<const char*, 7> applicationMenus{"File", "Edit", "Mix", "Main List", "Decks", "Devices", "View"};

// Calls pprefs directly, so it sets the category 20 and clears it again itself. The first index
// separates the indexed families: 1 for the decks, 2 for the editors and 3 for the editors'
// "Track" actions.
void registerBpm(pprefs& prefs)
{
    prefs.kreggroup = 20;
    prefs.kregcomcom(QStringLiteral("BPM tap"));
    for (const char* name : {"BPM save to Left", "BPM save to Right", "BPM save to List", "Clicks Shuffle Add Value"})
        prefs.kreg(QString::fromLatin1(name), -1, -1, 0);
    // The letter runs two ahead of the index: i = 0 takes the name from alphaindex(2) but
    // registers the indices 1, 0.
    for (std::int64_t i = 0; i < 5; ++i)
        prefs.kregind("BPM save to Deck " + keybmod::alphaindex(i + 2), 1, i, -1, -1);
    for (std::int64_t j = 0; j < 3; ++j) {
        const QString name = "BPM save to Editor " + keybmod::alphaindex(j);
        prefs.kregind(name, 2, j, -1, -1);
        prefs.kregind(name + " Track", 3, j, -1, -1);
    }
    // Restores the value that registerRows also leaves behind, so that a block without a category
    // of its own does not inherit 20.
    prefs.kreggroup = -1;
}

// Registers 30 names, "Tab 1" to "Sub-Tab B 10". It sets no category and so runs under the -1 that
// registerSamplers leaves in kreggroup.
void registerTabs(pprefs& prefs)
{
    for (const char* prefix : {"Tab ", "Sub-Tab A ", "Sub-Tab B "}) {
        for (int k = 1; k <= 10; ++k)
            prefs.kreg(QString::fromLatin1(prefix) + QString::number(k), -1, -1, 0);
    }
}

} // namespace

} // namespace vocabulary

// Registers everything in one pass over the shared state of pprefs. Each block leaves kreggroup at
// -1 for the next, and the calls stand in the order of the vocabulary, so a new block has to go
// where its actions belong in that order.
void pprefs::kregvocabulary()
{
    using namespace vocabulary;
    // Starts from an empty dictionary, so no menu action name of an earlier run stays in it. It
    // has to exist before the menus at the end, because kregmenu writes each item's name into it.
    tsd1 = platform::New<platform::Dictionary>();
    kreggroup = -1;

    // The number is padded with zeros to two digits: 1 gives "key group 01" and 20 gives "key
    // group 20".
    for (int n = 1; n <= 20; ++n)
        kreg(QStringLiteral("key group %1").arg(n, 2, 10, QLatin1Char('0')), -1, -1, 0);
    registerRows(*this, selectedDeckRows, {});
    registerDecks(*this);
    registerEffectChains(*this);
    registerRows(*this, recordRows, {.kreggroup = 27});
    registerRows(*this, mainFadeRows, {});
    registerBpm(*this);
    registerRows(*this, layoutRows, {.kreggroup = 23});
    registerTransitions(*this);
    registerRows(*this, talkRows, {});
    registerRows(*this, crossfaderRows, {.kreggroup = 10});
    registerRows(*this, selectionRows, {});
    registerLists(*this);
    registerRows(*this, devicesRows, {});
    registerSamplers(*this);
    registerTabs(*this);
    registerRows(*this, markRows, {.kreggroup = 22});
    registerRows(*this, menuOpenRows, {.kreggroup = 21});

    // A menu that the lookup does not find is passed over without a message. The menu source must
    // therefore be installed before this runs, or none of the menu items becomes an action.
    for (const char* menu : applicationMenus)
        if (const std::optional<ShortcutMenu> items = shortcutMenu(QString::fromLatin1(menu)))
            kregmenu(items->name, items->items);
}
