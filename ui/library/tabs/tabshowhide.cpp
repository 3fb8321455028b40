// Showing or hiding a panel of a tab from the interface: the tab's lists
// change (base/values/tabvisibility.cpp) and the main window lays its panels
// out again.
#include "base/values/tabclass.h"

#include "ui/registry/panelhost.h"

void TabClass::setShowHide(const QString& name, std::int64_t mode)
{
    setShowHide1(name, mode);
    panelhost::Host().UpdUI(true, 0, 0);
}
