/*
 * Derives the frontmost state from the application object's focus flag.
 */
#include "app/lifecycle/applicationb.h"

#include "app/appobject.h"

bool applicationb::frontmostmbsv() const { return !app().AppLostFocus; }
