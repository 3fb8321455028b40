// The composition undo stack, driven through a small document whose whole
// state is one text, serialised to bytes and reopened from them; questions
// answered by scripted windows. Then the song lists' side.
#include "base/undo/undomodule.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "platform/memoryblock.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

#include <functional>

using platform::New;
using platform::Ref;

namespace {

// A document whose state is its text.
class textDoc : public UndoDocument {
public:
    explicit textDoc(QString n) : name(std::move(n)) {}
    void undoStore(const QString& label, std::int64_t kind) override
    {
        // Hands over the text as it is at the time of the call, so the stored step holds the state
        // before the edit that follows.
        UndoModule::mAddUndoComp(platform::Self(this), New<platform::MemoryBlock>(text.toUtf8()), label, kind);
    }
    void undoLoad(const Ref<UndoObj>& step) override { text = QString::fromUtf8(step->data->Bytes()); }

    QString name;
    QString text = QStringLiteral("s0");
};

// Answers every question with Yes, or with No while `yes` is false.
class answeringWindows : public ScriptedWindows {
public:
    void AskQuestion(QuestionWindow& window) override
    {
        // The reply is scripted before the base class handles the question, and `yes` is read anew
        // for each one, so a case can switch from No to Yes between two steps.
        Script(yes ? PressReturn() : PressEscape());
        ScriptedWindows::AskQuestion(window);
    }
    bool yes = true;
};

void freshSettings()
{
    Globals::Prefs = New<pprefs>();
    Globals::Prefs->InitPrefs();
}

// What one table case works on. A new one is made for each case, so both documents start at "s0"
// and the list of questions asked starts empty.
struct World {
    Ref<textDoc> a = New<textDoc>(QStringLiteral("a"));
    Ref<textDoc> b = New<textDoc>(QStringLiteral("b"));
    answeringWindows windows;
    int changes = 0;

    // A change as an editor makes it: the snapshot first, then the edit.
    void change(const Ref<textDoc>& doc, const QString& label, const QString& after)
    {
        UndoModule::undoStoreClp(doc, label);
        doc->text = after;
    }
    // Changes A and B of a: s0, then s1 after A, s2 after B.
    void changeAB()
    {
        // Step A holds s0 and step B holds s1, while s2 exists in the document alone. The first
        // undo therefore has to store s2 as a redo step before it loads s1, or there would be
        // nothing to redo to.
        change(a, QStringLiteral("A"), QStringLiteral("s1"));
        change(a, QStringLiteral("B"), QStringLiteral("s2"));
    }
};

// The stack as "document/label", a redo step marked "*".
QStringList stack()
{
    QStringList steps;
    // The cast relies on the documents in these tests all being textDoc.
    for (const Ref<UndoObj>& step : UndoModule::undoar)
        steps << static_cast<textDoc&>(*step->clp).name + QLatin1Char('/') + step->name +
                     (step->redo ? QStringLiteral("*") : QString());
    return steps;
}

// The labels left after changes c0 to c41: 40 steps c0 to c39, then c41 in the place of c40. That
// makes 41 steps, with the position at index 40.
QStringList manyDistinct()
{
    QStringList steps;
    for (int i = 0; i < 40; ++i)
        steps << QStringLiteral("a/c%1").arg(i);
    return steps << QStringLiteral("a/c41");
}

// One row: `run` acts on a fresh World, and the remaining fields are compared afterwards.
// `position` is the expected undoarp, an index into the stack, and `questions` lists the messages
// in the order they were asked.
struct Case {
    const char* what;
    std::function<void(World&)> run;
    QStringList stack;
    std::int64_t position;
    QStringList questions;
    QString shown; // a's text at the end
    bool undoAvailable;
    bool redoAvailable;
};

class Undo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stack and the settings are globals, so whatever an earlier test left there has to go
        // before this one starts.
        freshSettings();
        UndoModule::undoar_reset();
    }
    void TearDown() override
    {
        // Takes the scripted windows out of use first, in case a test ended while they were still
        // set.
        SetWindows(nullptr);
        UndoModule::undoar_reset();
        Globals::Prefs = nullptr;
    }
};

