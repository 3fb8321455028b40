// The main window's saved state "maw Data": what the window puts into the
// file before it is written, what it applies after the file is read, and
// the mixer's filters (and the manual crossfader) put back afterwards. Every
// holder is looked up when it is used; a missing one raises the
// missing-object failure, which ends the handler where it stands.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcescontainer.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// These lookups read the registry on every call and keep nothing, so a panel registered later is
// found by the next step that asks. Each returns an owning reference that holds the panel at least
// until the calling expression ends.
Ref<cfmixersc> mixerPanel() { return platform::Cast<cfmixersc>(mawra::cfmixerp); }
Ref<mainadjust> masterAdjustPanel() { return platform::Cast<mainadjust>(mawra::mainadjustp); }
Ref<maincontrolssc> mainControlsPanel() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }
Ref<tlistsc> libraryList() { return platform::Cast<tlistsc>(mawra::tlist); }

// Main deck i; the index failure outside the decks made.
Ref<ppla> mainDeckAt(std::int64_t i) { return platform::At(mawra::pla, i); }

// The deck state shown by on-screen deck i.
Ref<pplastate> guiDeckState(std::int64_t i) { return platform::At(mawra::PlayerStateGUI, i); }

// Appends the index without a separator, so a name ending in a digit gives two digits in a row:
// "waveformzoomf0" for deck 1 becomes "waveformzoomf01". The writing and reading handlers must
// build identical keys, or a saved value is no longer found.
QString keyOf(const char* name, std::int64_t i) { return QString::fromLatin1(name) + QString::number(i); }

// The pad number goes in front and the other two indexes behind, parted by an underscore: pad 1,
// "dualadjustleft", a = 0, s = 2 gives "1dualadjustleft0_2".
QString padKey(std::int64_t pad, const char* name, std::int64_t a, std::int64_t s)
{
    return QString::number(pad) + QString::fromLatin1(name) + QString::number(a) + u'_' + QString::number(s);
}

// The eight channel controls of mixer channel i, in the order of the file.
struct ChannelControl {
    // Points at a string literal, so it stays valid for the whole run; keyOf adds the channel
    // number.
    const char* key;
    Ref<valuetempsetra> control;
};

// Both handlers walk this one table, so a control added here is saved and restored under the same
// key. The array comes back by value and holds its own references, which keeps the controls valid
// in a caller's loop after the temporary panel reference is gone.
std::array<ChannelControl, 8> channelControls(cfmixersc& m, std::size_t i)
{
    return {{{"volumeslidervalue", platform::At(m.volumeslider, i)},
             {"trebleknobvalue", platform::At(m.trebleknob, i)},
             {"midknobvalue", platform::At(m.midknob, i)},
             {"bassknobvalue", platform::At(m.bassknob, i)},
             {"panknobvalue", platform::At(m.panknob, i)},
             {"filterresknobvalue", platform::At(m.filterresknob, i)},
             {"filterslidervalue", platform::At(m.filterslider, i)},
             {"gainknobvalue", platform::At(m.gainknob, i)}}};
}

} // namespace

