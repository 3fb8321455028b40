// The master multiband limiter's panel, built with the limiter.
#include "ui/effects/mbandlim.h"

#include "platform/ref.h"

void mbandlimobj::Constructor(void* first, void* second)
{
    setptr(0, first);
    setptr(1, second);
    view = platform::New<mbandlimsc>();
    view->Constructor();
}