TEST_F(Undo, CompositionStackTable)
{
    using namespace UndoModule;
    const QString undoB = QStringLiteral("Undo: B?"), undoA = QStringLiteral("Undo: A?");
    const QString redoA = QStringLiteral("Redo: A?"), redoB = QStringLiteral("Redo: B?");
    const std::vector<Case> cases = {
        {"empty stack: undo and redo do nothing, the first change lands at 0",
         [](World& w) {
             EXPECT_FALSE(mUndoAvailable());
             EXPECT_FALSE(mRedoAvailable());
             mDoUndo();
             mDoRedo();
             w.change(w.a, QStringLiteral("A"), QStringLiteral("s1"));
         },
         {"a/A"}, 0, {}, "s1", true, false},
        {"undo twice and redo twice walk the states, one redo step on the top",
         [](World& w) {
             // Positions in this walk: 1 after both changes, still 1 after the first undo because
             // the redo step lands above at index 2, then 0, 1 and 2. A redo is asked about with
             // the label of the step below its target, so going from 0 to 1 asks "Redo: A?".
             w.changeAB();
             mDoUndo();
             EXPECT_EQ(w.a->text, "s1");
             mDoUndo();
             EXPECT_EQ(w.a->text, "s0");
             mDoRedo();
             EXPECT_EQ(w.a->text, "s1");
             mDoRedo();
         },
         {"a/A", "a/B", "a/B*"}, 2, {undoB, undoA, redoA, redoB}, "s2", true, false},
        {"a change after undoing to 0 replaces the whole stack",
         [](World& w) {
             // At position 0 the document shows s0 again. The snapshot for C takes index 0, and A,
             // B and the redo step all disappear.
             w.changeAB();
             mDoUndo();
             mDoUndo();
             w.change(w.a, QStringLiteral("C"), QStringLiteral("s3"));
         },
         {"a/C"}, 0, {undoB, undoA}, "s3", true, false},
        {"an identical snapshot relabels the newest step",
         [](World& w) {
             // The edit labelled A leaves the text at s0, so the snapshot for B equals the one
             // already stored. One step remains, with the newer label.
             w.change(w.a, QStringLiteral("A"), QStringLiteral("s0"));
             w.change(w.a, QStringLiteral("B"), QStringLiteral("s1"));
         },
         {"a/B"}, 0, {}, "s1", true, false},
        {"an identical snapshot relabels a redo step on the top and keeps its mark",
         [](World& w) {
             // After the redo the position is 2 and the document shows s2, which is what the redo
             // step on top holds. The snapshot for D is equal to it, so the label changes and no
             // step is added.
             w.changeAB();
             mDoUndo();
             mDoRedo();
             w.change(w.a, QStringLiteral("D"), QStringLiteral("s3"));
         },
         {"a/A", "a/B", "a/D*"}, 2, {undoB, redoB}, "s3", true, false},
        {"the 42nd distinct snapshot of one composition drops its newest step",
         [](World& w) {
             // The snapshots are s0, t0, t1 and so on up to t40, all different, so none of these
             // changes is merged into the step before it.
             for (int i = 0; i < 42; ++i)
                 w.change(w.a, QStringLiteral("c%1").arg(i), QStringLiteral("t%1").arg(i));
         },
         manyDistinct(), 40, {}, "t41", true, false},
        {"undo at 0 below a redo step does nothing",
         [](World& w) {
             w.changeAB();
             mDoUndo();
             mDoUndo();
             // Availability stays true at position 0 while a redo step exists, so it does not
             // promise that an undo will move. The third undo asks no question either.
             EXPECT_TRUE(mUndoAvailable());
             mDoUndo();
         },
         {"a/A", "a/B", "a/B*"}, 0, {undoB, undoA}, "s0", true, true},
        {"a step's label is asked about in title case",
         [](World& w) {
             w.change(w.a, QStringLiteral("edit effect chain"), QStringLiteral("s1"));
             mDoUndo();
         },
         {"a/edit effect chain", "a/edit effect chain*"}, 0, {"Undo: Edit Effect Chain?"}, "s0", true, true},
        {"\"comp confirm undo\" 0 asks nothing and every step proceeds",
         [](World& w) {
             // The setting is read from the global preferences, which are made anew before each
             // case, so the next row asks its questions again.
             Globals::Prefs->SetInt(QStringLiteral("comp confirm undo"), 0);
             w.changeAB();
             mDoUndo();
             mDoUndo();
             mDoRedo();
         },
         {"a/A", "a/B", "a/B*"}, 1, {}, "s1", true, true},
        {"a declined undo at the top stores and loads nothing",
         [](World& w) {
             w.changeAB();
             // Set after the changes and before the undo. Had the refused undo stored its redo
             // step first, the stack would end in "a/B*".
             w.windows.yes = false;
             mDoUndo();
         },
         {"a/A", "a/B"}, 1, {undoB}, "s2", true, false},
        {"a declined redo keeps the position at the state shown",
         [](World& w) {
             w.changeAB();
             mDoUndo();
             mDoUndo();
             // The refused redo leaves the position at 0, so the second attempt asks "Redo: A?"
             // again and then moves to 1. A position advanced before the answer would have asked
             // about B.
             w.windows.yes = false;
             mDoRedo();
             w.windows.yes = true;
             mDoRedo();
         },
         {"a/A", "a/B", "a/B*"}, 1, {undoB, undoA, redoA, redoA}, "s1", true, true},
        {"clearing one composition keeps the others' order and clamps the position",
         [](World& w) {
             w.change(w.a, QStringLiteral("A"), QStringLiteral("s1"));
             w.change(w.b, QStringLiteral("X"), QStringLiteral("x1"));
             w.change(w.a, QStringLiteral("B"), QStringLiteral("s2"));
             w.change(w.b, QStringLiteral("Y"), QStringLiteral("x2"));
             w.change(w.a, QStringLiteral("C"), QStringLiteral("s3"));
             // Five steps lie in the order A, X, B, Y, C. Removing those of document a leaves X
             // and Y, and position 4 is brought down to 1, the last index left.
             EXPECT_EQ(undoarp, 4);
             mClearUndoComp(w.a);
             EXPECT_EQ(mLastUndoComp(w.a), -1);
             mDoUndo();
             // Step Y was stored while b showed x1, so undoing it brings x1 back. Document a keeps
             // its s3, since clearing its steps does not touch its text.
             EXPECT_EQ(w.b->text, "x1");
         },
         {"b/X", "b/Y", "b/Y*"}, 1, {QStringLiteral("Undo: Y?")}, "s3", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so each row has to clear the stack and the settings
        // itself.
        undoar_reset();
        freshSettings();
        World world;
        SetWindows(&world.windows);
        c.run(world);
        EXPECT_EQ(stack(), c.stack);
        EXPECT_EQ(undoarp, c.position);
        QStringList asked;
        for (const QuestionWindow& question : world.windows.questions) {
            asked << question.message;
            EXPECT_EQ(question.captions[1], "No");
            EXPECT_EQ(question.captions[2], "Yes");
            EXPECT_FALSE(question.addcheckboxv);
        }
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(world.a->text, c.shown);
        EXPECT_EQ(mUndoAvailable(), c.undoAvailable);
        EXPECT_EQ(mRedoAvailable(), c.redoAvailable);
        // 1 marks the composition stack as the one last stored to, 0 the song lists. Each row
        // makes at least one change, so it is 1 at the end of all of them.
        EXPECT_EQ(lastUndoMode, 1);
        // The windows belong to this iteration's World and must be out of use before it is
        // destroyed.
        SetWindows(nullptr);
    }
}

TEST_F(Undo, MissingDocumentOrSnapshotStoresNothingAndResetEmpties)
{
    using namespace UndoModule;
    auto doc = New<textDoc>(QStringLiteral("a"));
    undoStoreClp(nullptr, QStringLiteral("A"));
    EXPECT_EQ(lastUndoMode, 0);
    // A missing snapshot adds no step but still switches the mode to 1, unlike the missing
    // document above, which leaves it at 0.
    mAddUndoComp(doc, nullptr, QStringLiteral("A"), 0);
    EXPECT_TRUE(undoar.empty());
    EXPECT_EQ(lastUndoMode, 1);
    undoStoreClp(doc, QStringLiteral("A"));
    EXPECT_EQ(undoar.size(), 1u);
    undoar_reset();
    EXPECT_TRUE(undoar.empty());
    EXPECT_EQ(undoarp, 0);
    EXPECT_EQ(lastUndoMode, 0);
}

TEST_F(Undo, SongListsStepThroughTheirOwnStates)
{
    using namespace UndoModule;
    struct ListCase {
        std::size_t states;
        std::int64_t index;
        bool undo, redo;
    };
    // The index counts back from the newest state: undo raises it and redo lowers it. With 3
    // states, index 0 can only undo, 1 can go both ways and 2 can only redo. A single state leaves
    // nothing to step to.
    const ListCase cases[] = {
        {0, 0, false, false}, {1, 0, false, false}, {3, 0, true, false}, {3, 1, true, true}, {3, 2, false, true},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.states << " states, index " << c.index);
        songListsc list;
        list.UndoState.resize(c.states);
        list.UndoStateIndex = c.index;
        EXPECT_EQ(UndoAvailable(list), c.undo);
        EXPECT_EQ(RedoAvailable(list), c.redo);
        DoUndo(list);
        EXPECT_EQ(list.UndoStateIndex, c.index + (c.undo ? 1 : 0));
        // DoUndo may have moved the index, so it is put back before the redo is tried from the
        // same place.
        list.UndoStateIndex = c.index;
        DoRedo(list);
        EXPECT_EQ(list.UndoStateIndex, c.index - (c.redo ? 1 : 0));
    }

    songListsc list;
    // Set to 1 first so that the change to 0 can be seen.
    lastUndoMode = 1;
    mAddUndoList(list);
    EXPECT_EQ(lastUndoMode, 0);
}

} // namespace
