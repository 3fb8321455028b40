/*
 * Splits the input into two or three frequency bands, stretches each band in its own hutd unit and
 * sums the results, while at tempo 1 it plays the stored input instead. addInput keeps the input
 * in a history ring and feeds the bands to the units; outputAvailable starts a change between
 * stretching and bypass, and outputPasteReplace carries out the crossfade. writeCount_ and
 * readCount_ index the history and are handed to the units as positions, which keeps both sides
 * aligned. coeff_ holds still during a crossfade, so a switch back waits for its end.
 */
#include "tempo/hougmb.h"

#include <algorithm>
#include <cstring>

#include "core/bandsplit.h"
#include "core/mallocsmallards.h"
#include "core/paramsense.h"
#include "core/zeroedblock.h"
#include "tempo/hutd.h"
#include "tempo/thresholdenvelope.h"

// The history holds five seconds: 220500 frames at 44100 Hz, 240000 at 48000.
hougmb::hougmb(int sampleRate, int channels)
    : split_(new BandSplit(sampleRate, channels, channels, 2, false, false, true, true, 2, kPiece)),
      envelope_(new thresholdenvelope(sampleRate, channels)), channels_(std::clamp(channels, 1, 2)),
      sampleRate_(sampleRate), historyLength_(static_cast<int>(220500.0 * sampleRate / 44100.0))
{
    split_->halfRateLowBand[0] = bandCount_ > 1;
    split_->halfRateLowBand[1] = false;
    recreateUnits();
    for (int c = 0; c < channels_; ++c) {
        accum_[c] = zeroedFloats(kBlock);
        unitOut_[c] = zeroedFloats(kBlock);
        history_[c] = zeroedFloats(historyLength_);
    }
    envelopeBuffer_ = zeroedFloats(kBlock);
    weightMap_ = new paramsense();
    // Tempo against weight: 1 up to 0.905, 0 from 0.91 to 1.11, and 1 again from 1.1105. The
    // changeovers are nearly steps. updateCoeffs looks the tempo up here and addInputSub passes
    // the result to the mixed band.
    const float points[8][2] = {{0, 1}, {0.6f, 1}, {0.905f, 1}, {0.91f, 0}, {1, 0}, {1.11f, 0}, {1.1105f, 1}, {2, 1}};
    weightMap_->setNumPoints(8);
    for (int i = 0; i < 8; ++i)
        weightMap_->setPoint(i, points[i][0], points[i][1]);
    // This can rebuild the units and reset everything, so the splitter, the envelope and the
    // weight map must exist by now.
    updateCoeffs();
    reset(0);
}

hougmb::~hougmb()
{
    delete envelope_;
    delete weightMap_;
    delete split_;
    for (hutd* u : units_)
        delete u;
    for (int c = 0; c < 2; ++c) {
        freethru(accum_[c]);
        freethru(unitOut_[c]);
        freethru(history_[c]);
    }
    freethru(envelopeBuffer_);
}

// Level 0 restarts everything. Level 1 resets just the units and leaves the history and its
// positions alone, which lets bypassToTempo_init prepare them while the history goes on playing.
int hougmb::reset(int level)
{
    if (level == 0) {
        writeCount_ = readCount_ = 0;
        fadeIn_ = 0;
        // The fade lengths must be zero before updateTempoCoeff runs, or it would keep the old
        // coeff_.
        toTempoLength_ = toTempoCount_ = toBypassLength_ = toBypassCount_ = 0;
        tempoToBypassStarted_ = false;
        // State 0 matches neither test in outputAvailableSub, so no crossfade starts before the
        // first output has been pasted.
        outputState_ = 0;
        updateTempoCoeff();
        envelope_->reset();
        split_->reset();
    }
    if (level == 0 || level == 1)
        for (int k = 0; k < bandCount_; ++k)
            units_[k]->reset(0);
    return 0;
}

int hougmb::setParamF(int unit, int number, float value)
{
    if (unit >= kUnits)
        return 0;
    // Unit 0's numbers 14 to 19 also set the envelope's 0 to 5; the unit still receives them
    // below.
    if (unit == 0 && number >= 14 && number <= 19)
        envelope_->setParamF(number - 14, value);
    if (unit >= 0) {
        // Kept so that recreateUnits can give the values to a new unit.
        if (number >= 0 && number < kParams)
            stored_[unit][number] = value;
        units_[unit]->setParamF(number, value);
    } else {
        for (int k = 0; k < bandCount_; ++k)
            units_[k]->setParamF(number, value);
    }
    return 0;
}

