/*
 * Tells by identity whether two views show one playlist, whatever their search or selection.
 */
#include "model/lists/plitliviecompare.h"

#include "model/lists/plitlivie.h"

namespace Module1 {

bool playlistcomp(const platform::Ref<plitlivie>& a, const platform::Ref<plitlivie>& b)
{
    if (!a || !b)
        return false;
    return a->playlist == b->playlist;
}

} // namespace Module1
