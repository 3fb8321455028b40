// The multiband dynamics stage's construction, which builds its panel.
#include "ui/effects/mbandlim.h"

#include "platform/ref.h"

void mbandlimobj::Constructor(void* first, void* second)
{
    xh = {static_cast<mbandlim*>(first), static_cast<mbandlim*>(second)};
    xhc = second ? 1 : 0;
    view = platform::New<mbandlimsc>();
    view->pmband = this;
    view->Construct();
    init();
    Createeff();
}
