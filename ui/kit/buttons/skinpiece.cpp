/*
 * Stops a null lookup here, so callers can use the result unchecked.
 */
#include "ui/kit/buttons/skinpiece.h"

namespace buttons {

platform::Ref<Pocture> skinPiece(const platform::Ref<Pocture>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    return picture;
}

} // namespace buttons
