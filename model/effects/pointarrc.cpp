/*
 * Keeps one envelope per parameter place and moves them to and from a versioned block. The
 * plain-stream overloads wrap their stream and call the bmStream ones, so the layout is defined in
 * one place. The constructor fills every place; Duplicate, Read and Write depend on that, as they
 * use the envelopes without a check.
 */
#include "model/effects/pointarrc.h"

#include "base/records/bmstream.h"
#include "model/transitions/pointarr.h"

using platform::New;
using platform::Ref;

pointarrc::pointarrc()
{
    for (Ref<PointArr>& envelope : params)
        envelope = New<PointArr>();
}

Ref<pointarrc> pointarrc::Duplicate() const
{
    Ref<pointarrc> copy = New<pointarrc>();
    for (std::size_t place = 0; place < params.size(); ++place)
        copy->params[place] = params[place]->Duplicate();
    return copy;
}

void pointarrc::Read(bmStream& stream)
{
    // Places beyond the record count keep what they held: a 674 block fills 0 to 20 and leaves 21
    // to 99 alone.
    const std::int64_t stored = stream.rnn();
    std::int64_t records = 0;
    if (stored == 674)
        records = 21;
    else if (stored == 730 || stored == 731)
        records = 31;
    else if (stored >= 732)
        records = places;
    else
        return;
    isOn = stream.Rbb();
    for (std::int64_t place = 0; place < records; ++place)
        params[std::size_t(place)]->Read(stream, stored);
}

void pointarrc::Read(const Ref<platform::BinaryStream>& stream)
{
    bmStream wrapper(stream);
    Read(wrapper);
}

void pointarrc::Write(bmStream& stream) const
{
    stream.wnn(version);
    stream.Wbb(isOn);
    for (const Ref<PointArr>& envelope : params)
        envelope->Write(stream);
}

void pointarrc::Write(const Ref<platform::BinaryStream>& stream) const
{
    bmStream wrapper(stream);
    Write(wrapper);
}

void pointarrc::reset()
{
    for (const Ref<PointArr>& envelope : params) {
        if (envelope)
            envelope->Reset(QString());
    }
}
