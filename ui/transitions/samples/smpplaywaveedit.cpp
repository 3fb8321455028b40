// Editing on the transition sample waveform view: a press in the lower
// third at the sample's end (fade-out included) drags its length; a press
// on the caption box opens the curve-kind menu; any other press drags its
// start along the transition axis (with Option the transition's offset
// follows; with Shift the press drags the transition view instead, with
// Option too its offset, else its scroll). A secondary click opens the
// list-files menu of the slot's deck; the wheel zooms the transition view;
// a dropped list entry becomes the slot's sample. Drags write the bound
// entry at every move; the release loads the slot's deck and, while a
// transition preview plays, updates the engine.
#include "ui/transitions/samples/smpplaywave.h"

#include "base/settings/prefmo.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/playlistfilesmenu.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transsamples.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace smpmod {

namespace {

// Within the handle: 15 pixels left of the sample's end to 31 right of it.
bool nearEnd(std::int64_t x, std::int64_t end) { return -16 < x - end && x - end < 32; }

} // namespace

bool smpPlayWavesc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    const Ref<transViewsc> view = trv.Get();
    const Ref<plit> e = view ? view->item[0] : nullptr;
    // A press is refused without an entry, while the entries' audio is not
    // ready, in the manual mix mode, and while the view shows no transition
    // (the sample's place on the axis comes from it).
    if (!e || view->ContentOKv != 0 || Globals::mmoMan() || !view->transiv)
        return false;
    if (RightClick()) {
        prefmo::viewPlaylistFilesMenu(platform::Self<sc>(this), x, y, templa());
        return false;
    }
    auto& row = e->smpPlay[std::size_t(sind)];
    startx = x;
    drag_adjustlengthmode = 0;
    if (double(y) >= double(hei) / 3 * 2 && nearEnd(x, std::int64_t(SamplepositionToX(Samplelengthwithfadeout())))) {
        drag_adjustlengthmode = 1;
        drag_adjustlength_startvalue = Samplelength();
        return true;
    }
    if (row[1] <= 0)
        row[1] = 1.5;
    const double g = ProGrophics::guizoom2;
    if (0 < y && double(y) < 16 * g && 0 < x && double(x) < 90 * g) {
        auto menu = platform::New<DMenu>();
        menu->name = QStringLiteral("filt");
        menu->returnto(platform::Self<sc>(this));
        const auto k = std::int64_t(e->smpFilterType(sind));
        std::int64_t i = 0;
        for (const char* text : {"Volume", "Lowpass", "Highpass"}) {
            menu->AddItem(QString::fromLatin1(text), QString());
            menu->Items.back()->Checked = k == i++;
        }
        panelhost::NeedCanvas().ShowMenu(menu, platform::Self<sc>(this));
        return false;
    }
    shift1 = 0;
    const ttransi& t = *view->transiv;
    if (Keyboard::AsyncShiftKey()) {
        view->startx = x;
        if (Keyboard::AsyncOptionKey()) {
            shift1 = 2;
            view->DragStartvalue = t.OffsetA;
            view->DragTarget = 1;
        } else {
            shift1 = 1;
            view->DragStartvalue = view->ScrollPosition();
            view->DragTarget = 2;
        }
    } else {
        dragstartvalue = row[0];
        if (dragstartvalue == -1) {
            dragstartvalue = t.OffsetA + (t.adjust - view->NowPlayingDuration());
            if (row[1] < 0.5)
                row[1] = 5;
        }
    }
    dragstartvalueb = t.OffsetA;
    return true;
}

void smpPlayWavesc::MouseDrag(std::int64_t x, std::int64_t y)
{
    const Ref<transViewsc> view = trv.Get();
    const Ref<plit> e = view ? view->item[0] : nullptr;
    if (!e)
        return;
    if (drag_adjustlengthmode == 1) {
        Samplelength(std::max(0.0, double(x - startx) * SecondsPerPixel() + drag_adjustlength_startvalue));
        length_arrows_visibility_set(x, hei);
        Draw(nullptr, false, false);
        auto& row = e->smpPlay[std::size_t(Sind1())];
        if (row[0] == -1)
            row[0] = 0;
        return;
    }
    if (shift1 >= 1) {
        view->Mmousedrag(x, y);
        Draw(nullptr, false, false);
        return;
    }
    BarDragAction(x, y);
}

