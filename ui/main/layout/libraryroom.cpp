// The first window of a first start: the factory tab's panels stack higher
// than a laptop screen, and the library list under them would get no rows
// at all. Its collapsible panels but the first and the decks fold, the last
// first, until the list shows a few rows; the folds are the tab's own, so the
// user opens them again with the panels' handles.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/values/tabclass.h"
#include "platform/checked.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

namespace {

// Rows the library list shows at least, where folding panels can give them.
constexpr std::int64_t wantedRows = 6;

// The decks stay open: they are what the tab is for.
bool isDeckPanel(const QString& name) { return name.startsWith(QStringLiteral("Deck")); }

bool libraryHasRoom()
{
    const platform::Ref<songListsc>& list = mawra::tlist;
    const platform::Ref<plistertsyd>& host = mawra::tlistview;
    return !list || !host || (host->s_Visibleget() && list->TotalVisiblefloor() >= wantedRows);
}

} // namespace

void maw::MakeRoomForTheLibrary()
{
    const platform::Ref<TabClass> tab = Globals::ctab;
    if (!tab || !tab->Collapsible || tab->hidecollapsers() || !tab->showlibraryval)
        return;
    // The first panel stays open: a tab whose panels are all folded shows
    // only their handles.
    for (std::int64_t i = std::int64_t(tab->Shown.size()) - 1; i > 0 && !libraryHasRoom(); --i) {
        const QString name = platform::At(tab->Shown, i);
        if (isDeckPanel(name) || tab->DeviceCollapsed(name) || tab->hidden.contains(name))
            continue;
        tab->DeviceCollapsed(name, true);
        UpdUI(false, 0, -1);
    }
}