// PrepareToClose writes the state after releasePanelLinks has emptied the containers' fields, but
// before the main decks' links go. Values are therefore fetched through the mawra registry and the
// window's own members; a value fetched through a released container field would meet a null
// reference at quit.
void maw::mawPrefs_Putmaw(const Ref<pprefFile>& file)
{
    pprefFile& f = *file;
    f.PutDouble(mainControlsPanel()->miclevelknob->value(), QStringLiteral("miclevelknobvalue"));
    f.PutDouble(mixerPanel()->cueslider->value(), QStringLiteral("cueslidervalue"));
    f.PutDouble(mixerPanel()->mixslider->value(), QStringLiteral("mixslidervalue"));
    f.PutDouble(mixerPanel()->masterslider->value(), QStringLiteral("masterslidervalue"));

    Globals::Prefs->putMaw();

    for (std::int64_t i = 0; i <= 1; ++i) {
        for (const ChannelControl& c : channelControls(*mixerPanel(), std::size_t(i)))
            f.PutDouble(c.control->value(), keyOf(c.key, i));
        const Ref<ppla> deck = mainDeckAt(i);
        // The mode is taken from the deck itself, while reading hands it to the on-screen deck's
        // state through Filtertype.
        f.pin(deck->FilterMode(), keyOf("plafiltermode", i));
        f.PutBoolean(deck->crossfaderfiltermode, keyOf("crossfaderfiltermode", i));
        const Ref<wavec> wave = platform::At(mawra::horizontalwave, i);
        // The first digit is the zoom slot and the second the deck, so the two decks use the
        // endings 00, 10, 01 and 11.
        f.PutDouble(wave->pZoomv[0], keyOf("waveformzoomf0", i));
        f.PutDouble(wave->pZoomv[1], keyOf("waveformzoomf1", i));
        const Ref<pplastate> state = mainDeckAt(i)->PlayerState();
        f.pin(state->temporangev, keyOf("apraterange0", i));
        f.pin(state->raterangev, keyOf("apraterange1", i));
        f.pin(state->pitchrangev, keyOf("apraterange2", i));
        f.pin(mainDeckAt(i)->wholewave, keyOf("wholewave", i));
    }

    // Gives "waveformzoomf2"; with a single digit it cannot collide with the two-digit deck keys
    // above.
    f.PutDouble(EditorWave->pzoom(), keyOf("waveformzoomf", 2));
    f.PutDouble(mawra::fadeview->pzoom(), QStringLiteral("fadezoomf"));
    f.PutDouble(OffsetPlay->pzoom, QStringLiteral("fadezoomf2"));
    // Follows on from the decks' "wholewave0" and "wholewave1", so the number 2 is taken and a
    // third deck in the loop above would overwrite it.
    f.pin(mawra::editorplayer->wholewave, QStringLiteral("wholewave2"));

    // Two pads with two by three slots each make 12 positions, and with two values per position 24
    // entries.
    for (std::int64_t p = 0; p <= 1; ++p) {
        const Ref<DualAdjustsc> pad = DualAdjustBackground[std::size_t(p)];
        for (std::int64_t a = 0; a <= 1; ++a)
            for (std::int64_t s = 0; s <= 2; ++s) {
                f.pin(pad->ControlValue[std::size_t(a)][std::size_t(s)], padKey(p, "dualadjust", a, s));
                f.pin(pad->ControlLeftRight[std::size_t(a)][std::size_t(s)], padKey(p, "dualadjustleft", a, s));
            }
    }

    // Every sampler exists; the keys carry no index, so the last one's stay.
    for (std::size_t k = 0; k <= 9; ++k) {
        const Ref<SamplerClass> sampler = platform::At(sampmo::Main, k);
        f.pin(sampler->Bank(), QStringLiteral("banksampler"));
        f.pin(sampler->Selected(), QStringLiteral("selectedsampler"));
    }

    // A constant, not a value of the window; mawPrefs_GetmawState does not look at it.
    f.pin(1, QStringLiteral("builtinteffectpresetscreated"));

    f.PutDouble(masterAdjustPanel()->mastertrebleknob->value(), QStringLiteral("trebleknobvaluemaster"));
    f.PutDouble(masterAdjustPanel()->mastermidknob->value(), QStringLiteral("midknobvaluemaster"));
    f.PutDouble(masterAdjustPanel()->masterbassknob->value(), QStringLiteral("bassknobvaluemaster"));

    f.pin(libraryList()->GroupByIndex, QStringLiteral("tlistgroupbyindex"));

    // The frame is recorded but never applied on reading.
    f.pin(window->x(), QStringLiteral("mawleft"));
    f.pin(window->y(), QStringLiteral("mawtop"));
    f.pin(window->width(), QStringLiteral("mawwidth"));
    f.pin(window->height(), QStringLiteral("mawheight"));

    f.pin(mawra::playlistmenucview->wid, QStringLiteral("sourcelistwidth"));
    f.pin(mawra::sublistview->wid, QStringLiteral("sublistwidth"));
}