int hougmb::setParamInt(int unit, int type, int value)
{
    if (unit >= kUnits)
        return 0;
    if (unit == 0 && type == 1) {
        // Values 0 to 7 give 150 to 500; others leave the frequency as it is.
        if (value >= 0 && value <= 7)
            lowFreq_ = 150 + 50 * value;
        updateCoeffs();
        reset(0);
    } else if (unit == 0 && type == 2) {
        // Zero means two bands; 1 to 17 give 1000 to 5000 and a third band. The explicit reset is
        // needed because updateCoeffs resets by itself only when the number of bands changes.
        if (value == 0)
            highFreq_ = 0;
        else if (value >= 1 && value <= 17)
            highFreq_ = 750 + 250 * value;
        updateCoeffs();
        reset(0);
    } else if (type == 20) {
        if (unit >= 0)
            playMode_[unit] = value;
    } else {
        if (unit >= 0) {
            units_[unit]->setParamInt(type, value);
        } else {
            for (int k = 0; k < bandCount_; ++k)
                units_[k]->setParamInt(type, value);
        }
        reset(0);
    }
    return 0;
}

int hougmb::setTempo(float tempo)
{
    // coeff_ is not set here: updateTempoCoeff takes the new tempo over once no crossfade is
    // running.
    tempo_ = tempo;
    updateCoeffs();
    for (hutd* u : units_)
        u->setTempo(tempo);
    syncUnits();
    return 0;
}

int hougmb::setPitch(float pitch)
{
    pitch_ = pitch;
    updateCoeffs();
    return 0;
}

int hougmb::setBPM(float bpm)
{
    for (int k = 0; k < bandCount_; ++k)
        units_[k]->setBPM(bpm);
    return 0;
}

void hougmb::updateCoeffs()
{
    bandCount_ = highFreq_ == 0 ? 2 : 3;
    // New units hold none of the earlier input, so a changed band count ends in a full reset. The
    // half-rate flag must match the one recreateUnits gives to unit 0.
    if (bandCount_ != bandCountApplied_) {
        split_->halfRateLowBand[0] = bandCount_ > 1;
        split_->halfRateLowBand[1] = false;
        split_->setNFilters(bandCount_ - 1);
        recreateUnits();
        bandCountApplied_ = bandCount_;
        reset(0);
    }
    weight_ = weightMap_->convertValue(tempo_);
    if (lowFreq_ != lowApplied_) {
        split_->setFreq(0, lowFreq_);
        lowApplied_ = lowFreq_;
    }
    if (highFreq_ != highApplied_) {
        split_->setFreq(1, highFreq_);
        highApplied_ = highFreq_;
    }
}

void hougmb::updateTempoCoeff()
{
    // If the tempo goes from 1 to 1.2 and back during the fade, coeff_ stays 1.2 until the fade
    // ends; the next call then takes 1 and the opposite fade can start.
    if (toTempoLength_ == 0 && toBypassLength_ == 0)
        coeff_ = tempo_;
}

void hougmb::recreateUnits()
{
    // Builds units for unused bands too, so setParamF and setTempo can address any of them
    // whatever the band count.
    for (int k = 0; k < kUnits; ++k) {
        delete units_[k];
        units_[k] = new hutd(sampleRate_, channels_, k == 0 && bandCount_ > 1);
        // Tempo 1 is this class's own bypass.
        units_[k]->ownBypass = false;
        for (int i = 0; i < kParams; ++i)
            units_[k]->setParamF(i, stored_[k][i]);
        units_[k]->setTempo(tempo_);
    }
}

void hougmb::syncUnits()
{
    // Unit 0 is the reference. With its position at 1000, its sync length 300 and another unit's
    // 100, that unit is synced to 800; a negative target becomes 0.
    const int p0 = units_[0]->inrp_get();
    const int s0 = units_[0]->getSyncLen();
    for (int k = 1; k < kUnits; ++k)
        if (!units_[k]->fresh)
            units_[k]->sync(std::max(0, p0 + units_[k]->getSyncLen() - s0));
}

void hougmb::addInputSub(float** in, int frames)
{
    for (int c = 0; c < channels_; ++c)
        for (int i = 0; i < frames; ++i)
            history_[c][(writeCount_ + i) % historyLength_] = in[c][i];
    writeCount_ += frames;
    if (bandCount_ == 3)
        split_->setMixedBand(0, true, 1.0f);
    // The envelope is taken from the third band, so it has to follow the split; the units are fed
    // last, after the mixing step.
    split_->processSep(in, frames);
    if (bandCount_ == 3) {
        envelope_->process(split_->bandBuffers(2), envelopeBuffer_, frames);
        split_->processMixedBand(frames, envelopeBuffer_, weight_);
    }
    for (int k = 0; k < bandCount_; ++k)
        units_[k]->addInput(split_->bandBuffers(k), frames, split_->halfRateLowBand[k]);
}

