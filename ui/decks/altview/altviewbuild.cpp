// The alternative deck view's construction: its two players, its controls
// at their places in the 1024 x 150 panel, the two view modes and the
// switch between the three- and the four-band equaliser.
#include "ui/decks/deckaltview.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/filtermodeselectsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "base/values/tabclass.h"
#include "base/values/columnstore.h"
#include "model/lists/plitli.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/panelhost.h"

using platform::New;
using platform::Ref;

namespace {

// The letter of the deck: C to G for the further decks, A to C for the
// decks of a composition.
QString deckLetter(std::int64_t index, bool composition)
{
    // Thirteen letters bound the index, since the lookup doesn't wrap: a further deck may go up to
    // index 10 (10 + 2 = 12, "M"). Deck index 3 gives 3 + 2 = 5, "F"; index 1 of a composition
    // gives "B".
    static const QStringList letters = QStringLiteral("A,B,C,D,E,F,G,H,I,J,K,L,M").split(',');
    const std::int64_t n = composition ? index : index + 2;
    return letters.at(qsizetype(n));
}

template <class Control>
Ref<Control> named(const QString& name)
{
    // The name is set after Constructor() has run. It must stay in step with the texts
    // interfacEvents() compares, such as "gain", "filtq" or "percent"; renaming a control here
    // alone leaves its events unanswered.
    auto control = New<Control>();
    control->Constructor();
    control->s_name = name;
    return control;
}

} // namespace

// Label and index have to be in place before SetPla() and SetPlacue(), which hand them to the new
// players. An empty label keeps the value deckalt_label already has. No controls are made here,
// only the players, so code running before adders() must expect null controls, as SetPlaExt()
// does.
void deckaltviewsc::Constructor(std::int64_t index, std::int64_t mode, const QString& label, bool noButtons)
{
    sc::Constructor();
    if (!label.isEmpty())
        deckalt_label = label;
    hei = 150;
    // Kept apart from hei because setViewMode() shortens hei and needs the full height to return
    // to.
    orighei = 150;
    wid = 1024;
    mmode = mode;
    nooptionsnoheadphonesbuttons = noButtons;
    if (mode == 1)
        devPlacementNameExt = QStringLiteral("comp");
    ind = index;
    SetPla();
    SetPlacue();
    AccepMouseWheel = true;
    BD(imageModul::giffe(QStringLiteral("nvdeckalt")));
}

