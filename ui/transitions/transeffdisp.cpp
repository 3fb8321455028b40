#include "ui/transitions/transeffdisp.h"

#include "ui/transitions/xydisp.h"

void transEffDisp::Construct()
{
    if (!pxydisp) {
        pxydisp = platform::New<xydisp>();
        pxydisp->s_name = QStringLiteral("pxydisp");
        pxydisp->Constructor();
    }
    scContainer::Construct();
}
