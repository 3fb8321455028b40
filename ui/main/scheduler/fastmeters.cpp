// The fast pass's meters: the canvas effects' level meters, the two
// spectrum displays, the limiter, compressor and master level meters. Each
// engine value is read once per pass and handed to every meter it feeds;
// the limiter and compressor values show at 0.8 of their scale.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/effects/effe.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/meters/vumeterhorizontalsc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/kit/widgets/bars/vertminiledslidersc.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"

using platform::Ref;

namespace {

// The meters show the limiter's and the compressor's values at this part of
// their scale.
constexpr double kReductionScale = 0.8;

cfmixersc& meteredMixer() { return dynamic_cast<cfmixersc&>(*mawra::cfmixerp); }
mainadjust& meteredMasterAdjust() { return dynamic_cast<mainadjust&>(*mawra::mainadjustp); }

} // namespace

void maw::FastTimer_EffectMeters()
{
    const std::size_t count = interf->effects.size();
    for (std::size_t i = 0; i < count; ++i)
        interf->effects.at(i)->UpdateLevelMeter();
}

void maw::FastTimer_Spectrum()
{
    if (!Globals::ctab->ShowSpectrum() && !Globals::ctab->hasdeviceindevicetabs(QStringLiteral("Spectrum")))
        return;
    SpectrumDisplay[0]->ProcessSpectrum();
    SpectrumDisplay[1]->ProcessSpectrum();
}

void maw::FastTimer_LimiterMeters()
{
    if (!Globals::limitervalue)
        return;
    const double value = amo::GetLimiterValue() * kReductionScale;
    meteredMixer().limitervu[0]->Value(value);
    meteredMixer().limitervu[1]->Value(value);
    effm::pMainmband->view->limitermeter->Value(value);
}

void maw::FastTimer_CompressorMeter()
{
    if (Globals::ctab->ShowSmallMixer())
        meteredMasterAdjust().compressorvu->Value(amo::GetCompressorValue() * kReductionScale);
}

void maw::FastTimer_MasterMeters()
{
    const double level = amo::GetLevel();
    meteredMixer().mainmeter->Value(level);
    meteredMasterAdjust().masterminivu->Value(level);
}
