// The playback state a track is played with: tempo, rate and pitch with the
// spans of the tempo slider, the mixer values, the view mode of the tempo
// control, two tempo-mode set-ups, two effect chains with their presets, two
// positions in the track and the link to a composition layer's stream
// information. A deck keeps one as its default, a playlist entry its own, a
// composition layer its own. The tempo arithmetic, the mixer setters and the
// effect chains' behaviour come with the deck state subsystem; this is the
// record with its construction and copies.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

class clStreamInfo;
class effChain;
class effepres;
class plit;
class ppla;
class tempoModeSetup;

class pplastate : public platform::Object {
public:
    // As with an empty prefix.
    pplastate();
    // Defaults read from the settings under keys that begin with the prefix
    // ("?" for a playlist entry's own state, "clp_" for a composition's).
    explicit pplastate(const QString& prefix);
    // A deck's state: the deck's settings prefix; with no deck only the two
    // track positions and their speed are set.
    explicit pplastate(const platform::Ref<ppla>& deck);

    // Takes over the source's mixer values, slider spans and track positions;
    // centreGain puts the gain in the middle, neutral the whole mixer.
    void Copy(const platform::Ref<pplastate>& source, bool centreGain, bool neutral);
    // A new state with the settings of this one; the text is not used.
    platform::Ref<pplastate> Duplicate(const QString& text) const;
    // Refreshes the composition stream information from the state, when
    // there is one.
    void Clstreaminfo_update();

    std::array<platform::Ref<ppla>, 3> ap;
    double bpm = 0;
    std::int64_t clMode = 0;
    QString defaultpre;
    std::array<platform::Ref<effChain>, 2> effc;
    std::array<platform::Ref<effepres>, 2> effp;
    double filterfval = 0;
    double filterqval = 0;
    std::int64_t filtertypeval = 0;
    double gainval = 0;
    double hival = 0;
    bool loopActive = false;
    double lowval = 0;
    double midval = 0;
    std::int64_t mono = 0;
    double panval = 0;
    std::int64_t pitchrangev = 0;
    std::int64_t pitchv = 0;
    double rateb = -1;
    double rateb2 = -1;
    std::int64_t rateIgnore = 0;
    std::int64_t raterangev = 0;
    double ratev = 0;
    std::int64_t reverse = 0;
    std::int64_t syncInd = 0;
    double syncorig = 0;
    double tempob = -1;
    double tempob2 = -1;
    std::int64_t tempoModeEdit_Set = 0;
    std::array<platform::Ref<tempoModeSetup>, 2> tempomodeva;
    std::int64_t temporangev = 0;
    double tempov = 0;
    std::int64_t viewmodev = 0;
    double volumeval = 0;
    std::array<std::array<double, 24>, 6> setgetv{};
    std::array<double, 2> silentab{};
    std::int64_t pitchasRate = 0;
    std::int64_t mutevolume = 0;
    double silentabincr = 0;
    platform::Ref<clStreamInfo> clstreaminfop;
    platform::Ref<plit> pl_clp;
    double midhival = 0;

private:
    void fill(const QString& prefix);
};
