// The playback state a track is played with: tempo, rate and pitch with the
// spans of the tempo slider, the mixer values, the view mode of the tempo
// control, two tempo-mode set-ups, two effect chains with their presets, two
// positions in the track and the link to a composition layer's stream
// information. A deck keeps one as its default and one as its tempo state, a
// playlist entry its own, a composition layer its own.
//
// A state stores values; it drives no engine player itself. The deck that
// plays it sends them (ppla::Rate for tempo, rate and pitch, ppla::Volume and
// the equaliser, filter, gain and pan updates). Only a composition layer's
// state passes itself on, to its stream information, after every change of a
// mixer value.
//
// Speed is held in two ways. While the track's BPM is unknown (bpm 0) tempo
// and rate are factors (tempov, ratev; 1 = unchanged). While it is known they
// are target BPMs (tempob, rateb; -1 = not set, factor 1). pitchv is in
// tenths of a semitone. viewmodev says which control the tempo slider drives:
// 0 tempo, 1 rate, 2 pitch.
//
// Operations live in four files: the record and its copies (pplastate.cpp),
// the tempo arithmetic (pplastatetempo.cpp), the mixer setters
// (pplastatemixer.cpp), and the tempo modes, effect chains and stream
// information (pplastatechains.cpp).
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

class clStreamInfo;
class compLayer;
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
    // A deck's state: the deck's settings prefix, and volume 0.7 for a deck of
    // a composition document. With no deck only the two track positions and
    // their speed are set; everything else keeps the record's zeros.
    explicit pplastate(const platform::Ref<ppla>& deck);

    // Copies and pastes (pplastate.cpp). A nil source raises
    // MissingObjectException; what was written before stays.
    //
    // Takes over the source's mixer values, slider spans and track positions;
    // centreGain puts the gain in the middle, neutral the whole mixer.
    void Copy(const platform::Ref<pplastate>& source, bool centreGain, bool neutral);
    // A new state with the settings of this one, its own copies of the
    // tempo-mode set-ups and effect presets and its own chains; the text is
    // not used.
    platform::Ref<pplastate> Duplicate(const QString& text);
    // Takes over the source's playback settings but its upper middle band,
    // effect chains, track positions and stream links.
    void paste(const platform::Ref<pplastate>& source);
    // Takes over tempo, rate and pitch: as BPM bases, or as factors. The BPM
    // argument is not used.
    void pasteTempoRatePitch(const platform::Ref<pplastate>& source, bool asBases, double bpmArg);
    // The same after copying both tempo-mode slots and tempoModeEdit_Set.
    void pasteTempoRatePitchWmode(const platform::Ref<pplastate>& source, bool asBases, double bpmArg);
    // Tempo, rate, pitch, spans and tempo modes; mode 0 also the view mode,
    // modes 1 and 3 turn the source's bases into factors.
    void Copytemporatepitch(const platform::Ref<pplastate>& source, std::int64_t mode);
    // Makes the position the entry's start time (less its link adjustment
    // unless the link mode is "nolink2") and, for a composition with a
    // linking mode, moves silentab(0) with it.
    void saveAsStart(const platform::Ref<plit>& entry, double position, const QString& linkMode,
                     const platform::Ref<compLayer>& composition);
    // The view mode steps 0, 1, 2, 0.
    void nextViewMode();
    // Stores the view mode as it is.
    void viewMode(std::int64_t mode) { viewmodev = mode; }

    // Tempo, rate and pitch (pplastatetempo.cpp).
    //
    // Factor to base BPM and back; Conv_tv reads a base of -1 as factor 1.
    double Conv_tb(double factor) const;
    double Conv_tv(double base) const;
    // The bases with -1 and 0 read as the track's BPM.
    double tempobo() const;
    double ratebo() const;
    // The tempo factor and the rate factor, at least 0.0002.
    double tempoOut_o() const;
    double tempo_param_percentage() const;
    double rate_param_percentage() const;
    // The rate factor reading rateb directly: a rateb of 0 gives 0.0002.
    double rateOut_o() const;
    // The deck's output tempo: tempo times rate, the pitch where it is played
    // as rate, and the master adjustments while they apply.
    double tempoOut() const;
    double outputtempo() const { return tempoOut(); }
    // The base of the viewed control (0 without a BPM).
    double tempoRateB() const;
    // The combined factor of a factor of the viewed control, and the share of
    // the viewed control in a wanted combined factor or BPM.
    double addOther(double x) const;
    double removeOther(double x) const;
    double removeOtherN(double x) const;
    // The track's BPM changed: the controls move between factors and bases.
    void bpmSet(double x);
    void ratevset(double x);
    // Writes the factor of the viewed control, then has each deck of ap
    // re-send its tempo.
    void settempov(double x);
    void temporange(std::int64_t n);
    void tempoRateV(double x);
    void tempoRateVO(double x);
    // x is a wanted output BPM; mode 1 cycles through the octaves when the
    // request repeats the current base.
    void tempoRateB(std::int64_t mode, double x);
    double syncn(std::int64_t mode, double x);
    void resetTempoRate();
    void resetTempoAndRate();

    // Mixer values (pplastatemixer.cpp): each stores the value, tells each
    // deck of ap and refreshes the stream information.
    void FilterF(double x);
    void FilterQ(double x);
    void Filtertype(std::int64_t x);
    void gain(double x);
    void hi(double x);
    void low(double x);
    void mid(double x);
    void midhi(double x);
    void Pan(double x);
    void volume(double x);
    // Remembered control values; row -1 is the current view mode.
    void setget_set(std::int64_t row, std::int64_t column, double value);
    double setget_get(std::int64_t row, std::int64_t column) const;

    // Tempo modes, effect chains and stream information
    // (pplastatechains.cpp). Slot -1 is the edited slot, which is slot 0.
    platform::Ref<tempoModeSetup> tempomodecc(std::int64_t slot);
    void tempomodecc(std::int64_t slot, const platform::Ref<tempoModeSetup>& setup);
    platform::Ref<tempoModeSetup> tempomodep(std::int64_t slot);
    std::int64_t tempoModeEdit() const { return 0; }
    void applytempopreset(std::int64_t preset, const platform::Ref<ppla>& deck);
    // The live chain: built from the stored preset, or a new empty one when
    // create is 1; nil otherwise.
    platform::Ref<effChain> efft(std::int64_t index, std::int64_t create);
    // The stored presets from the live chains.
    void effChaintoPreset();
    void Clstreaminfo_createif();
    // Refreshes the composition stream information from the state, when
    // there is one.
    void Clstreaminfo_update();
    // Has the deck re-send every mixer value of its state.
    void UpdateAll(const platform::Ref<ppla>& deck);

    // The decks that play this state and that its changes are told to:
    // held weakly, since a deck holds its states (a deck, its entry and the
    // entry's state would otherwise keep one another alive).
    std::array<platform::WeakRef<ppla>, 3> ap;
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
    // The composition entry that holds this state; weak, since the entry
    // holds the state and a strong link back would keep both alive.
    platform::WeakRef<plit> pl_clp;
    double midhival = 0;

private:
    void fill(const QString& prefix);
    // Both tempo-mode slots of the source, duplicated into this state.
    void copyTempoModes(pplastate& source);
    // Tells each deck of ap, in index order.
    template <class Call>
    void tellDecks(Call call);
    // Stores a mixer value, tells the decks and refreshes the stream
    // information.
    template <class Value, class Call>
    void setMixerValue(Value& field, Value value, Call call);
    // The tempo (view 0) or the rate (view 1) takes the factor: as it is
    // without a BPM, else as a base.
    void setViewedFactor(double x);
    // A set base moves to the other field and leaves -1 behind.
    static void moveBase(double& from, double& to);
};

namespace playbackOptions {

// The index of the default time-stretch type of a new tempo-mode slot: that
// of "AU", whatever the prefix.
std::int64_t tempoModeDefaultType(const QString& prefix);

} // namespace playbackOptions

template <class Call>
void pplastate::tellDecks(Call call)
{
    for (const platform::WeakRef<ppla>& link : ap) {
        if (const platform::Ref<ppla> deck = link.Get())
            call(*deck);
    }
}

template <class Value, class Call>
void pplastate::setMixerValue(Value& field, Value value, Call call)
{
    field = value;
    tellDecks(call);
    Clstreaminfo_update();
}
