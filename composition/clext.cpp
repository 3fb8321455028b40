// The extras' construction, the background file and its player, and the
// passes the document runs on them.
//
// The background file is one audio file per document that plays along with
// the composition: the extras open it in a deck player of their own, and the
// engine composition renders that player and adds it to its mix. Choosing a
// file always passes through "no file" first, and the engine lets go of the
// player before the player is emptied, so it never renders one being reset.
#include "composition/clext.h"

#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "platform/softlib.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

void clext::Constructor(compLayer& document)
{
    clp = &document;
    tempcompvocp->clp = &document;
    companalyzerp->clp = &document;
    compositionPanels().buildDocumentPanels(*this);
    create_bkpla();
    create_mainpla();
    // The Arrange tool's model and panel are made when the tool first opens.
}

namespace {

// A deck player of no deck of the main window, with the engine player
// handles 0 to handles; positions before the file's start are allowed.
Ref<ppla> newExtrasDeckPlayer(const QString& connector, std::int64_t handles)
{
    auto player = New<ppla>();
    player->HanUb = handles;
    if (platform::engineLibraryFound()) {
        player->Construct(connector, 0);
    } else {
        // Without the engine library (documents built for tests of the
        // file and the structure) the player only keeps its states.
        player->DefaultPlayerState = New<pplastate>();
        player->tempostate = New<pplastate>();
        player->connector = connector;
    }
    player->hasnegativetimeb = true;
    return player;
}

} // namespace

// The main player follows the engine players of the current layer
// (clextplayer.cpp), so it works with two handles.
void clext::create_mainpla() { plav = newExtrasDeckPlayer(QStringLiteral("none"), 1); }

void clext::create_bkpla()
{
    bkfilepla = newExtrasDeckPlayer(QString(), 0);
    bkfilepla->connector = QStringLiteral("none");
    // Its deck view is built by the main window, which makes the documents
    // and places the view (nothing without one).
}

void clext::bkfile_selectfile() { compositionPanels().chooseFileFor(*clp, QStringLiteral("bkfile select")); }

void clext::bkfile_selectfile_selected(const Ref<FolderItem>& file)
{
    bkfile_clear(0);
    bkfile = file ? Globals::FileToplit(QString(), file, false, nullptr) : nullptr;
    bkfile_openfile();
    BC* const player = bkfilepla->phan(0);
    if (!player)
        return;
    clp->cp_compLayer_setptr(3, 0, 0, 0, 0, player);
    compositionPanels().redraw(bkfile_button);
}

void clext::bkfile_clear(std::int64_t mode)
{
    bkfile = nullptr;
    clp->cp_compLayer_setptr(3, 0, 0, 0, 0, nullptr);
    bkfilepla->Reset(false);
    if (mode == 1)
        compositionPanels().resetDeck(bkfilepla_view);
    compositionPanels().redraw(bkfile_button);
}

void clext::bkfile_openfile()
{
    if (!bkfile)
        return;
    const Ref<FolderItem> file = FileLookupModule::ResolvePath(bkfile, QString(), false, 0);
    if (compositionPanels().openInDeck(bkfilepla_view, bkfile))
        return;
    // No deck view: the player opens the entry itself.
    if (file)
        bkfilepla->OpenFile(file, bkfile, nullptr);
}

std::int64_t clext::bkfile_muted() { return bkfilepla->PlayerState()->mutevolume; }

void clext::bkfile_muted(std::int64_t value)
{
    bkfilepla->PlayerState()->mutevolume = value;
    bkfilepla->Volume();
}

void clext::timer() { compositionPanels().deckTimer(bkfilepla_view); }

void clext::loaded()
{
    compositionPanels().reloadShownPanel(companalyzerviewp);
    metronome_level(metronome_levelv);
    metronome_update();
    Cp_update();
    if (metronomesoundfile)
        setMetronomeSoundFile(metronomesoundfile);
}