// Creates the controls and links them with the main player in both directions: the control gets
// pla, and pla gets its cont_ fields. SetPlaExt() repeats these links when another player is
// bound, so a control added here that holds a player usually needs a line there too. Several
// positions are computed from the lef, wid, topp or hei of controls placed earlier, so the order
// of the blocks matters.
bool deckaltviewsc::adders()
{
    const Ref<deckaltviewsc> self = platform::Self(this);
    // clp has to be set before this runs: it picks the letter here, and further down the pitch
    // step and the width of the bm strip.
    const QString letter = deckLetter(ind, bool(clp));

    // The song list, in the ordinary layout only.
    if (mmode == 0) {
        list = New<songListsc>();
        listview = New<plistertsyd>();
        listview->Constructor(deckalt_label + QStringLiteral(" list"));
        listview->dragtopbot = 0;
        listscroll = New<plisterScrollBarsc>();
        list->Construct();
        // The rows live in a playlist of the view's own, empty at first.
        list->Current = New<plitlivie>(New<plitli>());
        list->evre = self;
        // With the label "deckalt" and index 2 this gives "deckalt_list2", the form
        // interfacEvents() rebuilds to recognise the list's events.
        list->id_ = deckalt_label + QStringLiteral("_list") + QString::number(ind);
        list->RealName = list->id_;
        listview->ScrollBar = listscroll;
        listview->SetItem(list);
        listview->Construct();
        listview->AddTo(self, 0, 0);
        listscroll->wid = 18;
    }

    tempom = named<TempoControlModeClasssc>(QStringLiteral("tempomode"));
    tempom->wid = 90;
    tempom->hei = 21;
    tempom->type = {1, ind};
    tempom->clp = clp;
    tempom->p = pla;
    pla->cont_tempo = tempom;
    syncb = New<fourmodebuttonRA>(QStringLiteral("Sync"), QStringLiteral("Sync"), false, 0);
    // In the ordinary layout the tempo control sits above the song list; in layout mode 1 it sits
    // to the right of the shorter overview waveform. The sync button follows 3 pixels after it, at
    // 515 + 90 + 3 = 608 or 561 + 90 + 3 = 654.
    const std::int64_t tempoTop = mmode == 0 ? 2 : 93;
    adder(0, tempom, mmode == 0 ? 515 : 561, tempoTop, false);
    adder(0, syncb, tempom->lef + tempom->wid + 3, tempoTop, false);

    if (mmode == 0) {
        // The list fills the space under the tempo control: top 21 + 6 = 27, height 150 - 21 - 9 =
        // 120, so it ends at 147. Its right edge, 515 + 172 = 687, stays clear of the pitch slider
        // at 693. The tempo control must therefore have its height by now.
        listview->ActualLeft(515);
        listview->ActualWidth(172);
        listview->ActualTop(tempom->hei + 6);
        listview->ActualHeight(hei - tempom->hei - 9);
        const std::int64_t rows = Globals::ctab->DrawerListColumns->Rows();
        list->DefaultRowHeight(Globals::ListRowHeight, Globals::ListRowHeight * rows);
        list->TextSize = Globals::ListTextSize;
        list->TextFont = Globals::ListTextFont;
        auto columns = New<ColumnStore>();
        columns->Add(New<ColumnStoreItem>(QStringLiteral("title"), 400));
        list->UpdateColumns(columns, 0);
    }

    wave = named<wavec>(QStringLiteral("wave"));
    // Without a song list the waveform can run on to 3 + 685 = 688, just short of the pitch
    // slider; with one it ends at 512, before the list at 515.
    wave->wid = mmode == 1 ? 685 : 509;
    wave->hei = 80;
    wave->clpoptsp = clpoptsp;
    wave->plass(pla);
    wave->CreateWavePocture();
    wave->s_AcceptDragAndDrop = true;
    wave->AccepMouseWheel = true;
    wave->deckAltdroplisten = self;
    adder(0, wave, 3, 3, false);
    // The waveform is the one control given page 1 here. It fits setViewMode(), which for a page
    // other than -1 cuts the view off at the waveform's lower edge.
    wave->isoncontainerpagev.push_back(1);

    wave2 = named<wavec>(QStringLiteral("wave2"));
    // In layout mode 1 it ends at 3 + 555 = 558, leaving room for the tempo control at 561, which
    // shares its height range there.
    wave2->wid = mmode == 1 ? 555 : 509;
    wave2->hei = 33;
    wave2->entirec = 1;
    wave2->pla = pla;
    wave2->CreateWavePocture();
    adder(0, wave2, 3, wave->topp + wave->hei + 2, false);

    pit = named<pitchslidersc>(QStringLiteral("pitchslider"));
    pit->s_AcceptFocus = true;
    if (clp)
        pit->shiftkey_moreless_precise = 0.05;
    pit->pla1 = pla;
    pla->cont_pitch = pit;
    adder(0, pit, 693, 3, false);

    vol = named<volumeslidersc>(QStringLiteral("vol"));
    vol->pla1 = pla;
    pla->cont_vol = vol;
    adder(0, vol, 958, 3, false);

    gain = named<knob38RA>(QStringLiteral("gain"));
    gain->char_ = letter;
    gain->Resetvalue(0.5);
    // The order of knob is fixed: refreshFrom() assigns gain, filter Q, high, middle and low by
    // position. Inserting or swapping a knob would show one value on another's knob.
    knob.push_back(gain);
    pla->cont_gain = gain;
    adder(0, gain, 820, 30, false);

    filtq = named<knob38RA>(QStringLiteral("filtq"));
    knob.push_back(filtq);
    adder(0, filtq, 820, 96, false);

    // The slot counts up from the low band, while the calls below run from high to low, because
    // each call also appends to knob and refreshFrom() expects high, middle, low after gain and
    // filter Q.
    const auto band = [&](std::size_t slot, const char* name, std::int64_t top) {
        eq[slot] = named<knob38RA>(QString::fromLatin1(name));
        eq[slot]->MiddlePoint = true;
        eq[slot]->Resetvalue(0.5);
        knob.push_back(eq[slot]);
        adder(0, eq[slot], 891, top, false);
    };
    band(2, "hi", 16);
    band(1, "mid", 56);
    band(0, "low", 96);
    // These knobs occupy the same column as the three-band ones, 32 pixels apart instead of 40;
    // updateequalizer() shows one set and hides the other. They stay out of knob, whose places are
    // matched to five values.
    const auto fourBand = [&](std::size_t slot, const char* name, std::int64_t top) {
        eqfour[slot] = New<knob28RA>();
        eqfour[slot]->Constructor(QString::fromLatin1(name), QString(), true);
        adder(0, eqfour[slot], 900, top, false);
    };
    fourBand(3, "four hi", 13);
    fourBand(2, "four mid hi", 45);
    fourBand(1, "four mid low", 77);
    fourBand(0, "four low", 109);

    filt = named<FilterSlidersc>(QStringLiteral("filt"));
    filt->pla1 = pla;
    adder(0, filt, 766, 16, false);
    filtmod = named<FilterModeSelectsc>(QStringLiteral("filtmod"));
    filtmod->pla = pla;
    adder(0, filtmod, 787, 22, false);

    vu = New<vumetersc>();
    vu->Constructor(QStringLiteral("deckalt"));
    adder(0, vu, 942, 14, false);

    title = New<labelsc>();
    title->s_name = QStringLiteral("title");
    title->wid = 180;
    title->hei = 16;
    title->TextSize = 11;
    title->TextFontValue = QStringLiteral("Geneva");
    title->DefaultColor = true;
    const std::int64_t rowTop = 125;
    // Mode 2 is the remaining time. timer() clears Remaining while it shows a recording's length
    // and then sets it back to true, so that display must start out true. ShowMS is only a start
    // value for the elapsed display: Updateplayer() overwrites it with Globals::isLongTimeval.
    const auto timeDisplay = [&](const char* name, std::int64_t width, std::int64_t mode) {
        auto display = named<DigitDisplaySC>(QString::fromLatin1(name));
        display->wid = width;
        display->hei = 19;
        display->mMode = mode;
        display->Remaining = mode == 2;
        display->ShowMS = 0;
        display->pla = pla;
        return display;
    };
    elapsed = timeDisplay("elapsed", 84, 1);
    // The bottom row is chained from left to right: elapsed 3 to 87, remaining 90 to 144, title
    // 147 to 327, percent 329 to 369, BPM 371 to 431. Widening one moves those after it towards
    // the zoom control, which is fixed from 439 to 508.
    adder(0, elapsed, 3, rowTop, false);
    remaining = timeDisplay("remaining", 54, 2);
    adder(0, remaining, elapsed->lef + elapsed->wid + 3, rowTop, false);
    adder(0, title, remaining->lef + remaining->wid + 3, rowTop + 2, false);

    percent = named<smalltimedisplaysc>(QStringLiteral("percent"));
    percent->wid = 40;
    percent->hei = 16;
    percent->numdecimals(2);
    percent->numdecimals_prefselect = 100;
    percent->precis_default = 4;
    percent->shiftkey_morelessprecise = 0.0625;
    percent->pla = pla;
    adder(0, percent, title->lef + title->wid + 2, rowTop, false);

    bpm = named<bpmdisplaysc>(QStringLiteral("BPM"));
    bpm->wid = 60;
    bpm->hei = 19;
    bpm->pla = pla;
    bpm->hasRightClick = true;
    adder(0, bpm, percent->lef + percent->wid + 2, rowTop, false);

    wavefzoom = named<fzoomsub>(QStringLiteral("wavefzoom"));
    wavefzoom->wid = 69;
    wavefzoom->hei = 21;
    wavefzoom->wave = wave;
    wave->zoomcont[0] = wavefzoom;
    adder(0, wavefzoom, 508 - wavefzoom->wid, rowTop - 3, false);

    reverseb = New<fourmodebuttonRA>(QStringLiteral("Rev"), QStringLiteral("Rev"), false, 0);
    adder(0, reverseb, wavefzoom->lef + wavefzoom->wid + 6, wavefzoom->topp, false);

    // The two strips belong to the view; the window that hosts it places
    // them.
    bm = New<splitterViewsc>();
    bm->Constructor(mmode, 0, nooptionsnoheadphonesbuttons);
    if (clp)
        bm->devPlacementNameExt = QStringLiteral("clp");
    bm->deckalt = self;
    bm->ttmode = 1;
    bm->wid = clp ? 512 : 1024;
    bm->hei = 29;
    bm->altmode = 1;
    bm->Construct();
    // The strip gets the cue player as well here, whereas SetPlaExt() later passes null in that
    // place.
    bm->pset(pla, 0, placue);
    cueb = bm->cueb;

    lpp = New<splitterViewsc>();
    lpp->Constructor(mmode, 0, nooptionsnoheadphonesbuttons);
    lpp->deckalt = self;
    lpp->ttmode = 2;
    lpp->wid = 512;
    lpp->hei = 29;
    lpp->altmode = 1;
    lpp->Construct();
    lpp->pset(pla, 1, nullptr);

    pla->cont_bkalt = self;
    return false;
}

