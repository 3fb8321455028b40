// Helpers of the playback record tests: seeded random playback objects.
#pragma once

#include "model/effects/effepres.h"
#include "model/transitions/fadtem.h"
#include "model/lists/plit.h"
#include "model/decks/pplastate.h"
#include "model/effects/pointarrc.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/transitions/ttransi.h"
#include "platform/memoryblock.h"
#include "model/effects/effpresetin.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"

#include <QString>

#include <random>

// All draws come from one engine, so within one build a seed and the same order of calls give the
// same objects again, which lets a failing case be repeated from its seed. A draw added or moved
// changes every value drawn after it.
class RandomPlayback {
public:
    explicit RandomPlayback(unsigned seed) : engine(seed) {}

    // Both ends are included, so integer(0, 7) can give 0 and 7, and low must not be above high.
    // The distribution is made anew for each call; the engine alone carries state from draw to
    // draw.
    std::int64_t integer(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine);
    }
    // The value fits a signed 32-bit integer, though the fields it goes into hold 64 bits. A
    // record that stores four bytes can then give it back unchanged.
    std::int64_t int32() { return integer(INT32_MIN, INT32_MAX); }
    double real() { return std::uniform_real_distribution<double>(-1e6, 1e6)(engine); }
    bool chance() { return integer(0, 1) == 1; }
    QString text()
    {
        // The letters take one to four bytes in UTF-8, and the note takes two UTF-16 units. Twelve
        // letters can therefore make a string of 24 units and 48 bytes, so code that mixes up the
        // three lengths shows itself. The index range in the loop must follow the size of this
        // table.
        static const char32_t letters[] = {U'a', U'Z', U' ', U'é', U'ß', U'中', U'🎵', U'-'};
        QString s;
        // The length is drawn once, in the loop's start, and 0 leaves the string empty.
        for (std::int64_t i = integer(0, 12); i > 0; --i)
            s += QString::fromUcs4(&letters[integer(0, 7)], 1);
        return s;
    }

    platform::Ref<pointarrc> points()
    {
        auto set = platform::New<pointarrc>();
        set->isOn = chance();
        for (std::int64_t n = integer(0, 3); n > 0; --n) {
            // The same slot can be drawn twice. Its plain values are then overwritten, but the new
            // points go behind those already there, so three draws of one slot can leave up to
            // twelve points.
            PointArr& envelope = *set->params[std::size_t(integer(0, 99))];
            envelope.curp = int32();
            envelope.lenp = real();
            envelope.start = real();
            envelope.processpointsmode = int32();
            for (std::int64_t k = integer(0, 4); k > 0; --k)
                envelope.points->append(platform::New<PointXY>(real(), real()));
        }
        return set;
    }

    platform::Ref<effepres> preset()
    {
        const std::int64_t kinds[] = {effepres::kindEffect, effepres::kindChain, effepres::kindMultiband};
        auto preset = platform::New<effepres>(kinds[integer(0, 2)]);
        preset->nname = text();
        // The range is that of a signed 16-bit integer, narrower than the int32() used for other
        // fields.
        preset->bypass = integer(-32768, 32767);
        for (std::int64_t n = integer(0, 3); n > 0; --n) {
            auto entry = platform::New<effpresetin>();
            entry->EnabledVal = chance();
            for (double& value : entry->fParamVal)
                value = real();
            // The counts are drawn apart from the arrays, which are filled to their full length
            // whatever the counts say. Values beyond a count are thus random too, and a copy that
            // stops at the count can be told from a full one.
            entry->iparamDimcount = integer(1, 5);
            entry->iparamCount = integer(1, 75);
            for (auto& row : entry->iParamVal)
                for (std::int64_t& value : row)
                    value = int32();
            // About half the slots stay null, so present and missing point sets occur side by side
            // in one entry.
            for (auto& slot : entry->pPoints)
                slot = chance() ? points() : nullptr;
            entry->name = text();
            entry->type = integer(0, 19);
            preset->AddPreset(entry);
        }
        return preset;
    }

    platform::Ref<ttransi> transition()
    {
        auto t = platform::New<ttransi>();
        // The fields are reached through pointers to double, so a field of another type in this
        // list does not compile. The order of the list is also the order of the draws.
        for (double* value : {&t->FadeInIntermedAmount, &t->FadeInIntermedStart, &t->fadeinlength,
                              &t->FadeOutIntermedAmount, &t->FadeOutIntermedstart, &t->fadeoutlength,
                              &t->fadeoutstartA, &t->OffsetA, &t->ScrollPositionval, &t->zoomvalue, &t->adjust,
                              &t->mch_current_endthreshold, &t->mch_nextsong_starttime, &t->mch_splitter_end})
            *value = real();
        for (std::int64_t* value : {&t->fadeintypeval, &t->fadeouttypeval, &t->mch_nextsong_id, &t->mch_splitter_id})
            *value = int32();
        for (auto& slot : t->effp)
            slot = chance() ? preset() : nullptr;
        for (auto& row : t->smpplay)
            for (double& value : row)
                value = real();
        return t;
    }

    platform::Ref<fadtem> fadeTemplate()
    {
        auto f = platform::New<fadtem>();
        f->name = text();
        f->SampleName = text();
        f->gro = text();
        for (std::int64_t* value : {&f->FadeInMS, &f->FadeOutMS, &f->OffsetMS, &f->FadeInType, &f->FadeOutType})
            *value = int32();
        for (double* value : {&f->FadeoutIntermedStart, &f->FadeOutIntermedAmount, &f->FadeInIntermedStart,
                              &f->FadeinIntermedAmount, &f->SampleOffset, &f->SampleGain, &f->SampleTempo,
                              &f->SamplePitch})
            *value = real();
        // Without this branch SampleData stays as the constructor left it. The lower bound of 1
        // means that a block, when there is one, holds at least one byte.
        if (chance()) {
            QByteArray bytes;
            for (std::int64_t n = integer(1, 2000); n > 0; --n)
                bytes += char(integer(0, 255));
            f->SampleData = platform::New<platform::MemoryBlock>(bytes);
        }
        if (chance())
            f->rtrans = transition();
        return f;
    }

    platform::Ref<tempoModeSetup> tempoMode()
    {
        auto setup = platform::New<tempoModeSetup>();
        // The type is set before the name and values, so whatever setting a type writes into those
        // fields is replaced by the random ones.
        setup->type_set(integer(0, 9));
        setup->name = text();
        setup->paramsp->bypass_atidle = int32();
        for (const auto& set : setup->paramsp->params)
            for (const auto& item : set->item) {
                item->fval = real();
                item->ival = int32();
            }
        return setup;
    }

    // Type 1 ("Houg MB") returns to its factory values whenever a state takes
    // it, so a state's set-ups are of the other types.
    platform::Ref<pplastate> playerState()
    {
        auto s = platform::New<pplastate>();
        for (double* value : {&s->filterfval, &s->filterqval, &s->gainval, &s->hival, &s->lowval, &s->midval,
                              &s->panval, &s->bpm, &s->tempov, &s->tempob, &s->ratev, &s->rateb, &s->volumeval,
                              &s->silentab[0], &s->silentab[1], &s->silentabincr})
            *value = real();
        for (std::int64_t* value : {&s->filtertypeval, &s->temporangev, &s->raterangev, &s->pitchrangev, &s->pitchv,
                                    &s->viewmodev, &s->reverse, &s->rateIgnore, &s->pitchasRate})
            *value = int32();
        s->mono = integer(0, 2);
        s->loopActive = chance();
        for (auto& slot : s->tempomodeva) {
            slot = chance() ? tempoMode() : nullptr;
            // Type 1 is replaced after the set-up is filled. Since tempoMode() draws from ten
            // types, about one set-up in five ends as type 2 and the other types get one in ten.
            if (slot && slot->typeval == 1)
                slot->type_set(2);
        }
        for (auto& slot : s->effp)
            slot = chance() ? preset() : nullptr;
        return s;
    }

private:
    std::mt19937 engine;
};
