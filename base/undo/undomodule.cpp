/*
 * Keeps one list of saved states, shared by all compositions, and a position in it. mAddUndoComp
 * filters and limits new states; ordinary ones then pass through mAddUndo, which cuts off what
 * lies past the position. mDoUndo and mDoRedo move the position and load the step there through
 * mUndoLoad, which puts it back into its composition.
 */
#include "base/undo/undomodule.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/contentcompare.h"
#include "base/settings/prefs.h"
#include "platform/memoryblock.h"
#include "platform/text.h"

#include <algorithm>

namespace UndoModule {

std::vector<platform::Ref<UndoObj>> undoar;
std::int64_t undoarp = 0;
std::int64_t lastUndoMode = 0;

namespace {

// Signed, so that an empty list gives -1 and compares properly with the position.
std::int64_t topIndex() { return std::int64_t(undoar.size()) - 1; }

bool topIsRedo() { return !undoar.empty() && undoar.back()->redo; }

} // namespace

std::int64_t mLastUndoComp(const platform::Ref<UndoDocument>& comp)
{
    for (std::int64_t i = topIndex(); i >= 0; --i)
        if (undoar[std::size_t(i)]->clp == comp)
            return i;
    return -1;
}

void mUndoClip()
{
    if (undoarp < 0)
        undoar.clear();
    else if (undoarp < topIndex())
        undoar.resize(std::size_t(undoarp + 1));
}

void mAddUndo(const platform::Ref<UndoObj>& step)
{
    // After an undo the step at the position is the state shown, so the new step replaces it: at
    // position 1 of steps 0 to 2, step 0 stays and the new one becomes step 1.
    if (!undoar.empty() && (undoarp != topIndex() || topIsRedo()))
        --undoarp;
    mUndoClip();
    undoar.push_back(step);
    undoarp = topIndex();
}

void mAddUndoComp(const platform::Ref<UndoDocument>& comp, const platform::Ref<platform::MemoryBlock>& data,
                  const QString& label, std::int64_t kind)
{
    auto step = platform::New<UndoObj>();
    step->clp = comp;
    step->data = data;
    step->name = label;
    lastUndoMode = 1;
    undoarp = std::min(undoarp, topIndex());
    if (!data)
        return;

    const std::int64_t last = mLastUndoComp(comp);
    if (last >= 0) {
        UndoObj& newest = *undoar[std::size_t(last)];
        // An unchanged state adds no step; the newest one takes the new label and the position.
        if (newest.data && !MoreGlobals::isDifferent(newest.data, data)) {
            undoarp = last;
            newest.name = label;
            return;
        }
    }

    // Past 40 steps of one composition its newest one makes way: the oldest
    // states stay reachable.
    const auto count = std::count_if(undoar.begin(), undoar.end(), [&](const auto& s) { return s->clp == comp; });
    if (count > 40) {
        // With 41 steps stored, one goes before the new one is added. The index is valid, as a
        // count above 40 means a step was found.
        undoar.erase(undoar.begin() + last);
        undoarp = std::min(topIndex(), undoarp);
    }

    if (kind == 1) {
        // Added without moving the position, which still names the step being undone to.
        step->redo = true;
        undoar.push_back(step);
    } else {
        mAddUndo(step);
    }
}

void undoStoreClp(const platform::Ref<UndoDocument>& comp, const QString& label)
{
    if (comp)
        comp->undoStore(label, 0);
}

bool mUndoLoad(platform::Ref<UndoObj> step, bool redo)
{
    // The step is held here: storing the state shown first may grow or trim
    // the list the caller took it from.
    if (!step->clp)
        return true;
    QString label = step->name;
    // A step's name tells of the change made after it was stored, so redoing into step 2 asks
    // about step 1's name. The top step is asked about by its own name.
    if (redo && undoarp < topIndex() && undoarp >= 1)
        label = undoar[std::size_t(undoarp - 1)]->name;
    const QString question =
        (redo ? QStringLiteral("Redo: ") : QStringLiteral("Undo: ")) + platform::TitleCase(label) + QStringLiteral("?");
    if (Globals::Prefs->Int(QStringLiteral("comp confirm undo"), 1) != 0 &&
        Globals::messAsker(question, {}, {}, {}, 0) != 1)
        return false;
    // Must come before the load, which replaces the state shown; without it the first undo could
    // not be redone.
    if (!redo && undoarp == topIndex() && !topIsRedo())
        step->clp->undoStore(undoar.back()->name, 1);
    step->clp->undoLoad(step);
    return true;
}

// A declined question puts the position back, so that it names the state
// still shown.
void mDoUndo()
{
    if (undoarp < 0 || undoar.empty())
        return;
    undoarp = std::min(undoarp, topIndex());
    const std::int64_t before = undoarp;
    // At an ordinary top step that step itself is loaded. Otherwise the position's own state is
    // already shown, so the one below is wanted; at 0 there is none.
    if (undoarp != topIndex() || topIsRedo()) {
        if (undoarp == 0)
            return;
        --undoarp;
    }
    if (!mUndoLoad(undoar[std::size_t(undoarp)], false))
        undoarp = before;
}

void mDoRedo()
{
    const std::int64_t before = undoarp;
    ++undoarp;
    if (undoar.empty() || undoarp > topIndex())
        return;
    if (!mUndoLoad(undoar[std::size_t(undoarp)], true))
        undoarp = before;
}

bool mUndoAvailable() { return undoarp >= 0 && !undoar.empty(); }

bool mRedoAvailable() { return undoarp < topIndex(); }

void mClearUndoComp(const platform::Ref<UndoDocument>& comp)
{
    // Runs downwards so that erasing does not shift the indices still to be visited.
    for (std::int64_t i = topIndex(); i >= 0; --i)
        if (undoar[std::size_t(i)]->clp == comp)
            undoar.erase(undoar.begin() + i);
    undoarp = std::min(undoarp, topIndex());
}

void undoar_reset()
{
    undoar.clear();
    undoarp = 0;
    lastUndoMode = 0;
}

} // namespace UndoModule
