/*
 * Lays out a row of named drop buttons and sends whatever is dropped on one to the matching
 * receiver. The name list drives both ends: adders makes a button from each name, and dropOn turns
 * the name in a button's event back into its position, which picks the case. A drop passes through
 * interfacEvents, which unpacks the drag item, and then dropOn, which chooses between handing over
 * all entries or just the first one.
 */
#include "ui/main/controls/droptargsc.h"

#include "base/dialogs/messageboxes.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t kPressed = 2;
constexpr std::int64_t kDropped = 37;

// The entries go before the row of the list, which may not exist yet.
void insertInto(const Ref<songListsc>& list, bool atEnd, const std::vector<Ref<plit>>& entries)
{
    // ListCount() is the position after the last row, so the entries are appended; 0 puts them
    // ahead of the first row.
    if (list)
        list->bInsertRows(atEnd ? list->ListCount() : 0, entries, false, false, false, false);
}

} // namespace

const QStringList& droptargsc::targetNames()
{
    // The order is also the numbering dropOn switches on. Moving, adding or removing a name shifts
    // the destinations after it, so the case labels and their offsets have to change along with
    // it.
    static const QStringList names{"Main Top", "Main Bot", "Requests", "Left",   "Right",  "Comp A", "Comp B",
                                   "Comp C",   "Deck C",   "Deck D",   "Deck E", "Deck F", "Deck G", "Samples"};
    return names;
}

bool droptargsc::adders()
{
    wid = 1024;
    hei = 44;
    // The row keeps the coded positions whatever the skin's placements say.
    nodevplacement = 1;
    std::int64_t x = 3;
    for (const QString& name : targetNames()) {
        auto button = platform::New<fourmodebuttonRA>(name, QString(), false, 0);
        button->hei = 38;
        button->s_AcceptDragAndDrop = true;
        adder(0, button, x, 3, false);
        // Each button starts 4 after the end of the one before, whatever its width: a first button
        // 60 wide at 3 puts the second at 67.
        x += button->wid + 4;
    }
    return false;
}

void droptargsc::AddCustomPoctures() { BD(imageModul::giffe(QStringLiteral("nvdropdest"))); }

Variant droptargsc::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                   const Ref<sc>&, bool, bool)
{
    if (kind == kPressed) {
        Globals::MessD(QStringLiteral("Why?"), 0);
        return {};
    }
    if (kind == kDropped) {
        // ObjectValue is asked for only when the value holds an object. Anything else, or an
        // object of another type, becomes a null item, which dropOn answers with 0.
        const Ref<platform::Object> object =
            value.type() == Variant::Type::Object ? value.ObjectValue() : Ref<platform::Object>();
        return dropOn(name, platform::IsA<InternalDragItem>(object) ? platform::Cast<InternalDragItem>(object)
                                                                     : Ref<InternalDragItem>());
    }
    return {};
}

Variant droptargsc::dropOn(const QString& name, const Ref<InternalDragItem>& item)
{
    // This check must stay ahead of entries.front(), which needs at least one entry.
    if (!item || item->plit.empty())
        return Variant(std::int64_t(0));
    const std::vector<Ref<plit>>& entries = item->plit;
    const Ref<plit>& first = entries.front();
    // An unknown name gives -1, which matches no case and falls through to the default.
    const qsizetype target = targetNames().indexOf(name);
    // The receivers are made with the main window; a target whose receiver
    // is missing takes nothing.
    switch (target) {
    case 0:
    case 1:
        insertInto(mawra::sublist, target == 1, entries);
        break;
    case 2:
        insertInto(mawra::requestsbox, true, entries);
        break;
    case 3:
    case 4:
        // Positions 3 and 4 become decks 0 and 1. A deck takes one song, so the rest of a multiple
        // selection is ignored.
        if (Globals::mainWindow)
            Globals::mainWindow->DeckSongLoad(target - 3, first);
        break;
    case 5:
    case 6:
    case 7:
        // Positions 5 to 7 become view indexes 0 to 2; only the first entry is opened.
        if (const Ref<complayerview>& view = playbackOptions::complview[std::size_t(target - 5)])
            view->OpenFile(first);
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        // Positions 8 to 12 become view indexes 0 to 4. Unlike the main decks, these views receive
        // the whole list of entries.
        if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(target - 8)])
            view->OpenFileEs(entries, 0);
        break;
    case 13:
        // With no sampler used last, the first one is taken and remembered, so later drops go to
        // it too until something else changes lastsampler.
        if (!sampmo::lastsampler)
            sampmo::lastsampler = sampmo::Main[0];
        if (const Ref<SamplerClass> sampler = sampmo::lastsampler; sampler && sampler->display) {
            sampler->display->LoadFile(-1, first, nullptr);
            sampler->editorsetflag1 = 1;
        }
        break;
    default:
        break;
    }
    return {};
}
