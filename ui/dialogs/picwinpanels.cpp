/*
 * Creates the three list panels in picwin's shared references and refreshes the library panel for
 * view mode 5. BuildPanels has to run before applyViewMode can do anything, since that returns
 * while imglib is null.
 */
#include "ui/dialogs/picwinpanels.h"

#include "platform/ref.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"

using platform::New;
using platform::Ref;

namespace {

Ref<piclistsc> makePanel(const QString& control, const QString& list, std::int64_t form)
{
    auto panel = New<piclistsc>();
    panel->Constructor();
    panel->s_name = control;
    panel->Construct(list, form);
    return panel;
}

} // namespace

namespace picwin {

void BuildPanels()
{
    // Closed sets the three references to null, so the next window gets new panels, while a
    // repeated call for the same window keeps those it has.
    if (!history)
        history = makePanel(QStringLiteral("hist"), QStringLiteral("history"), 0);
    if (!bookmarks)
        bookmarks = makePanel(QStringLiteral("bm"), QStringLiteral("bookmarks"), 0);
    if (!imglib)
        imglib = makePanel(QStringLiteral("img lib"), QStringLiteral("img lib"), 2);
}

void applyViewMode()
{
    if (!canvas || !imglib || viewModev != 5)
        return;
    if (const Ref<songListsc> list = imglib->list.Get())
        list->AUtoSizeColumns(2);
    imglib->updThumb();
    // Columns and preview are brought up to date even for a hidden panel; only the painting is
    // skipped.
    if (!window || !window->isVisible() || !imglib->s_Visibleget())
        return;
    imglib->Draw(nullptr, false, false);
    canvas->RefreshAll();
}

} // namespace picwin
