/*
 * Keeps plain state and draws nothing: starting clears the end mark and counts up, while Show and
 * Closer switch visible.
 */
#include "ui/pictures/slideshowwin.h"

#include "ui/lists/piclistsc.h"

void slideshowwin::Construct(const platform::Ref<piclistsc>& panel) { weblist = panel; }

void slideshowwin::Started()
{
    reachedEnd = 0;
    ++startedCount;
}

void slideshowwin::Closer()
{
    weblist = platform::WeakRef<piclistsc>();
    visible = false;
}

void slideshowwin::UpdLoop() { reachedEnd = 0; }

void slideshowwin::UpdColor() {}

void slideshowwin::Show() { visible = true; }
