// The audio and equaliser keys of the general settings section.
#include "app/settings/prefsgeneral.h"

#include "model/bridge/amo.h"
#include "model/bridge/eqmodule.h"
#include "platform/variant.h"

namespace prefsteps {

Step systemCompressor()
{
    return {[](pprefs&, pprefFile& store) {
                for (int i = 0; i < 5; ++i)
                    amo::SystemCompValue[i] = store.GetDouble(key("systemcomp", i), builtIn);
            },
            [](pprefFile& store) {
                for (int i = 0; i < 5; ++i)
                    store.PutDouble(amo::SystemCompValue[i], key("systemcomp", i));
            }};
}

// A settings file of a version that did not store "equalizer four" gets the
// factory band set once; from the first save on the stored bands are kept.
Step equaliserBands()
{
    return {[](pprefs&, pprefFile& store) {
                for (int band = 0; band < 4; ++band) {
                    for (int filter = 0; filter < 2; ++filter) {
                        // Towards zero, as the variant converts (not-a-number gives 0).
                        EQModule::FilterFreqF[band][filter] =
                            platform::Variant(store.GetDouble(key("seq_freqf", band, filter), builtIn)).IntegerValue();
                        EQModule::FilterQF[band][filter] = store.GetDouble(key("seq_qf", band, filter), builtIn);
                        EQModule::FilterMixF[band][filter] = store.GetDouble(key("seq_mixf", band, filter), builtIn);
                    }
                }
                if (!store.GetBoolean(QStringLiteral("equalizer four")))
                    EQModule::restore();
            },
            [](pprefFile& store) {
                for (int band = 0; band < 4; ++band) {
                    for (int filter = 0; filter < 2; ++filter) {
                        store.PutDouble(double(EQModule::FilterFreqF[band][filter]), key("seq_freqf", band, filter));
                        store.PutDouble(EQModule::FilterQF[band][filter], key("seq_qf", band, filter));
                        store.PutDouble(EQModule::FilterMixF[band][filter], key("seq_mixf", band, filter));
                    }
                }
                store.PutBoolean(true, QStringLiteral("equalizer four"));
            }};
}

} // namespace prefsteps
