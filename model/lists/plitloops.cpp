// The entry's cursor into its song's loop memories, and the song's loops.
#include "model/lists/plit.h"

#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/checked.h"

#include <algorithm>

using platform::Ref;

double plit::LoopLength() const { return song().rare().looplength; }
void plit::LoopLength(double length)
{
    if (length != song().rare().looplength)
        song().rareMade().looplength = length;
}

double plit::LoopStart() const { return song().rare().loopstart; }
void plit::LoopStart(double start)
{
    if (start != song().rare().loopstart)
        song().rareMade().loopstart = start;
}

void plit::loopMemCurex()
{
    QList<Ref<bookmarkpl>>& memories = song().loopp;
    // A list without any slot (read from a record, or copied from a song
    // without loops) gets one, so that there always is a current memory.
    if (memories.isEmpty())
        memories.append(nullptr);
    if (memories.size() - 1 < pindl)
        pindl = memories.size() - 1;
    // A cursor set below 0 from outside names the first memory.
    pindl = std::max<std::int64_t>(pindl, 0);
    if (memories[pindl])
        return;
    auto memory = platform::New<bookmarkpl>();
    memory->loop_init();
    memories[pindl] = memory;
}

Ref<bookmarkpl> plit::loopMemGet()
{
    loopMemCurex();
    return song().loopp[pindl];
}

Ref<bookmarkpl> plit::loopMemGetn() const { return platform::At(song().loopp, pindl); }

void plit::loopMemNav(std::int64_t step)
{
    QList<Ref<bookmarkpl>>& memories = song().loopp;
    if (step == -2) {
        pindl = memories.size();
        memories.append(nullptr);
        return;
    }
    pindl = std::min(std::max<std::int64_t>(0, pindl + step), std::int64_t(memories.size()) - 1);
}

void plit::loopMemRename(const QString& name)
{
    loopMemCurex();
    song().loopp[pindl]->s = name;
}

namespace {

// The memory at the cursor, a new empty one when the slot holds none.
bookmarkpl& slot(QList<Ref<bookmarkpl>>& memories, std::int64_t index)
{
    Ref<bookmarkpl>& memory = platform::At(memories, index);
    if (!memory)
        memory = platform::New<bookmarkpl>();
    return *memory;
}

} // namespace

void plit::loopMemSet(const Ref<bookmarkpl>& source)
{
    bookmarkpl& memory = slot(song().loopp, pindl);
    memory.p = source->p;
    memory.l = source->l;
    memory.cr = source->cr;
    memory.val[0] = source->val[0];
    memory.s = source->s;
}

void plit::loopMemSet(double start, double length)
{
    bookmarkpl& memory = slot(song().loopp, pindl);
    memory.p = start;
    memory.l = length;
}

void plit::loopMemSet(const Ref<pplaloop>& loop)
{
    bookmarkpl& memory = slot(song().loopp, pindl);
    memory.p = loop->loopin;
    memory.l = loop->loopout;
    memory.cr = loop->cr;
    memory.val[0] = loop->val[0];
}

double plit::StoredLoopIn(std::int64_t index) const { return platform::At(song().rare().StoredLoopIn, index); }
void plit::StoredLoopIn(std::int64_t index, double value) { platform::At(song().rareMade().StoredLoopIn, index) = value; }
double plit::StoredLoopLength(std::int64_t index) const { return platform::At(song().rare().StoredLoopLength, index); }

void plit::StoredLoopLength(std::int64_t index, double value)
{
    platform::At(song().rareMade().StoredLoopLength, index) = value;
}