int hougmb::addInput(float** in, int frames)
{
    // The splitter was constructed with kPiece, so longer input goes through in pieces of at most
    // that size.
    for (int done = 0; done < frames; done += kPiece) {
        const int n = std::min(kPiece, frames - done);
        float* piece[2] = {in[0] + done, channels_ > 1 ? in[1] + done : nullptr};
        addInputSub(piece, n);
    }
    return 0;
}

void hougmb::tempoToBypass_init()
{
    if (toTempoLength_ > 0)
        return;
    // The fade does not begin yet: its count stays 0 until the units have run long enough in
    // minimum-latency mode.
    toBypassLength_ = kCross;
    toBypassCount_ = 0;
    for (int k = 0; k < bandCount_; ++k)
        units_[k]->setMinLatencyMode(1);
}

void hougmb::bypassToTempo_init()
{
    if (toBypassLength_ > 0)
        return;
    toTempoLength_ = kCross;
    toTempoCount_ = 0;
    // The units are emptied first and then placed at the history's positions, so both sides of the
    // fade start from the same input frame.
    reset(1);
    for (int k = 0; k < bandCount_; ++k) {
        units_[k]->inwrp_set(writeCount_);
        units_[k]->inrp_set(readCount_);
        units_[k]->setMinLatencyMode(0);
    }
}

bool hougmb::minLatencyFinished() const
{
    for (int k = 0; k < bandCount_; ++k)
        if (units_[k]->minLatencyCount < kMinLatencyFrames)
            return false;
    return true;
}

void hougmb::tempoToBypass_init2()
{
    int furthest = 0;
    for (int k = 0; k < bandCount_; ++k)
        furthest = std::max(furthest, units_[k]->inrp_get());
    // The history takes over from the unit that has read furthest into the input.
    readCount_ = furthest;
    tempoToBypassStarted_ = true;
}

void hougmb::tempoToBypass_finish()
{
    toBypassLength_ = toBypassCount_ = 0;
    outputState_ = 1;
}

void hougmb::bypassToTempo_finish()
{
    toTempoLength_ = toTempoCount_ = 0;
    // Cleared so that the next change to bypass waits for minimum latency again.
    tempoToBypassStarted_ = false;
    outputState_ = 2;
}

void hougmb::outputAvailableSub()
{
    updateTempoCoeff();
    if (coeff_ == 1 && outputState_ == 2 && toBypassLength_ == 0)
        tempoToBypass_init();
    if (coeff_ != 1 && outputState_ == 1 && toTempoLength_ == 0)
        bypassToTempo_init();
}

int hougmb::outputAvailable(int frames)
{
    outputAvailableSub();
    if (inBypass()) {
        const int a = buffered();
        return a < frames ? 0 : a;
    }
    // The sum needs all bands, so the one with the least output decides.
    int a = units_[0]->outputAvailable();
    for (int k = 1; k < bandCount_; ++k)
        a = std::min(a, units_[k]->outputAvailable());
    const bool toBypass = coeff_ == 1 && toBypassLength_ > 0 && tempoToBypassStarted_;
    const bool toTempo = coeff_ != 1 && toTempoLength_ > 0;
    if (toBypass || toTempo)
        a = std::min(a, buffered());
    return a;
}

int hougmb::inputNeeded(int frames)
{
    // The result is rounded down to even, 7 to 6, but 1 becomes 2, since 0 would ask for nothing
    // while a frame is missing.
    int v;
    if (inBypass()) {
        v = frames - buffered();
    } else {
        v = 0;
        for (int k = 0; k < bandCount_; ++k)
            v = std::max(v, units_[k]->inputNeeded(frames, 0));
        if (toTempoLength_ > 0)
            v = std::max(v, frames - buffered());
    }
    // Even, for the half-rate band.
    return v == 1 ? 2 : 2 * (v / 2);
}

int hougmb::inputLimits(int need, int frames)
{
    if (need == -1)
        need = inputNeeded(frames);
    for (int k = 0; k < bandCount_; ++k)
        units_[k]->inputLimits(need, frames);
    return 0;
}

