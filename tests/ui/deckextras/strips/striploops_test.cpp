// The loop-memory strip: its label, plus and minus on the song's memories,
// the arrows with and without recalling the memory, play/pause and cue
// recalling it as the deck's loop, and renaming through the label.
#include "stripstest.h"

#include <gtest/gtest.h>

using namespace stripstest;
using platform::New;
using platform::Ref;

namespace {

Ref<bookmarkpl> memory(double start, double length, const QString& name, double fade = 0.25, double sample = 0)
{
    auto m = New<bookmarkpl>(start, name);
    m->l = length;
    m->cr = fade;
    m->val[0] = sample;
    return m;
}

class StripLoops : public Fixture {
protected:
    QList<Ref<bookmarkpl>>& memories() { return deck->TheItem->Song()->loopp; }
    // The song holds memories named A, B, C ... of 2 s at 10 s, 20 s ...
    void holding(int count, std::int64_t current)
    {
        memories().clear();
        for (int i = 0; i < count; ++i)
            memories().append(memory(10.0 * (i + 1), 2, QString(QChar('A' + i))));
        deck->TheItem->pindl = current;
    }
};

} // namespace

TEST_F(StripLoops, TheLabelAndAddingAndDeletingMemories)
{
    const Ref<splitterViewsc> s = strip(2);
    auto panel = New<menustest::CountingLoopPanel>();
    s->loopview = panel;

    // A new song: one empty slot, and the arrows stay on it.
    EXPECT_EQ(label(s), "loop 1 / 1 ");
    for (const char* arrow : {"l", "r"}) {
        click(s, arrow);
        EXPECT_EQ(deck->TheItem->pindl, 0) << arrow;
    }
    EXPECT_EQ(label(s), "loop 1 / 1 ");

    struct Case {
        const char* what;
        const char* button;
        int count;
        std::int64_t current;
        bool loopActive;
        int countAfter;
        std::int64_t currentAfter;
        QString label;
        bool released;
    };
    const std::vector<Case> cases{
        {"plus on the last of three, a loop playing", "p", 3, 2, true, 4, 3, "loop 4 / 4 ", true},
        {"plus, no loop", "p", 1, 0, false, 2, 1, "loop 2 / 2 ", false},
        {"minus on the last of three", "m", 3, 2, true, 2, 1, "loop 2 / 2 B", false},
        {"minus in the middle", "m", 3, 1, false, 2, 1, "loop 2 / 2 C", false},
        {"minus on the only memory", "m", 1, 0, false, 1, 0, "loop 1 / 1 A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holding(c.count, c.current);
        VortaStandin::clear(); // the engine's answers too
        engineLoop(c.loopActive ? 30 : 0, c.loopActive ? 2 : 0);
        click(s, c.button);
        EXPECT_EQ(memories().size(), c.countAfter);
        EXPECT_EQ(deck->TheItem->pindl, c.currentAfter);
        EXPECT_EQ(label(s), c.label);
        EXPECT_EQ(VortaStandin::calls({"player_loopout"}).size(), c.released ? 1u : 0u);
    }
    EXPECT_GE(panel->redraws, 4) << "the loop panel is redrawn after each change";

    // The deck's "add loop" key presses plus.
    holding(1, 0);
    s->Key("p");
    EXPECT_EQ(memories().size(), 2);
    const QImage image = grab(s);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-loop-memories", image.scaled(image.size() * 2)));

    // Without an entry the label is empty and nothing changes.
    deck->TheItem = nullptr;
    EXPECT_TRUE(ask(s, "labeli", 1).IsNull());
    click(s, "p");
    click(s, "m");
}

TEST_F(StripLoops, TheArrowsRecallTheMemoryWhenCuedOrAsked)
{
    const Ref<splitterViewsc> s = strip(2);
    struct Case {
        const char* what;
        bool cued;
        bool plays;
        std::int64_t naviCue;
        Qt::MouseButton button;
        bool recalled;
    };
    const std::vector<Case> cases{
        {"cued", true, false, 0, Qt::LeftButton, true},
        {"playing", false, true, 0, Qt::LeftButton, false},
        {"playing, recalled when playing too", false, true, 1, Qt::LeftButton, true},
        {"playing, a right click", false, true, 0, Qt::RightButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memories() = {memory(10, 2, "A", 0.1, 0), memory(20, 4, "B", 0.7, 1)};
        deck->TheItem->pindl = 1;
        Globals::Prefs->SetInt("loop navi cue", c.naviCue);
        deck->IsCued = c.cued;
        playing(c.plays);
        *deck->LoopInstance = pplaloop();
        deck->LoopInstance->loopin = 99;
        deck->cues = 0;
        click(s, "l", c.button);
        EXPECT_EQ(deck->TheItem->pindl, 0);
        EXPECT_EQ(deck->LoopInstance->loopin, c.recalled ? 10 : 99);
        EXPECT_EQ(deck->cues >= 2, c.recalled) << "cued around the recall";
        // Either way the active loop takes the memory's crossfade and sample
        // value.
        EXPECT_EQ(deck->LoopInstance->cr, 0.1);
        EXPECT_EQ(deck->LoopInstance->val[0], 0);
        EXPECT_EQ(label(s), "loop 1 / 2 A");
    }
    EXPECT_FALSE(open()) << "a right click on an arrow opens no menu";
}

TEST_F(StripLoops, PlayPauseAndCueRecallTheCurrentMemory)
{
    const Ref<splitterViewsc> s = strip(2);
    memories() = {memory(12, 4, "Loop")};

    // Stopped: play/pause plays the memory's loop from its start.
    VortaStandin::clear();
    click(s, "pp");
    EXPECT_EQ(deck->LoopInstance->loopin, 12);
    EXPECT_EQ(deck->LoopInstance->loopout, 4);
    EXPECT_EQ(VortaStandin::calls({"player_loopin"}).size(), 1u);
    // Playing inside that loop: the second press stops the deck.
    playing(true);
    engineLoop(12, 4);
    deck->pauses = 0;
    click(s, "pp");
    EXPECT_EQ(deck->pauses, 1);

    // Cue recalls it and stays there.
    playing(false);
    engineLoop(0, 0);
    *deck->LoopInstance = pplaloop();
    deck->cues = 0;
    click(s, "cue");
    EXPECT_EQ(deck->LoopInstance->loopin, 12);
    EXPECT_EQ(deck->cues, 1);

    // An empty slot only gets a memory of length 0.
    memories() = {nullptr};
    *deck->LoopInstance = pplaloop();
    VortaStandin::clear();
    for (const char* button : {"pp", "cue"})
        click(s, button);
    ASSERT_TRUE(memories()[0]);
    EXPECT_EQ(memories()[0]->l, 0);
    EXPECT_EQ(deck->LoopInstance->loopin, 0);
    EXPECT_TRUE(VortaStandin::calls({"player_loopin"}).empty());
}

TEST_F(StripLoops, ADoubleClickOnTheLabelRenamesTheMemory)
{
    const Ref<splitterViewsc> s = strip(2);
    doubleClick(s, "labeli");
    ASSERT_EQ(windows.nameWindows.size(), 1);
    const Ref<NameWindow> asked = windows.nameWindows.back();
    EXPECT_EQ(asked->text, "") << "an empty slot offers an empty name";
    asked->text = "Break";
    asked->Answer(true);
    EXPECT_EQ(label(s), "loop 1 / 1 Break");
    ASSERT_TRUE(memories()[0]);
    EXPECT_EQ(memories()[0]->l, 0);
    EXPECT_EQ(memories()[0]->s, "Break");
}
