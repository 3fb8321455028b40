// Waveform overviews and start/end detection of decoded files, and their
// C interface.

#include "decode/conv.h"
#include "decode/dispresample.h"
#include "vorta.h"

// Answers questions about a decoded file's waveform overviews: reading and scaling them for
// display, and finding where the sound starts and ends. The C functions follow a reader to its
// decoded file and pass the call on; with no reader, no file or no overview they return 0 or do
// nothing. Band 0 is always looked up, while bands 1 to 3 need band overviews. Start and end
// detection use band 0 alone and wait until enough of the file is decoded.
dispresample* econv::overview(int band) const
{
    if (band == 0)
        return overviews[0];
    if (band >= 1 && band <= 3 && bandOverviews)
        return overviews[band];
    return nullptr;
}

float econv::dispbuf_writepos() const
{
    return sampleRate > 0 ? static_cast<float>(framesDecoded.load()) / static_cast<float>(sampleRate) : 0.0f;
}

// The start may be asked for before decoding ends, once more than 60 seconds are in: at 48000 Hz
// that means over 2880000 frames. Until then the answer is 0, which a caller cannot tell from a
// start at 0.
float econv::getstart(float fraction, float window) const
{
    if (overviews[0] == nullptr || !(finished || framesDecoded.load() > 60 * sampleRate))
        return 0;
    return overviews[0]->getstart(fraction, window);
}

// The end depends on the last frames, so unlike the start it has no early answer.
float econv::getend(float fraction, float window) const
{
    if (overviews[0] == nullptr || !finished)
        return 0;
    return overviews[0]->getend(fraction, window);
}

// Compares the band 0 overviews of two files, and both must be finished, or the result is 0.
float econv::correlateend(const econv* other, float at, float halfWidth, float length, float otherAt) const
{
    if (other == nullptr || overviews[0] == nullptr || other->overviews[0] == nullptr || !finished
        || !other->finished)
        return 0;
    return overviews[0]->correlateend(at, halfWidth, length, otherAt, other->overviews[0]);
}

namespace {

dispresample* overviewOf(convs* reader, int band)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    return f != nullptr ? f->overview(band) : nullptr;
}

} // namespace

VORTA_API void convs_dispbuf_setint(convs* reader, int band, int which, int value)
{
    if (dispresample* o = overviewOf(reader, band))
        o->setint(which, value);
}

VORTA_API void convs_dispbuf_setfloat(convs* reader, int band, int which, float seconds)
{
    if (dispresample* o = overviewOf(reader, band))
        o->setfloat(which, seconds);
}

VORTA_API void convs_dispbuf_seek(convs* reader, int band, float seconds, float rate)
{
    // The rate is set first, so the seek already runs with it.
    if (dispresample* o = overviewOf(reader, band)) {
        o->setreadrate(rate);
        o->seekread(seconds);
    }
}

VORTA_API void convs_dispbuf_renormalize(convs* reader, int band, float rate)
{
    if (dispresample* o = overviewOf(reader, band))
        o->renormalize(rate);
}

VORTA_API float convs_dispbuf_value(convs* reader, int band)
{
    dispresample* o = overviewOf(reader, band);
    return o != nullptr ? o->read(0) : 0.0f;
}

VORTA_API float convs_dispbuf_floatf(convs* reader, int band, int which)
{
    dispresample* o = overviewOf(reader, band);
    return o != nullptr && which == 0 ? o->getreadrate() : 0.0f;
}

VORTA_API float convs_dispbuf_curmax(convs* reader, int band)
{
    dispresample* o = overviewOf(reader, band);
    return o != nullptr ? o->readnorm() : 0.0f;
}

VORTA_API float convs_dispbuf_curwrite(convs* reader, int /*unused*/)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    if (f == nullptr)
        return 0.0f;
    // -1 marks a finished file, since a write position in seconds cannot be negative.
    return f->finished ? -1.0f : f->dispbuf_writepos();
}

VORTA_API float convs_getstart(convs* reader, float fraction, float window)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    return f != nullptr ? f->getstart(fraction, window) : 0.0f;
}

VORTA_API float convs_getend(convs* reader, float fraction, float /*unused*/, float window)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    return f != nullptr ? f->getend(fraction, window) : 0.0f;
}

VORTA_API float convs_correlateend(convs* reader, convs* other, float at, float halfWidth, float length,
                                   float otherAt)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    econv* g = other != nullptr ? other->decodedFile : nullptr;
    return f != nullptr ? f->correlateend(g, at, halfWidth, length, otherAt) : 0.0f;
}
