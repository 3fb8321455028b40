// Moving the deck's current loop memory while the deck has its loop panel.
#include "model/bridge/pconv.h"
#include "tests/model/decks/deckloopstest.h"
#include "ui/decks/deckcontrols.h"

#include <algorithm>
#include <string>

using platform::New;
using platform::Ref;

namespace {

// An empty fixture, so the test gets its own suite name while SetUp(), the deck and the engine
// helpers come from DeckLoop.
class DeckLoopViews : public DeckLoop {};

} // namespace

TEST_F(DeckLoopViews, MovingTheCurrentMemory)
{
    auto panel = New<Loopsc>();
    struct Case {
        const char* name;
        std::int64_t mode, cueMode;
        bool looping;
        double p, position;
        double expectedP, expectedL;
    } cases[] = {
        {"the start moves, the length stays", 0, 0, false, 10, 30, 30, 4},
        {"in loop cue mode the end moves", 0, 1, false, 10, 30, 10, 20},
        {"the end never before the start", 0, 1, false, 10, 5, 10, 0.001},
        {"mode 1 needs a playing loop", 1, 0, false, 10, 30, 10, 4},
        {"a memory at 0 holds no loop", 0, 0, false, 0, 30, 0, 4},
        {"a playing loop takes it at once", 1, 0, true, 10, 30, 30, 4},
    };
    // The rows share one panel, hooked up again after each SetUp(). Normally the start becomes the
    // position, 10 to 30. In cue mode 1 the length is position minus start, 30 - 10 = 20, and a
    // position of 5 would give -5, so the length is held at 0.001.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        deck->cont_loop = panel;
        deck->loopcuemode = c.cueMode;
        engineLoop(10, c.looping ? 4 : 0);
        const Ref<bookmarkpl> memory = closed(c.p, 4);
        deck->updateLoopStart(c.position, c.mode);
        EXPECT_NEAR(memory->p, c.expectedP, 1e-9);
        EXPECT_NEAR(memory->l, c.expectedL, 1e-9);
        EXPECT_EQ(loopCalls().empty(), !c.looping);
        if (c.looping) {
            EXPECT_EQ(loopCalls().back(), loopin(30, 1, 4, 0.02f));
        }
    }
    EXPECT_EQ(panel->ppla_endedited, 1);

    SetUp();
    closed(10, 4);
    deck->loopcuemode = 1;
    EXPECT_THROW(deck->updateLoopStart(30, 0), platform::MissingObjectException) << "no loop panel";
    EXPECT_EQ(item->loopMemGet()->l, 4);
    // The index is now out of range and the panel is still absent. The different exception shows
    // that the memory is looked up before the panel is needed.
    item->pindl = 3;
    EXPECT_THROW(deck->updateLoopStart(30, 0), platform::OutOfRangeException);
}
