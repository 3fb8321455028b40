// The transition sample panel: its controls, the entry, deck and chains of
// the selected slot, taking the prelisten deck's entry as the slot's sample,
// the reset and the "save preset" answer of the name dialog.
#include "ui/transitions/smpmod.h"

#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace smpmod {

// Builds the wave first, because the panel's height comes from it: 64 + 4 gives 68. The play
// button is placed from that size, at 1024 - 60 = 964 and 68 - 40 = 28, so wid and hei must be set
// before it is added.
bool smpPlayViewsc::adders()
{
    wave = New<smpPlayWavesc>();
    wave->Constructor();
    wave->ssname(QStringLiteral("smpplaywave"));
    wave->wid = 906;
    wave->hei = 64;
    wave->smpplayviewp = platform::Self(this);
    wave->s_AcceptDragAndDrop = true;
    wave->AccepMouseWheel = true;
    AccepMouseWheel = true;
    hei = wave->hei + 4;
    wid = 1024;
    adder(0, wave, 3, 2, false);

    lb = New<labelscRA>();
    lb->TextSize = 10;
    lb->UseSystemFont = true;
    lb->wid = 104;
    lb->ssname(QStringLiteral("length"));
    lb->TextAlign = 1;
    lb->hei = 22;
    lb->DefaultColor = true;
    lb->addBK = true;
    lb->vstep = 0.05;
    adder(0, lb, 913, 3, false);

    btn.clear();
    for (const char* label : {"Ef", "1 F", "Deck", "Set", "Reset"}) {
        const QString text = QString::fromLatin1(label);
        // The count of buttons stored so far is 0, 1 and 2 for "Ef", "1 F" and "Deck", so these
        // three get a second text and the flag, while "Set" and "Reset" do not. Reordering the
        // labels changes which ones qualify.
        const bool named = btn.size() < 3;
        auto button = New<fourmodebuttonRA>(text, named ? text : QString(), named, 0);
        // interfacEvents finds a control by its name, so these two names must match the "Set L"
        // and "R" compared there.
        if (text == QLatin1String("Set"))
            button->ssname(QStringLiteral("Set L"));
        else if (text == QLatin1String("Reset"))
            button->ssname(QStringLiteral("R"));
        adder(0, button, 913, 31, false);
        btn.push_back(button);
    }
    // Relies on "Ef" being the first label; Saveeffects redraws this button after storing a chain.
    fxb = btn[0];
    playb = New<fourmodebuttonRA>(QStringLiteral(">"), QString(), false, 0);
    playb->icon(imageModul::giffe(QStringLiteral("dplaytriangle"))
                    ? imageModul::giffe(QStringLiteral("dplaytriangle"))->p()
                    : nullptr);
    adder(0, playb, wid - 60, hei - 40, false);
    btn.push_back(playb);
    return false;
}

// Receives the name asked for in MenuSelectionev under the title "save preset". Other codes or
// titles are ignored, and an empty name saves nothing.
void smpPlayViewsc::actionc(std::int64_t code, const Variant& what, const Variant& value, const Variant&)
{
    if (code != 1 || what.StringValue().compare(QLatin1String("save preset"), Qt::CaseInsensitive) != 0)
        return;
    const QString name = value.StringValue();
    if (name.isEmpty())
        return;
    const Ref<effChain> c = chain(8);
    if (!c)
        return;
    // The chain carries the new name only while ToPreset makes the preset from it. Its own name is
    // put back afterwards, so saving a preset does not rename the chain.
    const QString kept = c->Name;
    c->Name = name;
    const Ref<effepres> preset = c->ToPreset(1);
    effm::AddPreset(preset);
    c->Name = kept;
}

// Adds the selected slot to the row, so chain(8) reads row 8 or 9 and chain(30) row 30 or 31, in
// column 9 each time. Without a wave slot 0 is taken; a slot outside 0 and 1 gives null.
Ref<effChain> smpPlayViewsc::chain(std::int64_t row) const
{
    const std::int64_t s = wave ? wave->sind : 0;
    if (s < 0 || s > 1)
        return nullptr;
    return effm::Container[std::size_t(row + s)][9];
}

void smpPlayViewsc::hasStartChanged()
{
    ++startChecks;
    if (wave)
        wave->HasStartChanged();
}

Ref<plit> smpPlayViewsc::Mainitem() const
{
    const Ref<transViewsc> view = wave ? wave->trv.Get() : nullptr;
    return view ? view->item[0] : nullptr;
}

// Uses the panel's selected slot and gives null for a slot outside the deck list or for an empty
// place in it.
Ref<ppla> smpPlayViewsc::pla() const
{
    const auto& decks = playbackOptions::deckaltview_transitionsampleprelisten;
    const std::int64_t s = wave ? wave->sind : 0;
    if (s < 0 || s >= std::int64_t(decks.size()) || !decks[std::size_t(s)])
        return nullptr;
    return decks[std::size_t(s)]->pla;
}

// Slot 0 gives 3 and slot 1 gives 4, the positions at which timerslow finds the slot's deck in
// deckaltview.
std::int64_t smpPlayViewsc::Sind3() const { return (wave ? wave->sind : 0) + 3; }

void smpPlayViewsc::testSetitem()
{
    // An entry can only come through the wave, so a non-null m also means that wave can be used in
    // the next test. A slot that already has a sample is left alone.
    const Ref<plit> m = Mainitem();
    if (m && !std::as_const(m->smp)[std::size_t(wave->sind)])
        Setitem();
}

void smpPlayViewsc::Setitem()
{
    const auto& decks = playbackOptions::deckaltview_transitionsampleprelisten;
    const std::int64_t s = wave ? wave->sind : 0;
    if (s < 0 || s >= std::int64_t(decks.size()) || !decks[std::size_t(s)])
        return;
    const Ref<deckaltviewsc>& d = decks[std::size_t(s)];
    const Ref<plit> q = d->SetSmpItem(nullptr, nullptr);
    if (!q)
        return;
    // When the player already holds the same song, only its entry is swapped; a different song, or
    // a player without an entry, goes through Openfile.
    const Ref<ppla> p = pla();
    if (p && p->TheItem && p->TheItem->Song() == q->Song())
        p->replaceplit_ofsamesong(q);
    else
        d->Openfile(q, 0, false);
}

void smpPlayViewsc::Reset()
{
    if (wave)
        wave->Reset();
    if (lb)
        lb->Draw(nullptr, false, false);
    for (const Ref<fourmodebuttonRA>& b : btn)
        b->Draw(nullptr, false, false);
}

} // namespace smpmod
