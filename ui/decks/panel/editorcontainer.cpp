/*
 * Builds a strip from the main window's wave view, a zoom strip and a key-target button, then lays
 * them out to fill the container's width. The layout demands all three parts, so adders has to run
 * before Resss. The button keeps no state: it reflects the shared key target, which timer compares
 * with the last value seen.
 */
#include "ui/decks/panel/editorcontainer.h"

#include "base/settings/prefvalue.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t waveLeft = 2;
constexpr std::int64_t partGap = 2;
constexpr std::int64_t stripHeight = 69;

std::int64_t listWaveHeight()
{
    constexpr std::int64_t fallback = 71;
    return Globals::PrefInt(u"list wave height", fallback);
}

} // namespace

bool editorcontainer::adders()
{
    PanelHost& host = panelhost::Host();
    if (!host.HasMainWindow())
        throw platform::MissingObjectException("main window");
    const Ref<wavec> editorWave = host.EditorWave();
    platform::need(editorWave, "editor wave");
    zoomer = New<fzoomsubvert>();
    waver = editorWave;
    zoomer->wid = 21;
    zoomer->hei = stripHeight;
    zoomer->ssname(QStringLiteral("zoom"));
    zoomer->wave = waver;
    // The left edges given to adder here and for the button are provisional; Resss overwrites
    // them.
    adder(0, zoomer, 918, 1, false);

    // The link runs both ways: the strip already holds the wave, and the wave now gets the strip.
    waver->pla = mawra::editorplayer;
    waver->zoomcontv = zoomer;
    waver->sBookmarks = 0;
    waver->sSplits = 1;
    adder(0, waver, waveLeft, 0, false);

    keybsel = New<fourmodebuttonRA>();
    // Drawn only while the keyboard's selected-deck mode is on; its room is
    // kept all the same.
    keybsel->visiblewithselecteddeckshortcuts = true;
    keybsel->s_name = QStringLiteral("keyb");
    // Four faces stacked: off, off pressed, on, on pressed.
    keybsel->picFromName(QStringLiteral("keybsel"));
    keybsel->picFromNamewh(4);
    adder(0, keybsel, 40, 1, false);

    Resss();
    return false;
}

Variant editorcontainer::interfacEvents(const QString& name, const Variant&, std::int64_t kind, std::int64_t,
                                        const Ref<sc>&, bool, bool)
{
    if (!platform::TextEquals(name, QStringLiteral("keyb")))
        return Variant();
    if (kind == 0)
        return Variant(mawra::SwitchDeckKeysv == prelistenKeyTarget);
    if (kind == 2) {
        // Set directly: no notice of the change is shown.
        mawra::SwitchDeckKeysv = prelistenKeyTarget;
        platform::need(keybsel, "key-target button").Refresh();
    }
    return Variant();
}

void editorcontainer::Resss()
{
    wavec& wave = platform::need(waver, "editor wave");
    fzoomsubvert& strip = platform::need(zoomer, "zoom strip");
    fourmodebuttonRA& button = platform::need(keybsel, "key-target button");
    wave.lef = waveLeft;
    // The 4 is the two gaps. With a width of 960, a strip of 21 and a button of 20, the wave gets
    // 913, the strip starts at 917 and the button at 940, ending at 960.
    wave.wid = wid - waveLeft - strip.wid - button.wid - 4;
    hei = listWaveHeight();
    wave.hei = hei;
    // At height 71 the strip keeps its 69 and starts at 1; at height 50 it shrinks to 48.
    strip.hei = std::min(stripHeight, hei - 2);
    strip.topp = (hei - strip.hei) / 2;
    strip.lef = waveLeft + wave.wid + partGap;
    button.lef = strip.lef + strip.wid + partGap;
}

void editorcontainer::timer()
{
    if (mawra::SwitchDeckKeysv == l11)
        return;
    // Recorded even without a button, so a change is handled once.
    l11 = mawra::SwitchDeckKeysv;
    if (keybsel)
        keybsel->Refresh();
}
