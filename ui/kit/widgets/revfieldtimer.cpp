/*
 * Forwards each firing to the view while its weak reference resolves.
 */
#include "ui/kit/widgets/revfieldtimer.h"

#include "ui/kit/widgets/revisionfieldsc.h"

void revfieldtimer::Event_Action()
{
    if (const platform::Ref<RevisionFieldsc> view = fie.Get())
        view->timer();
}
