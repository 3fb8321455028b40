// The mixing, deck and playback keys of the general settings section that
// come as families or have defaults of their own.
#include "app/settings/prefsgeneral.h"

#include "base/settings/prefmo.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/playbackoptions.h"
#include "platform/variant.h"

namespace prefsteps {

// One table drives both loading and saving, so a setting added as a row is handled in both
// directions with a single spelling of its key.
Step stepping()
{
    // The target is a reference, so assigning through a const Key still changes the prefmo
    // variable it is bound to.
    struct Key {
        const char* name;
        double& target;
        double fallback;
    };
    // The table must stay static: the two functions run after stepping() has returned, and they
    // use it without capturing it.
    static const Key keys[] = {
        {"backstepsecs", prefmo::backstepsecs, 2},
        {"forwardstepsecs", prefmo::forwardstepsecs, 2},
        {"backstepsecsp", prefmo::backstepsecspreview, 5},
        {"forwardstepsecsp", prefmo::forwardstepsecspreview, 5},
        {"repositioncrossfade", prefmo::repositionCrossfade, 0.4},
        {"fileendminus", prefmo::fileendminus, 30},
    };
    return {[](pprefs&, pprefFile& store) {
                // Each row passes its own fallback instead of builtIn, such as 30 for
                // "fileendminus" and 0.4 for "repositioncrossfade".
                for (const Key& k : keys)
                    k.target = store.GetDouble(QString::fromUtf8(k.name), k.fallback);
            },
            [](pprefFile& store) {
                for (const Key& k : keys)
                    store.PutDouble(k.target, QString::fromUtf8(k.name));
            }};
}

// Inside the lambdas, playbackOptions:: does not refer to this function, because a name before ::
// is looked up without regard to functions. Number i and flag i are stored under separate key
// families, and both loops must cover the same ten slots.
Step playbackOptions()
{
    return {[](pprefs&, pprefFile& store) {
                for (int i = 0; i < 10; ++i) {
                    playbackOptions::param[i] = store.GetDouble(key("playbackOptions", i), builtIn);
                    playbackOptions::parambool[i] = store.GetBoolean(key("playbackOptions_bool", i));
                }
            },
            [](pprefFile& store) {
                for (int i = 0; i < 10; ++i) {
                    store.PutDouble(playbackOptions::param[i], key("playbackOptions", i));
                    store.PutBoolean(playbackOptions::parambool[i], key("playbackOptions_bool", i));
                }
            }};
}

// The start time is kept in whole seconds: read as an integer, written
// truncated towards zero.
Step songSampler()
{
    return {[](pprefs&, pprefFile& store) {
                for (int i = 0; i < 4; ++i)
                    amixModule::sSampleMode[i] = store.gin(key("sSampleModei", i), builtIn);
                amixModule::SongSamplerLength = store.gin(QStringLiteral("songsamplerlength"), builtIn);
                // A start time of 12.9 is saved as 12 and comes back as 12.0, so the fraction does
                // not survive a save and load.
                amixModule::SongSamplerstarttime = double(store.gin(QStringLiteral("songsamplerstarttime"), builtIn));
            },
            [](pprefFile& store) {
                for (int i = 0; i < 4; ++i)
                    store.pin(amixModule::sSampleMode[i], key("sSampleModei", i));
                store.pin(amixModule::SongSamplerLength, QStringLiteral("songsamplerlength"));
                store.pin(platform::Variant(amixModule::SongSamplerstarttime).IntegerValue(),
                          QStringLiteral("songsamplerstarttime"));
            }};
}

} // namespace prefsteps
