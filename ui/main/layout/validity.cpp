// The checks that keep tab-dependent state in step with the layout.
#include "ui/main/maw.h"

bool maw::updUIValid()
{
    return false;
}