int hougmb::outputMake(int frames)
{
    if (inBypass())
        return 0;
    int r = 0;
    for (int k = 0; k < bandCount_; ++k) {
        // A unit may need several steps before it has output. The loop has no other exit, so
        // enough input must have been added beforehand.
        do {
            r = units_[k]->outputMake(frames);
        } while (r <= 0);
    }
    return r;
}

void hougmb::crossfadeWithHistory(int frames, int& counter, int length, bool toProcessed)
{
    for (int i = 0; i < frames; ++i) {
        // The weights add up to 1: a quarter of the way to processed sound gives 0.25 processed
        // and 0.75 history. The counter carries on across calls, and the limit holds the target
        // side at full weight if the fade ends inside a block.
        const float w = std::min(1.0f, static_cast<float>(counter) / length);
        const int at = (readCount_ + i) % historyLength_;
        for (int c = 0; c < channels_; ++c) {
            float& out = accum_[c][i];
            out = toProcessed ? out * w + history_[c][at] * (1 - w) : out * (1 - w) + history_[c][at] * w;
        }
        ++counter;
    }
    readCount_ += frames;
}

int hougmb::outputPasteReplace(float** out, int frames, int offset)
{
    // The work buffers hold kBlock frames; a longer request is cut to that and the rest of out
    // stays unwritten.
    frames = std::min(frames, kBlock);
    updateTempoCoeff();
    // Once a band has play mode 1, bands in mode 0 are left out of the sum. Bypass ignores the
    // play modes.
    bool anySolo = false;
    for (int k = 0; k < bandCount_; ++k)
        anySolo = anySolo || playMode_[k] == 1;

    if (inBypass()) {
        for (int i = 0; i < frames; ++i) {
            const int at = (readCount_ + i) % historyLength_;
            for (int c = 0; c < channels_; ++c)
                accum_[c][i] = history_[c][at];
        }
        readCount_ += frames;
        // Keeps the units' read positions in step with the history while they are idle.
        for (int k = 0; k < bandCount_; ++k)
            units_[k]->inrp_set(readCount_);
        outputState_ = 1;
    } else {
        bool first = true;
        for (int k = 0; k < bandCount_; ++k) {
            if (playMode_[k] == 0 && anySolo) {
                units_[k]->outputPasteMuted(unitOut_, frames, 0);
                continue;
            }
            units_[k]->outputPasteReplace(unitOut_, frames, 0);
            for (int c = 0; c < channels_; ++c) {
                if (first)
                    std::memcpy(accum_[c], unitOut_[c], sizeof(float) * static_cast<size_t>(frames));
                else
                    for (int i = 0; i < frames; ++i)
                        accum_[c][i] += unitOut_[c][i];
            }
            first = false;
        }
        if (first)
            for (int c = 0; c < channels_; ++c)
                std::memset(accum_[c], 0, sizeof(float) * static_cast<size_t>(frames));
        outputState_ = 2;
        if (toTempoLength_ > 0 && toTempoCount_ < toTempoLength_) {
            crossfadeWithHistory(frames, toTempoCount_, toTempoLength_, true);
            if (toTempoCount_ >= toTempoLength_)
                bypassToTempo_finish();
        }
        if (toBypassLength_ > 0 && toBypassCount_ < toBypassLength_) {
            if (tempoToBypassStarted_) {
                crossfadeWithHistory(frames, toBypassCount_, toBypassLength_, false);
                if (toBypassCount_ >= toBypassLength_)
                    tempoToBypass_finish();
            }
            // Placed after the fade step, so the crossfade starts with the next block. Once the
            // count has moved, readCount_ is not taken from the units again.
            if (minLatencyFinished() && toBypassCount_ == 0)
                tempoToBypass_init2();
        }
    }
    // After a full reset the output rises linearly from silence, in bypass as well.
    for (int i = 0; i < frames && fadeIn_ < kFadeIn; ++i, ++fadeIn_)
        for (int c = 0; c < channels_; ++c)
            accum_[c][i] *= static_cast<float>(fadeIn_) / kFadeIn;
    for (int c = 0; c < channels_; ++c)
        std::memcpy(out[c] + offset, accum_[c], sizeof(float) * static_cast<size_t>(frames));
    return 0;
}

int hougmb::getLatency()
{
    if (inBypass())
        return 0;
    // The bands are summed, so the slowest one sets the delay.
    int latency = 0;
    for (int k = 0; k < bandCount_; ++k)
        latency = std::max(latency, units_[k]->getLatency());
    return latency;
}
