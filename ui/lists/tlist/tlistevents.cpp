// The library track list's handlers of its song list's events: the column
// browsers, the prelisten mark and the removal of entries from the library.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"

using platform::Ref;

bool tlistsc::PreviewItem(const Ref<::plit>& entry)
{
    return Globals::plitSong(entry) == Globals::plitSong(mawra::PreviewItem);
}

bool tlistsc::BrowserVisiblee() { return Globals::ctab && Globals::ctab->ShowBrowser(1); }

void tlistsc::UpdateBrowsere(std::int64_t start)
{
    const Ref<BrowserClass>& browser = mawra::browser[0];
    if (!browser)
        return;
    for (std::int64_t column = start; column <= 2; ++column)
        browser->LoadItems(column, reload, loadmode);
}

void tlistsc::confirmremovefromlibrary()
{
    if (Globals::Prefs->Int(QStringLiteral("confirm lib remove"), 1) != 0) {
        // The answer arrives later as "removelibrary" through the main
        // window's action buffer; the rows selected then are removed.
        areyousurewinskin::instance()->Open(
            QStringLiteral("Are you sure you want to remove the selected items from the library? "),
            QStringLiteral("removelibrary"), platform::Variant(true));
        return;
    }
    libraryconfirmed = true;
    RemoveSelected(0);
    libraryconfirmed = false;
}
