/*
 * Fills a stored loop's crossfade and first value from the saved settings.
 */
#include "model/bookmarks.h"

#include "app/prefs.h"

void bookmarkpl::loop_init()
{
    val[0] = double(Globals::Prefs->Int(QStringLiteral("prev loop as sample"), 0));
    cr = Globals::Prefs->Float(QStringLiteral("prev loop cf"), 0.25);
}
