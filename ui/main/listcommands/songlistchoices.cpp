// The choice made in a song list's right-click menu: the search item, the
// sample slots, then the loading, editing and ordering items by their texts
// (letter case aside, the first equal one wins); a text none of them knows
// goes on to the tag, information, file and playlist items.
#include "ui/main/maw.h"

#include "base/common/timetext.h"
#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "pictures/artwork/artworklookup.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "ui/decks/deckaltview.h"
#include "ui/dialogs/editfieldwin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/listcommands/songlistmenucontext.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/sampler/samplerclass.h"
#include "ui/transitions/transviewsc.h"

#include <iterator>

using platform::Ref;

namespace {

using List = Ref<songListsc>;

// The sample slot the item names, among the samplers that exist: true when
// it named one.
bool loadToSampleSlot(const QString& text, const List& list)
{
    // The item's text is rebuilt for each sampler and slot and compared whole, not cut into parts.
    // Slots count from 0 here and from 1 in the text: with j = 2 the text ends in ": 3" while
    // LoadFile gets 2.
    for (std::int64_t i = 0; i < prefmo::numSamplers; ++i)
        for (std::int64_t j = 0; j < 5; ++j) {
            const QString slot = QStringLiteral("Load to Samples ") + Globals::samplesindextostring(int(i)) +
                                 QStringLiteral(": ") + QString::number(j + 1);
            if (text.compare(slot, Qt::CaseInsensitive) != 0)
                continue;
            // The loop runs to prefmo::numSamplers, which need not match the size of sampmo::Main,
            // so the index is checked before Main is read and a sampler beyond its end counts as
            // nothing.
            const Ref<SamplerClass> sampler = i < std::int64_t(sampmo::Main.size()) ? sampmo::Main[std::size_t(i)]
                                                                                   : nullptr;
            const Ref<plit> entry = songlistmenu::firstSelected(list);
            if (sampler && sampler->display && entry) {
                sampler->display->LoadFile(j, entry, nullptr);
                sampler->editorsetflag1 = 1;
            }
            // True even if nothing was loaded because the sampler, its display or a selected entry
            // is missing: the text did name a slot, so the caller must not compare it any further.
            return true;
        }
    return false;
}

// Gives up before the chooser is touched when no deck view hosts the list, as there would be
// nowhere to send the chosen file.
void openFile(maw&, const List& list)
{
    const Ref<deckaltviewsc> view = songlistmenu::deckAltViewOf(list);
    if (!view)
        return;
    const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
    // The chosen file goes back to the deck view that hosts the list.
    chooser->Construct(QStringLiteral("openfile"), view, QStringLiteral("returnto"));
    chooser->Show();
}

// The other deck is stopped whether or not there is a list; only the second step depends on it.
void setPlaylistStart(maw&, const List& list)
{
    if (const Ref<ppla> other = mawra::deckPlayer(Globals::otherdeck))
        other->Stop();
    if (list)
        list->SetPlaylistStart(-1);
}

void editTransition(maw&, const List&)
{
    Globals::MessB(4);
    const Ref<songListsc>& sub = mawra::sublist;
    if (!sub)
        return;
    // The subtraction turns a list row into one counted from rTopRow: with listnAudio() at 12 and
    // rTopRow at 10, Navi gets 2. The redraw below happens even without a fade view.
    if (mawra::fadeview)
        mawra::fadeview->Navi(0, sub->listnAudio() - sub->rTopRow);
    sub->Draw(-1);
}

// `deck` must be a valid index into deckaltview; the table passes 0 for Deck C up to 4 for Deck G.
// The selected entries go over in one call, while loadToEditor hands them over one at a time.
void loadToAltDeck(const List& list, std::size_t deck)
{
    if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[deck]; view && list)
        view->OpenFileEs(list->Selectedplits(), 0);
}

void loadToEditor(const List& list, std::size_t editor)
{
    const Ref<complayerview>& view = playbackOptions::complview[editor];
    if (!view || !list)
        return;
    for (const Ref<plit>& entry : list->Selectedplits())
        view->OpenFile(entry);
}

// The table passes mode 0 for Shuffle, 1 for Separation and 2 for Separation 2. Load(-1) has to
// come after the reordering, so that the list is loaded from the new order.
void shuffle(const List& list, std::int64_t mode)
{
    if (!list)
        return;
    list->Shuffle(mode, platform::Variant());
    list->Load(-1);
}

// The mode numbers do not follow the order of the menu: 0 is title, 1 track number, 2 artist, 3
// duration, and 992 is "Rearrange by Numbers...".
void sortBy(const List& list, std::int64_t mode)
{
    if (list)
        list->modifySelection(mode, 0);
}

// The editor receives its list and the selected entries before it is shown. It opens modeless, so
// the message after it does not wait for the editing to end.
void editFields(maw&, const List& list)
{
    if (!list)
        return;
    const Ref<editfieldwin> editor = editfieldwin::instance();
    editor->list = list;
    editor->Construct(list->Selectedplits());
    editor->ShowModeless();
    Globals::MessageboxUi(QStringLiteral("tag edit"));
}