void smpPlayWavesc::BarDragAction(std::int64_t x, std::int64_t)
{
    const Ref<transViewsc> view = trv.Get();
    const Ref<plit> e = view ? view->item[0] : nullptr;
    if (!e)
        return;
    e->smpPlay[std::size_t(sind)][0] = double(x - startx) * SecondsPerPixel() / ResampleAmount(1) + dragstartvalue;
    if (Keyboard::AsyncOptionKey() && view->transiv) {
        view->OffsetSetter(true, view->EditIndex(), dragstartvalueb + double(x - startx) * view->SecondsPerPixel(0));
        view->Draw(nullptr, false, false);
    }
    Draw(nullptr, false, false);
}

void smpPlayWavesc::MouseUp(std::int64_t, std::int64_t)
{
    const Ref<transViewsc> view = trv.Get();
    const Ref<smpPlayViewsc> panel = view ? view->smpPlay : nullptr;
    if (!panel)
        return;
    panel->Setitem();
    if (panel->lb)
        panel->lb->Draw(nullptr, false, false);
    const Ref<ppla>& preview = mawra::transitionpreview[0];
    if (preview && preview->IsPlaying()) {
        Globals::TransSampleDSPUpdate();
        if (mawra::fadeview)
            mawra::fadeview->UpdateChange(2);
    }
}

bool smpPlayWavesc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t v)
{
    const Ref<transViewsc> view = trv.Get();
    const double w = prefmo::wavescrollzoom;
    if (w == 0 || !view)
        return false;
    const double p = view->pzoom();
    const double z = std::max(0.0, std::min(1.0, p + (std::pow(p, 1.3) * 0.95 + 0.05) * double(v) * w));
    view->zoom(0, z);
    if (const auto zoomer = view->zoomcont.Get())
        zoomer->Draw(nullptr, false, false);
    Draw(nullptr, false, false);
    return false;
}

void smpPlayWavesc::MouseExit()
{
    if (arrows_appearat_enabled != 0) {
        arrows_appearat_enabled = 0;
        Draw(nullptr, false, false);
    }
}

void smpPlayWavesc::length_arrows_visibility_set(std::int64_t x, std::int64_t y)
{
    if (Sampleoffset() != -1 && double(y) >= double(hei) / 3 * 2) {
        const auto end = std::int64_t(SamplepositionToX(Samplelengthwithfadeout()));
        if (nearEnd(x, end)) {
            if (arrows_appearat_x != end || arrows_appearat_enabled != 1) {
                arrows_appearat_enabled = 1;
                arrows_appearat_x = end;
                Draw(nullptr, false, false);
            }
            return;
        }
    }
    MouseExit();
}

void smpPlayWavesc::MenuSelectionev(const Ref<DMenu>& menu)
{
    const Ref<transViewsc> view = trv.Get();
    const Ref<plit> e = view ? view->item[0] : nullptr;
    if (menu && e) {
        const std::int64_t i = menu->SelectedItem();
        if (i >= 0 && i <= 2)
            e->smpPlay[std::size_t(sind)][4] = double(i);
    }
    Draw(nullptr, false, false);
}

void smpPlayWavesc::DropObject(const Ref<InternalDragItem>& item)
{
    if (!item || item->plit.empty())
        return;
    const auto& decks = playbackOptions::deckaltview_transitionsampleprelisten;
    if (sind < 0 || sind >= std::int64_t(decks.size()) || !decks[std::size_t(sind)])
        return;
    decks[std::size_t(sind)]->Openfile(item->plit.front(), 3, false);
}

} // namespace smpmod
