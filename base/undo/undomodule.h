// The program's undo. Compositions undo by whole-document snapshots on one
// stack shared by every open composition, with a position in it; song lists
// keep their own states, and the module only asks them to step. The Edit
// menu's Undo and Redo act on whichever kind stored an undo state last
// (lastUndoMode). Main thread only; nothing is kept across runs.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace platform {
class MemoryBlock;
}
class songListsc;
class UndoObj;

// What the stack needs of a composition document: storing a snapshot of
// itself (its whole serialised form, handed to UndoModule::mAddUndoComp)
// and reopening itself from a step's snapshot.
class UndoDocument : public platform::Object {
public:
    virtual void undoStore(const QString& label, std::int64_t kind) = 0;
    virtual void undoLoad(const platform::Ref<UndoObj>& step) = 0;
};

// One step: a composition's state before the change named by its label, or
// (redo) its state after the last change, kept on the top while undoing.
class UndoObj : public platform::Object {
public:
    platform::Ref<UndoDocument> clp;
    platform::Ref<platform::MemoryBlock> data;
    QString name;
    bool redo = false;
};

namespace UndoModule {

// The stack, oldest step first; the index of the step whose state is shown
// (the top index while editing); 1 when compositions stored last, 0 for song
// lists.
extern std::vector<platform::Ref<UndoObj>> undoar;
extern std::int64_t undoarp;
extern std::int64_t lastUndoMode;

// Offers a snapshot: kind 1 a redo step, any other an ordinary one. A
// snapshot equal to the composition's newest step only relabels that step
// and moves the position to it; at most 41 steps of one composition stay.
void mAddUndoComp(const platform::Ref<UndoDocument>& comp, const platform::Ref<platform::MemoryBlock>& data,
                  const QString& label, std::int64_t kind);
// Asks the composition, if any, to store an ordinary step.
void undoStoreClp(const platform::Ref<UndoDocument>& comp, const QString& label);
void mDoUndo();
void mDoRedo();
bool mUndoAvailable();
bool mRedoAvailable();
// Removes the composition's steps; the position goes no higher than the top.
void mClearUndoComp(const platform::Ref<UndoDocument>& comp);
void undoar_reset();
// The index of the composition's newest step, -1 for none.
std::int64_t mLastUndoComp(const platform::Ref<UndoDocument>& comp);
// Drops the steps above the position (replacing the one at it, or a redo
// step on the top) and pushes the step.
void mAddUndo(const platform::Ref<UndoObj>& step);
// Shortens the stack so that the position is its top (-1 empties it).
void mUndoClip();
// Asks "Undo: …?" or "Redo: …?" unless "comp confirm undo" is 0, then has
// the composition reopen itself from the step; false when declined.
bool mUndoLoad(platform::Ref<UndoObj> step, bool redo);

// Song lists, each with its own states (ui/lists/songlistundosteps.cpp).
bool UndoAvailable(const songListsc& list);
bool RedoAvailable(const songListsc& list);
void DoUndo(songListsc& list);
void DoRedo(songListsc& list);
void mAddUndoList(const songListsc& list);

} // namespace UndoModule
