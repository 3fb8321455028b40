#include "ui/dialogs/picwinpanels.h"

#include "platform/ref.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltsc.h"

using platform::New;
using platform::Ref;

namespace {

Ref<piclistsc> makePanel(const QString& name, std::int64_t form)
{
    auto panel = New<piclistsc>();
    panel->Constructor();
    panel->s_name = name;
    panel->wid = picwin::canvas->width();
    panel->hei = picwin::canvas->height();
    panel->Construct(name, form);
    picwin::canvas->adder(0, panel, 0, 0, false, false);
    panel->Resized();
    return panel;
}

void showIf(const Ref<sc>& control, bool visible)
{
    if (control && control->s_Visibleget() != visible)
        control->s_visible(false, visible);
}

} // namespace

namespace picwin {

void BuildPanels()
{
    if (!canvas || imglib)
        return;
    history = makePanel(QStringLiteral("history"), 0);
    bookmarks = makePanel(QStringLiteral("bookmarks"), 0);
    imglib = makePanel(QStringLiteral("img lib"), 2);
}

void applyViewMode()
{
    if (!canvas)
        return;
    const bool panelShown = viewModev == 2 || viewModev == 3 || viewModev == 5;
    showIf(view, !panelShown);
    showIf(history, viewModev == 2);
    showIf(bookmarks, viewModev == 3);
    showIf(imglib, viewModev == 5);
    if (viewModev == 5 && imglib) {
        if (const Ref<songListsc> list = imglib->list.Get())
            list->AUtoSizeColumns(2);
        imglib->updThumb();
    }
    // The panel shown paints over what the one before left on the canvas;
    // a hidden window is drawn when it is shown.
    if (!window || !window->isVisible())
        return;
    for (const Ref<piclistsc>& panel : {history, bookmarks, imglib})
        if (panel && panel->s_Visibleget())
            panel->Draw(nullptr, false, false);
    canvas->RefreshAll();
}

} // namespace picwin

void picwinCanvas::keydown(const QString& key)
{
    if (picwin::viewModev == 4 && key.startsWith(QChar(27)))
        picwin::viewMode(picwin::lastViewModeT);
}