// Page -1 restores the full 150 pixels; another page leaves 3 + 80 = 83. The height is set before
// UpdUI() so that the window's update finds the new value. The waveform must exist unless the page
// is -1.
void deckaltviewsc::setViewMode(std::int64_t page)
{
    containerPage = page;
    hei = page == -1 ? orighei : wave->topp + wave->hei;
    panelhost::Host().UpdUI(false, 0, 0);
}

// Returns at once while the band count is unchanged, so repeated calls cost little; force 1
// applies the state regardless, for instance to controls made after the last call. A count other
// than 3 shows the four-band set. If the matching background is null, the present one stays.
void deckaltviewsc::updateequalizer(std::int64_t force)
{
    const std::int64_t count = amo::equalizercount();
    if (count == previous_equalizercount && force != 1)
        return;
    for (const Ref<knob38RA>& knobOf : eq)
        if (knobOf)
            knobOf->s_Visibleget(count == 3);
    for (const Ref<knob28RA>& knobOf : eqfour)
        if (knobOf)
            knobOf->s_Visibleget(count != 3);
    previous_equalizercount = count;
    if (const Ref<giffext>& background = count == 3 ? bkA : bkB)
        BD(background);
    DirtAll();
    DrawAllControls2();
}

// timer() calls this when the waveform holds another player than pla. Updateplayer() rebinds the
// controls through SetPlaExt() before they are redrawn, so the drawing uses the new player.
void deckaltviewsc::upd()
{
    Updateplayer();
    DrawAllControls2();
}
