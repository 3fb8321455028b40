// The deck actions: one template of rows, registered for every deck
// position under the position's prefix.
#include "input/vocabulary/vocabularyblocks.h"
#include "input/vocabulary/vocabularyrows.h"

#include <array>

namespace vocabulary {

namespace {

// One deck position and its share in the editor's "Common" list. Left, Right, C, D and E set both
// flags. The prelisten player sets only the first, so "Prelisten: play/pause", a Common::deck row,
// is a common action and "Prelisten: headphones", a Common::deckP row, is not.
struct DeckPosition {
    // Not the index into deckPositions: "Deck C: " is position 5 but the fourth entry.
    std::int64_t position;
    // Opens the action's full name, which is the key in each group's dictionary and in the
    // shortcuts file, so changing it cuts stored keys off from the action. CategoryAdmits also
    // goes by these openings, "Deck C:" for one.
    const char* prefix;
    bool common;  // D: the deck's actions are common ones
    bool commonP; // P: as D, but not for the prelisten player
};

// Positions 3 and 4 have no deck and register nothing.
constexpr std::array<DeckPosition, 12> deckPositions{{
    {0, "Deck Left: ", true, true},
    {1, "Deck Right: ", true, true},
    {2, "Deck Selected: ", false, false},
    {5, "Deck C: ", true, true},
    {6, "Deck D: ", true, true},
    {7, "Deck E: ", true, true},
    {8, "Deck F: ", false, false},
    {9, "Deck G: ", false, false},
    {10, "Deck Editor A: ", false, false},
    {11, "Deck Editor B: ", false, false},
    {12, "Deck Editor C: ", false, false},
    {13, "Prelisten: ", true, false},
}};

// Where a row counts an index, the order of its names matters: the crossfader names take 0, 1 and
// 2 as second index, the tempo modifier buttons 0, 1 and 2 as first. The a, b and c steps start at
// 2, 5 and 30 seconds. kregindfval writes such a value on a new shortcut only, so a changed number
// here leaves stored ones as they are.
const Row beforeLoops[] = {
    {.op = Op::kregcom, .common = Common::deck, .positions = notEditors, .names = {"load"}},
    {.names = {"Playlist File Menu", "clear", "Ignore File Samplerate"}},
    {.op = Op::kregind,
     .i0 = block(),
     .i1 = counter(0),
     .grouping = 26,
     .positions = decksCtoG,
     .names = {"Crossfader to Left", "Crossfader to Mid", "Crossfader to Right"}},
    {.op = Op::kregcom, .common = Common::deck, .names = {"play/pause", "cue", "save point"}},
    {.names = {"add bookmark", "delete bookmark", "prev bookmark", "next bookmark", "add loop", "delete loop",
               "prev loop", "next loop"}},
    // The leading blank gives two blanks after the prefix's colon.
    {.positions = notPrelisten,
     .names = {" tempo preset 1", " tempo preset 2", " tempo preset 3", " tempo preset 4", " tempo preset 5",
               " tempo preset 6", " tempo preset 7", " tempo preset 8", " tempo preset 9"}},
    {.op = Op::kregind,
     .i0 = counter(0),
     .names = {"tempo Modifier Btn 1", "tempo Modifier Btn 2", "tempo Modifier Btn 3"}},
    {.names = {"Notes..."}},
    {.op = Op::kregcom, .common = Common::deckP, .names = {"whole wave"}},
    {.op = Op::kregindfval,
     .common = Common::deck,
     .value = 2,
     .unit = "secs",
     .names = {"back step a", "forward step a"}},
    {.op = Op::kregindfval, .value = 5, .unit = "secs", .names = {"back step b", "forward step b"}},
    {.op = Op::kregindfval,
     .common = Common::deck,
     .value = 30,
     .unit = "secs",
     .names = {"back step c", "forward step c"}},
    {.names = {"file start"}},
    {.op = Op::kregindfval, .value = 30, .unit = "secs", .names = {"file end - v"}},
};

// Registered with the loop category.
const Row loops[] = {
    {.op = Op::kregcom, .common = Common::deckP, .names = {"loop in", "loop out"}},
    {.names = {"loop out from cue", "loop as sample", "loop as sample/loop", "loop as loop", "loop left len",
               "loop right len", "loop halve", "loop double", "loop halve direct", "loop double direct",
               "loop left direct", "loop right direct"}},
    // The second index counts 0 to 7 over the eight steps.
    {.op = Op::kregindfval, .i0 = block(), .i1 = counter(0), .value = 0.1, .unit = "secs", .repeat = 3,
     .names = {"loop +", "loop -"}},
    {.op = Op::kregindfval, .i0 = block(), .i1 = counter(2), .value = 0.5, .unit = "secs", .repeat = 3,
     .names = {"loop + _", "loop - _"}},
    {.op = Op::kregindfval, .i0 = block(), .i1 = counter(4), .value = 0.1, .unit = "secs", .repeat = 3,
     .names = {"loop left", "loop right"}},
    {.op = Op::kregindfval, .i0 = block(), .i1 = counter(6), .value = 0.5, .unit = "secs", .repeat = 3,
     .names = {"loop left _", "loop right _"}},
    {.names = {"loop go"}},
};

// In the nine fade rows the first index and the seconds go in pairs, 1 with 3, 2 with 6 and 3 with
// 12, alike for in/out, in and out. The up and down actions of volume and gain share the value 10,
// so the direction lies in the name alone.
const Row afterLoops[] = {
    {.names = {"Controller Scroll 1x/2.5x", "Controller Scroll 1x/5x", "Controller Scroll 1x/10x",
               "Controller Scroll 1x/20x"}},
    {.op = Op::kregcom, .common = Common::deckP, .names = {"headphones", "reverse", "bendup", "benddown"}},
    {.names = {"playlist up", "playlist down", "playlist load", "temposync", "zoomwavein", "zoomwaveout",
               "song info", "Comment"}},
    {.op = Op::kregcom, .common = Common::deck, .names = {"backward", "forward"}},
    {.names = {"backward 2x", "forward 2x"}},
    {.positions = notPrelisten, .names = {"filter LP", "filter LP/HP", "filter HP"}},
    {.op = Op::kregindfval, .value = 10, .unit = "(0-100)", .repeat = 3, .positions = notPrelisten,
     .names = {"volume up", "volume down"}},
    {.op = Op::kregind, .positions = notPrelisten, .names = {"volume full", "volume 0"}},
    {.op = Op::kregindfval, .value = 10, .unit = "(0-100)", .repeat = 3, .positions = notPrelisten,
     .names = {"gain up", "gain down"}},
    {.op = Op::kregcom, .common = Common::deckP, .names = {"brake"}},
    // Fade kind + speed; the speed number is the first index. " fast " has
    // a blank on both sides, " med" and " slow" have not.
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 3, .unit = "secs", .names = {"fade in/out fast "}},
    {.op = Op::kregindfval, .i0 = fixed(2), .value = 6, .unit = "secs", .names = {"fade in/out med"}},
    {.op = Op::kregindfval, .i0 = fixed(3), .value = 12, .unit = "secs", .names = {"fade in/out slow"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 3, .unit = "secs", .names = {"fade in fast "}},
    {.op = Op::kregindfval, .i0 = fixed(2), .value = 6, .unit = "secs", .names = {"fade in med"}},
    {.op = Op::kregindfval, .i0 = fixed(3), .value = 12, .unit = "secs", .names = {"fade in slow"}},
    {.op = Op::kregindfval, .i0 = fixed(1), .value = 3, .unit = "secs", .names = {"fade out fast "}},
    {.op = Op::kregindfval, .i0 = fixed(2), .value = 6, .unit = "secs", .names = {"fade out med"}},
    {.op = Op::kregindfval, .i0 = fixed(3), .value = 12, .unit = "secs", .names = {"fade out slow"}},
};

} // namespace

// Runs the three tables for each position, so a row added to a table brings one action per name
// and deck unless its positions narrow it. An action no longer registered is not marked in tsd1,
// and kregclean then removes it from the groups.
void registerDecks(pprefs& prefs)
{
    for (const DeckPosition& deck : deckPositions) {
        // A fresh block per deck, so no setting carries over from the one before. The deck's
        // position fills both number and position.
        Block block{.prefix = QString::fromLatin1(deck.prefix),
                    .number = deck.position,
                    .position = deck.position,
                    .deckCommon = deck.common,
                    .deckCommonP = deck.commonP};
        registerRows(prefs, beforeLoops, block);
        // The kreg functions write kreggroup into a shortcut's grouping unless it is -1, so the
        // loop actions get 19.
        block.kreggroup = 19;
        registerRows(prefs, loops, block);
        // Back to -1, or the rows of afterLoops would be filed under 19 as well.
        block.kreggroup = -1;
        registerRows(prefs, afterLoops, block);
    }
}

} // namespace vocabulary