// Applies values in much the same order as they were put. A failure part way leaves the earlier
// controls changed and the later ones as they were, since nothing is rolled back.
void maw::mawPrefs_GetmawState(const Ref<pprefFile>& file)
{
    const pprefFile& f = *file;
    // Both readers pass -1 as the fallback, so the setters and fields below must reckon with -1 as
    // well as with values saved earlier.
    const auto number = [&f](const QString& key) { return f.GetDouble(key, -1); };
    const auto whole = [&f](const QString& key) { return f.gin(key, -1); };

    mainControlsPanel()->miclevelknob->value(number(QStringLiteral("miclevelknobvalue")));
    mixerPanel()->cueslider->value(number(QStringLiteral("cueslidervalue")));
    mixerPanel()->masterslider->value(number(QStringLiteral("masterslidervalue")));
    mixerPanel()->mixslider->value(number(QStringLiteral("mixslidervalue")));

    Globals::Prefs->getMaw();

    for (std::int64_t i = 0; i <= 1; ++i) {
        for (const ChannelControl& c : channelControls(*mixerPanel(), std::size_t(i)))
            c.control->value(number(keyOf(c.key, i)));
        guiDeckState(i)->Filtertype(whole(keyOf("plafiltermode", i)));
        const Ref<wavec> wave = platform::At(mawra::horizontalwave, i);
        wave->pZoomv[0] = number(keyOf("waveformzoomf0", i));
        wave->pZoomv[1] = number(keyOf("waveformzoomf1", i));
        const Ref<pplastate> state = mainDeckAt(i)->PlayerState();
        // The ranges bypass the -1 fallback and bring their own: 50 for the first two and 120 for
        // the pitch range.
        state->temporangev = f.gin(keyOf("apraterange0", i), 50);
        state->raterangev = f.gin(keyOf("apraterange1", i), 50);
        state->pitchrangev = f.gin(keyOf("apraterange2", i), 120);
        mainDeckAt(i)->wholewave = whole(keyOf("wholewave", i));
    }

    EditorWave->Zoom(0, false, number(keyOf("waveformzoomf", 2)));
    // This zoom and the preview player's setting below come from the global preferences, not from
    // the file being read; mawPrefs_Putmaw puts neither "laz" nor "laww" itself.
    platform::Cast<LibraryContainer>(mawra::libraryarea)->waver->Zoom(0, false,
                                                                      Globals::Prefs->Float(QStringLiteral("laz"), 0.5));
    (*PreviewPlayer).wholewave = Globals::Prefs->Int(QStringLiteral("laww"), 1);
    mawra::fadeview->zoom(0, number(QStringLiteral("fadezoomf")));
    OffsetPlay->zoom(number(QStringLiteral("fadezoomf2")));
    mawra::editorplayer->wholewave = whole(QStringLiteral("wholewave2"));

    for (std::int64_t p = 0; p <= 1; ++p) {
        const Ref<DualAdjustsc> pad = DualAdjustBackground[std::size_t(p)];
        for (std::int64_t a = 0; a <= 1; ++a)
            for (std::int64_t s = 0; s <= 2; ++s) {
                pad->ControlValue[std::size_t(a)][std::size_t(s)] = whole(padKey(p, "dualadjust", a, s));
                pad->ControlLeftRight[std::size_t(a)][std::size_t(s)] = whole(padKey(p, "dualadjustleft", a, s));
            }
    }

    // Every sampler reads the same two keys. If the last one was saved with bank 3, all of them
    // are given bank 3.
    for (std::int64_t k = 0; k <= prefmo::numSamplers - 1; ++k) {
        const Ref<SamplerClass> sampler = platform::At(sampmo::Main, k);
        sampler->Bank(whole(QStringLiteral("banksampler")));
        sampler->Selected(whole(QStringLiteral("selectedsampler")));
    }

    masterAdjustPanel()->mastertrebleknob->value(number(QStringLiteral("trebleknobvaluemaster")));
    masterAdjustPanel()->mastermidknob->value(number(QStringLiteral("midknobvaluemaster")));
    masterAdjustPanel()->masterbassknob->value(number(QStringLiteral("bassknobvaluemaster")));

    libraryList()->GroupByIndex = whole(QStringLiteral("tlistgroupbyindex"));

    // Writing takes the plain wid field, but reading goes through the ActualWidth setter.
    mawra::playlistmenucview->ActualWidth(whole(QStringLiteral("sourcelistwidth")));
    mawra::sublistview->ActualWidth(whole(QStringLiteral("sublistwidth")));
}

// Has to run after mawPrefs_GetmawState, because it overrides part of what that applied.
void maw::mawPrefs_Done()
{
    for (std::size_t i = 0; i <= 1; ++i) {
        platform::At(mixerPanel()->filtermodecontrol, i)->Draw(nullptr, false, false);
        platform::At(mixerPanel()->crossfaderfiltermodecontrol, i)->Draw(nullptr, false, false);
        // Replaces the "filterslidervalue" just read: a slider saved at 0.3 still ends at 1.0.
        platform::At(mixerPanel()->filterslider, i)->value(1.0);
    }
    // The crossfader's position is not among the values mawPrefs_Putmaw puts, so in this mode it
    // is set to 0.5 here; otherwise it is left alone.
    if (Globals::mmoMan())
        mixerPanel()->crossfaderslider->Valuev(true, 0.5);
}
