/*
 * Prepares the shared name dialog for one request and shows it without waiting. The request's
 * preset, tag and receiver are set after Construct and before the dialog appears, so it is
 * complete when the user sees it.
 */
#include "ui/kit/dialogs/askforname.h"

#include "ui/kit/controls/sc.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

void Module1::askforname_opts(const windowm* window, const QString& preset, const QString& tag,
                              const platform::Ref<sc>& receiver, std::int64_t xOffset, std::int64_t yOffset)
{
    const platform::Ref<namewinSkin> dialog = namewinSkin::instance();
    dialog->Construct();
    dialog->Preset(preset);
    dialog->action = tag;
    dialog->returnto(receiver);
    const int left = window ? window->x() : 0;
    const int top = window ? window->y() : 0;
    // The offsets count from the window's corner: a window at x 200 with xOffset 30 gives 230, and
    // no window gives 30.
    windowmod::PositionWindow(*dialog->window(), left + int(xOffset), top + int(yOffset));
    dialog->ShowModeless();
}
