// The settings pass: the stored settings into the module variables, a few
// variables of other modules and the engine, strictly in this order (later
// steps rely on earlier ones). Engine settings of a sound system that does
// not exist yet are passed over by the bridge, which is why the start-up
// runs the pass again once the audio runs.
#include "base/globals/globalsettings.h"
#include "app/prefmo/interfacevalues.h"
#include "app/prefmo/updatevalues.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/uimouse.h"
#include "composition/complayermod.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/filemod.h"
#include "model/effects/effgrid.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/softlib.h"
#include "model/library/filebrowserstate.h"
#include "vorta.h"

#include <algorithm>
#include <array>

namespace prefmo {

namespace {

// Shortens the typed lookups of the pass. It holds a reference, so the settings object must
// outlive it, and keys are taken as Latin-1 text.
struct Reader {
    const pprefs& prefs;
    std::int64_t i(const char* key, std::int64_t fallback) const { return prefs.Int(QLatin1String(key), fallback); }
    double d(const char* key, double fallback) const { return prefs.Float(QLatin1String(key), fallback); }
    QString s(const char* key, const QString& fallback) const { return prefs.Str(QLatin1String(key), fallback); }
};

// Play fade-in, pause fade-out, tempo faded pause, tempo pause fade.
constexpr std::array<std::array<float, 4>, 5> playPauseFades{{
    {0.02f, 0.04f, 0.f, 0.25f},
    {0.28f, 0.30f, 0.f, 0.60f},
    {0.57f, 0.60f, 1.f, 0.60f},
    {0.80f, 0.95f, 1.f, 1.10f},
    {1.55f, 1.98f, 1.f, 2.40f},
}};

void startAndDecoding(const Reader& r)
{
    // Clears all five slots. menusDisplaysAndLists fills them again later in the same pass, so it
    // has to run after this.
    decktimeshide.fill(0);
    // Switches compared with 1 treat any other stored number as off. This one is on when nothing
    // is stored, because its fallback is 1.
    sortingwithout_a_the = r.i("sortingwithout_a_the", 1) == 1;
    mainplaylistnavi = r.i("main playlist navi", 0);
    capskeyallowskeys = r.i("caps lock allows", 0);
    complayermod::GlobalSettings();
    // Never stored, this reads as 1 (the settings object's own default).
    VORTA(multipleconversionthreads_enabled_set)(r.i("CPU has at least four cores", 0) != 0 ? 1 : 0);
    AudioModule::cp_SetConverterSetting(0, r.i("load uncompressed formats to memory", 0));
    AudioModule::cp_SetConverterSetting(1, r.i("mono autogain", 0));
    // The sense is inverted: a stored 0, which is also the fallback, sets appsleeping to true.
    appsleeping = r.i("sleep app", 0) == 0;
    const std::int64_t fades = r.i("fadeinout playpause", 0);
    // A choice outside the table sends nothing, so no fade values are pushed for it. Choice 1
    // sends 0.28 and 0.30 as global settings 0 and 1, then 0 for tempo mode 1 and 0.60 for tempo
    // mode 0; note that the tempo indexes run opposite to the table's columns.
    if (fades >= 0 && fades < std::int64_t(playPauseFades.size())) {
        const std::array<float, 4>& f = playPauseFades[std::size_t(fades)];
        VORTA(setBCGlobalSetting)(0, f[0]);
        VORTA(setBCGlobalSetting)(1, f[1]);
        VORTA(tempoModeGlobalSetting)(1, f[2]);
        VORTA(tempoModeGlobalSetting)(0, f[3]);
    }
}

void menusDisplaysAndLists(const Reader& r)
{
    UpdateLibraryValues();
    const std::int64_t hide = r.i("hidedecktimes", 0);
    // Slot 0 keeps the raw choice, while slots 1 to 3 hold flags decoded from it.
    decktimeshide[0] = hide;
    // Choices 1 to 3 set just the slot of the same number, and 4 to 6 are combinations: 4 sets
    // slots 1 and 2, 5 sets slots 1 and 3, and 6 sets all three. A new choice must be added to the
    // test of every slot it affects, here and further down.
    decktimeshide[1] = hide == 1 || hide == 4 || hide == 5 || hide == 6;
    librarytabs_textsize = r.i("libtabssize", 11);
    elapsedDisplayLock = r.i("elapsed exceeds", 0);
    equaltemposlowspeedup = r.i("tempoequalupdownint", 0) == 1;
    tempopercentdisplaymode = r.i("tempopercentdisplaymode", 1);
    tempopercentwithdecimals = r.i("tempopercentwithdecimals", 2);
    interfaceValues().applyInterfacePosition(r.s("interface pos", QString()));
    interfaceValues().applyGUIZoom(r.d("resizedevicesf2", 1.0));
    drawdigitsasstring = r.i("digits as string", 0) == 1;
    devicefont = r.s("device font", Globals::defaultdevicefont());
    browserwCounts = r.i("show browser list with counts", 0);
    decktimeshide[2] = hide == 2 || hide == 4 || hide == 6;
    decktimeshide[3] = hide == 3 || hide == 5 || hide == 6;
    decktimeshide[4] = r.i("hidemixerinfo", 0);
    effm::transEffSafe = r.i("trans eff safe", 0);
    wavesrp = r.i("wave scroll repeat", 1);
    masterlevelamp = r.d("master level", 2.0);
    defsearpre = r.i("default search pre", 0);
    manualcounterreset = r.d("manual counter reset", 5.0);
    afterplayliststop = r.i("after playlist stop", 0);
    slClockmode = r.i("playlist clock mode", 0);
    transprevautostop = r.d("transprev pause after", 5.0);
    listscrollspeed = r.i("list scroll speed", 1);
    wavescrollzoom = r.d("wave scroll zoom", 0.07);
    searchMethod = r.i("search method", 1);
    // 62 is the lower bound for both heights: a stored 40 becomes 62, while the second height's
    // fallback of 116 passes unchanged. The template argument is spelled out because the literal
    // is an int and the setting is 64-bit.
    transeditwaveheight[0] = std::max<std::int64_t>(62, r.i("trans edit wave height", 62));
    transeditwaveheight[1] = std::max<std::int64_t>(62, r.i("trans edit wave height alt", 116));
    pausetrackresetcounter = r.i("pause track reset counter", 0);
}

// Turns the stored choice into the factor sent to the engine. The steps are not even: choice 1
// gives 2, but choice 2 gives 8. An unknown choice gives 1, the same as choice 0.
std::int64_t threadSleepFactor(std::int64_t stored)
{
    switch (stored) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 8;
    case 3: return 16;
    default: return 1;
    }
}

// Of the whole pass, only this step uses mode, and it does no more than hand it on to
// applyWaveShowPast.
void conversionAndSoundSystems(const Reader& r, std::int64_t mode)
{
    convlist_processupto_index = r.i("convlist_processupto_index", 2);
    convlist_keepupto_index = r.i("convlist_keepupto_index", 3);
    // Both counts are derived from the indexes read just above, so they must be recomputed
    // whenever an index changes, and not before.
    convlist_processupto_asnumitems = updatevalues_conv_indextonumitems(convlist_processupto_index);
    convlist_keepupto_asnumitems = updatevalues_conv_indextonumitems(convlist_keepupto_index);
    playlistcounterpositionupdate = r.i("playlist counter position update", 1);
    // Sends 1 only for a stored 0; the fallback 2 and every other number send 0.
    filemod::cp_conv_setconvoption(0, 0, r.i("releaseaudiofileafter", 2) == 0 ? 1 : 0);
    autoclearcurrent = r.i("auto clear current", 0);
    filemod::UpdateConverterList(false, 0);
    UpdateValuesaudiostartup(0);
    // In split mode the stored choice is not consulted and 1 is used instead. The engine call
    // below takes the variable, so both get the same value.
    autoheaddisab = Globals::IsSplit ? 1 : r.i("auto head disab", 0);
    AudioModule::SC_setInt(0, 4, autoheaddisab, 0);
    AudioModule::SC_setInt(0, 5, r.i("long buffer", 2), 0);
    const std::int64_t sleepFactor = threadSleepFactor(r.i("thread sleep", 0));
    interfaceValues().applyWaveShowPast(r.i("wave show past", 48), mode);
    AudioModule::SC_setInt(0, 6, sleepFactor, 0);
    // Sent only when the cue system is available; otherwise the setting is left out of this pass.
    if (amo::CueSystemAvailable)
        AudioModule::SC_setInt(0, 10, r.i("prel main", 0), 0);
    AudioModule::SC_setInt(-1, 14, r.i("slow loud", 0), 0);
    gapfadesbehaviour = r.i("gap fades behaviour", 2);
    if (r.i("audio double buffer 2", 0) == 1) {
        // One is added to the stored number, so the fallback 3 sends 4. A stored 0 sends 1, which
        // keeps it distinct from the 0 that the other branch sends for off.
        const std::int64_t ring = r.i("audio double buffer", 3) + 1;
        AudioModule::SC_setInt(0, 15, ring, 0);
        AudioModule::SC_setInt(1, 15, ring, 1);
    } else {
        // The zeros are sent explicitly so that turning the option off also replaces the numbers
        // an earlier pass sent.
        AudioModule::SC_setInt(0, 15, 0, 0);
        AudioModule::SC_setInt(1, 15, 0, 1);
    }
    AudioModule::SC_setInt(-1, 16, r.i("mic double buffer", 1), 0);
    AudioModule::SC_setInt(-1, 17, r.i("compress mic input", 1), 0);
}

void filesInputPointerAndRefresh(const Reader& r)
{
    FileBrowserModule::importAnyfile = int(r.i("file all file types import", 0));
    // Called after importAnyfile is assigned, so it runs with the new value in place.
    FileBrowserModule::updateopts();
    reversemousewheeldirection = r.i("reverse mouse wheel direction", 0) == 1;
    compstaticwaves = r.i("comp wave static", 0);
    uimousev[0] = r.i("ui mouse", 0);
    uimousev[1] = r.i("ui mouse x", 0);
    uimousev[2] = r.i("ui mouse y", 0);
    uimousev[3] = r.i("ui mouse px", 0);
    uimousev[4] = r.i("ui mouse py", 0);
    // True for choice 1 alone, whereas the pointer picture below is applied for any choice other
    // than 0.
    mawtimerallwindows = uimousev[0] == 1;
    UpdateUIDisables();
    if (uimousev[0] != 0)
        interfaceValues().applyPointerPicture(r.i("ui mouse magn", 0));
    const double slowness = r.d("pitch bend slowness", 0);
    // Zero stands for not set, both here and for the amount below: a stored 0 or a missing key
    // becomes 0.0075, while a stored 0.02 is kept. An actual zero therefore cannot be chosen
    // through the settings.
    pitchbendslowness[0] = slowness == 0 ? 0.0075 : slowness;
    const double amount = r.d("pitch bend amount", 0);
    pitchbendslowness[1] = amount == 0 ? 0.3 : amount;
    SetGrophicsrefreshrate(r.d("Grophics refresh rate", 0));
    interfaceValues().applyCursors();
    amo::playerBuffering();
}

// The settings copied and pushed (prefmo::UpdateValues).
void updateValues(std::int64_t mode)
{
    // Raised before any step runs, so a pass without a settings object leaves all variables and
    // engine settings as they were.
    if (!Globals::Prefs)
        platform::throwMissingObject();
    const Reader r{*Globals::Prefs};
    // The order matters: this step clears decktimeshide and the next one fills it, so swapping
    // them would lose the deck time choices.
    startAndDecoding(r);
    menusDisplaysAndLists(r);
    conversionAndSoundSystems(r, mode);
    filesInputPointerAndRefresh(r);
}

} // namespace

// Hands over the function without running it, so no settings are applied by this call itself.
void InstallUpdateValues() { setValuesUpdater(&updateValues); }

} // namespace prefmo
