// The sources panel's answers to its buttons and its top-folder pop-up, the
// top-folder menu's choices and the names typed for top folders.
#include "ui/library/sourcescontainer.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalsettings.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

namespace {

// Decides how the top-folder pop-up behaves: with such a library current, it reports position 0
// and opens no menu.
bool iTunesLibraryCurrent() { return tabmodule::curlibp()->tmode == 1; }

void reloadSourceList()
{
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
}

} // namespace

// Picks the branch by comparing the sender object, not the name. Each button reacts to one code, 8
// for the iTunes button and 6 for the others, and answers every code with an empty Variant. Only
// the top-folder pop-up gets real answers, and only once the model exists.
Variant SourcesContainer::interfacEvents(const QString&, const Variant& value, std::int64_t code, std::int64_t,
                                         const Ref<sc>& sender, bool, bool)
{
    if (!sender)
        return Variant();
    if (sender == iTunesButton) {
        if (code == 8) {
            Globals::SetShowiTunesPlaylists(false, !Globals::ShowiTunesPlaylists());
            // The button is set from the stored value, the same one the layout pass reads, so the
            // two agree on its state.
            iTunesButton->Toggle(Globals::ShowiTunesPlaylistsValue);
        }
        return Variant();
    }
    if (sender == DeletePlaylistButton) {
        if (code == 6 && panelhost::Host().HasMainWindow()) {
            panelhost::Host().DeletePlaylist(nullptr);
            DeletePlaylistButton->Refresh();
        }
        return Variant();
    }
    if (sender == dualselectformainb) {
        if (code == 6) {
            // The flag lives in mawra, not in the button, so the button has to be told the new
            // state after each flip.
            mawra::sourcesdualselectformain = !mawra::sourcesdualselectformain;
            dualselectformainb->Toggle(mawra::sourcesdualselectformain);
        }
        return Variant();
    }
    if (sender == NewFolderButton) {
        if (code == 6 && panelhost::Host().HasMainWindow())
            panelhost::Host().NewFolder(0, 0);
        return Variant();
    }
    if (sender == NewPlaylistButton) {
        if (code == 6 && panelhost::Host().HasMainWindow())
            panelhost::Host().NewPlaylist(0, 0);
        return Variant();
    }
    if (sender != topfolderpop || !mawra::sourcesextp)
        return Variant();
    const Ref<sourcesext>& model = mawra::sourcesextp;
    switch (code) {
    // The value is a row of the pop-up's addedFunctions counted from 0, separator included: "New
    // Top Folder..." is 0, "-" is 3, "List Without Folders" is 4 and "List Recent First" is 5. The
    // last two answer with their current setting, other rows with nothing.
    case 52:
        if (value.IntegerValue() == 4)
            return Variant(model->listplaylistswithoutfolders);
        if (value.IntegerValue() == 5)
            return Variant(model->listrecentfirst);
        return Variant();
    case 0:
        // The typed zero gives both arms of the conditional the same integer type.
        return Variant(iTunesLibraryCurrent() ? std::int64_t(0) : model->currenttopfolder);
    case 2: {
        if (iTunesLibraryCurrent())
            return Variant(std::int64_t(0));
        const Ref<DMenu> menu = topfolderpop->themenu;
        if (!menu)
            return Variant();
        // The menu is prepared before it is shown: returnto sends the choice back to this panel,
        // and MenuSelectionev ignores a menu whose name isn't "topfolderpop".
        model->abouttoshowmenu_setsomedisabled(menu);
        menu->returnto(platform::Self(this));
        menu->name = QStringLiteral("topfolderpop");
        if (const Ref<pgui> canvas = topfolderpop->parentPGUi())
            menu->Show(canvas, topfolderpop->RealLeft(), topfolderpop->RealTop());
        return Variant();
    }
    default:
        return Variant();
    }
}

// Compares the chosen text with the five commands. Any other text is taken as the pick of a
// folder, which is passed on by its position in the menu and not by its name.
void SourcesContainer::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name != QStringLiteral("topfolderpop") || !mawra::sourcesextp)
        return;
    const Ref<DMenuitem> item = menu->SelectedDMenuitem();
    const QString text = item ? item->text : QString();
    const Ref<sourcesext>& model = mawra::sourcesextp;
    const auto is = [&](const char* command) { return platform::TextEquals(text, QString::fromLatin1(command)); };
    // This and "Rename" only open the name dialog. The typed name arrives later in actione, so
    // there is nothing to reload yet.
    if (is("New Top Folder...")) {
        model->newtopfolder();
    } else if (is("Rename")) {
        model->renametopfolder();
    } else if (is("Delete Top Folder")) {
        model->removecurrenttopfolder();
    } else if (is("List Without Folders")) {
        model->listplaylistswithoutfolders = !model->listplaylistswithoutfolders;
        reloadSourceList();
    } else if (is("List Recent First")) {
        model->listrecentfirst = !model->listrecentfirst;
        reloadSourceList();
    } else {
        // The model changes first, so that the pop-up and the list are both refreshed from the new
        // folder.
        model->setcurrenttopfolder(menu->SelectedItem());
        if (topfolderpop)
            topfolderpop->Refresh();
        reloadSourceList();
    }
}

// Takes the name dialog's answer: v1 is the tag the model gave when it asked, v2 the typed name.
// For a rename, the path runs from MenuSelectionev to renametopfolder, through the dialog with the
// tag "renametopfolder", and back here to renametopfolder_gotname. The tags must stay equal to
// those in the model.
void SourcesContainer::actione(std::int64_t code, const Variant& v1, const Variant& v2, const Variant&,
                               const Variant&)
{
    if (code != 54 || !mawra::sourcesextp)
        return;
    const QString tag = v1.StringValue();
    if (platform::TextEquals(tag, QStringLiteral("newtopfolder")))
        mawra::sourcesextp->newtopfolder_gotname(v2.StringValue());
    else if (platform::TextEquals(tag, QStringLiteral("renametopfolder")))
        mawra::sourcesextp->renametopfolder_gotname(v2.StringValue());
}
