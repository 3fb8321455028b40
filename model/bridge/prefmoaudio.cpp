// What applying the settings gives the engine bridge: the decoding pace the
// audio start-up sends, the conversion-list sizes and the three-band
// waveform switches.
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"

namespace prefmo {

// Index 4 gives 50, while 0, negatives and anything above 7 give 3. Index 7 gives -1, which is no
// count, so code that sizes or loops by the result has to treat it apart.
std::int64_t updatevalues_conv_indextonumitems(std::int64_t index)
{
    switch (index) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 25;
    case 4: return 50;
    case 5: return 100;
    case 6: return 200;
    case 7: return -1;
    default: return 3;
    }
}

void UpdateValuesaudiostartup(std::int64_t)
{
    // The raw index is kept and sent, not the item count it maps to; 0 is the fallback.
    convlist_processspeed_index = Globals::Prefs->Int(QStringLiteral("convlist_processspeed_index"), 0);
    AudioModule::SC_setInt(0, 3, convlist_processspeed_index, 0);
}

namespace {

bool tripleWaveOn(const char* key, std::int64_t fallback)
{
    // Exactly 1 means on; any other stored number reads as off.
    return Globals::Prefs->Int(QLatin1String(key), fallback) == 1;
}

void storeTripleWave(const char* key, bool on)
{
    // Written before the engine call, so the EQ update cannot run ahead of the new value.
    Globals::Prefs->SetInt(QLatin1String(key), on ? 1 : 0);
    amo::UpdateSystemEQPreferences();
}

} // namespace

// Without a stored choice this switch is on, the other two off.
bool triplewavesetting() { return tripleWaveOn("triple wave", 1); }
bool triplewavesubsetting() { return tripleWaveOn("triple wave sub", 0); }
bool triplewaveentiresetting() { return tripleWaveOn("triple wave entire", 0); }
void triplewavesetting(bool on) { storeTripleWave("triple wave", on); }
void triplewavesubsetting(bool on) { storeTripleWave("triple wave sub", on); }
void triplewaveentiresetting(bool on) { storeTripleWave("triple wave entire", on); }

void multiplefolderDSPprocessing() {}

} // namespace prefmo