// Shows one picture at most: the first that a selected entry yields. If the first of three entries
// is marked NoArtwork and the second has a picture, the third is not looked up. With no picture
// found, no window opens.
void showArtwork(maw&, const List& list)
{
    if (!list)
        return;
    for (const Ref<plit>& entry : list->Selectedplits()) {
        if (!entry || entry->NoArtwork())
            continue;
        QString unused;
        if (const Ref<zembrioartworkitem> artwork = ArtworkModule::FindArtworkQuick(entry, unused)) {
            largeartworkwin::instance().Setitem(artwork);
            return;
        }
    }
}

// Sets the value in the entry's song object, not in the row, and passes over entries that have no
// song. The list is loaded once after the loop instead of once per entry.
void clearBPMs(maw&, const List& list)
{
    if (!list)
        return;
    for (const Ref<plit>& entry : list->Selectedplits())
        if (entry && entry->oso)
            entry->oso->bpm = 0.0;
    list->Load(-1);
}

// `run` is a plain function pointer, so a lambda in the table cannot capture anything; what it
// needs must come through the window or the list. The list may be null, which is why most actions
// test it first.
struct PlayEditChoice {
    const char* text;
    void (*run)(maw&, const List&);
};

// In the order of comparison.
const PlayEditChoice playEditChoices[] = {
    {"Open File...", openFile},
    {"Copy", [](maw&, const List& list) { if (list) list->AEditCopy(); }},
    {"Paste", [](maw&, const List& list) { if (list) list->AEditPaste(); }},
    {"Set Playlist Start", setPlaylistStart},
    {"Edit Transition", editTransition},
    {"Selected Items with Left Deck Tempo/Rate/Pitch",
     [](maw&, const List&) { playbackOptions::Applytemporatepitch(mawra::deckPlayer(Globals::NowPlaying), 0); }},
    {"Selected Items with Right Deck Tempo/Rate/Pitch",
     [](maw&, const List&) { playbackOptions::Applytemporatepitch(mawra::deckPlayer(Globals::otherdeck), 0); }},
    {"Load to left deck", [](maw& window, const List& list) { window.MenuLoadSong(0, list); }},
    {"Load to right deck", [](maw& window, const List& list) { window.MenuLoadSong(1, list); }},
    {"Load to Deck C", [](maw&, const List& list) { loadToAltDeck(list, 0); }},
    {"Load to Deck D", [](maw&, const List& list) { loadToAltDeck(list, 1); }},
    {"Load to Deck E", [](maw&, const List& list) { loadToAltDeck(list, 2); }},
    {"Load to Deck F", [](maw&, const List& list) { loadToAltDeck(list, 3); }},
    {"Load to Deck G", [](maw&, const List& list) { loadToAltDeck(list, 4); }},
    {"Load to Editor A", [](maw&, const List& list) { loadToEditor(list, 0); }},
    {"Load to Editor B", [](maw&, const List& list) { loadToEditor(list, 1); }},
    {"Load to Editor C", [](maw&, const List& list) { loadToEditor(list, 2); }},
    {"Batch Process Effects/Tempo Singly...",
     [](maw&, const List& list) {
         const platform::Ref<individualexportwin> window = individualexportwin::instance();
         window->Construct(list, 0);
         window->Show();
     }},
    {"Shuffle", [](maw&, const List& list) { shuffle(list, 0); }},
    {"Rename", [](maw&, const List& list) { maw::songlistMenuRename(list); }},
    {"Edit Fields...", editFields},
    {"Show Artwork", showArtwork},
    {"Clear BPMs", clearBPMs},
    {"Separation", [](maw&, const List& list) { shuffle(list, 1); }},
    {"Separation 2", [](maw&, const List& list) { shuffle(list, 2); }},
    {"Remove Duplicates", [](maw&, const List& list) { if (list) list->RemoveDuplicates(0); }},
    {"Sort by Title", [](maw&, const List& list) { sortBy(list, 0); }},
    {"Rearrange by Numbers...", [](maw&, const List& list) { sortBy(list, 992); }},
    {"Sort by Artist", [](maw&, const List& list) { sortBy(list, 2); }},
    {"Sort by Track Num", [](maw&, const List& list) { sortBy(list, 1); }},
    {"Sort by Duration", [](maw&, const List& list) { sortBy(list, 3); }},
};

} // namespace

// Runs when the menu closes. The list to act on travels in the menu's `extra`, so whatever opens
// the menu must have put it there.
void maw::songlistMenuMenuDone(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    // An index outside 0 to CoUNT() - 1, such as -1, ends the call here, before Items is read with
    // it.
    const std::int64_t picked = menu->SelectedItem();
    if (picked < 0 || picked >= menu->CoUNT())
        return;
    const Ref<DMenuitem> item = menu->Items[std::size_t(picked)];
    if (!item)
        return;
    const QString text = item->text;
    const List list = menu->extra.ObjectValue<songListsc>();
    // The search item is known by its mode, since its text varies with what is searched for. The
    // search does not end the call: the text still passes through the comparisons below.
    if (item->dmmode == songlistmenu::searchMode)
        SearchMethod(songlistmenu::searchedText(text), 1);
    if (loadToSampleSlot(text, list))
        return;
    // The first equal text ends the search, so a second row with the same text would never run.
    for (const PlayEditChoice& choice : playEditChoices)
        if (is(text, choice.text)) {
            choice.run(*this, list);
            return;
        }
    // The menu goes along because the second chain reads the picked item and the clicked row from
    // it. Its result is not used: a text that neither chain knows does nothing more.
    songlistMenuChoiceMore(menu, text, list);
}
