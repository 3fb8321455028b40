// A part's length, tempo and grid arithmetic. The length is held either in
// seconds (length mode 0) or as a whole count of units at the part's tempo
// (modes 1 to 4: bar, half bar, beat, half beat; one beat lasts 60 / BPM
// seconds). Without a tempo every mode falls back to the seconds. With
// scaling on, durations follow the first layer's playback speed.
#include "composition/complayerpart.h"

#include "model/tempomodes/bpmlib.h"

#include <QStringList>

namespace {

// Beats per unit of a length mode in lenSecs and lenSecsToBPMc; 0 for the
// seconds mode and for unknown modes.
double lengthUnitBeats(std::int64_t mode)
{
    switch (mode) {
    case 1: return 4;
    case 2: return 2;
    case 3: return 1;
    case 4: return 0.5;
    default: return 0;
    }
}

// The number at the start of a text, 0 when it has none, truncated.
std::int64_t leadingWholeNumber(const QString& text)
{
    // Takes an optional sign, then digits and dots, and ignores what follows: "12 bars" gives 12,
    // "-2.9" gives -2.
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? std::int64_t(std::trunc(value)) : 0;
}

} // namespace

void compLayerPart::bpm(double x)
{
    // In the unit modes the count stays and the seconds follow the tempo: 8 beats last 4 seconds
    // at 120 BPM and 8 seconds at 60.
    bpmv = x;
    update();
}

// A bpm of 0 means the part's own tempo and a mode of -1 its own length mode; with no tempo at all
// the answer is 0. Unlike lengthUnitBeats, mode 0 counts as a bar here, so a grid unit exists even
// when the length is held in seconds. At 120 BPM modes 0 and 1 give 2 seconds, mode 2 gives 1,
// mode 3 gives 0.5 and mode 4 gives 0.25.
double compLayerPart::bpmAsSecs(double bpm, std::int64_t mode, std::int64_t scaledv) const
{
    if (bpm == 0)
        bpm = bpmv;
    if (bpm == 0)
        return 0;
    double s = 60 / bpm;
    if (mode == -1)
        mode = lenmodev;
    if (mode == 0 || mode == 1)
        s *= 4;
    else if (mode == 2)
        s *= 2;
    else if (mode == 4)
        s /= 2;
    if (scaledv == 1 && scalingApplies())
        s /= firstLayerSpeed();
    return s;
}

// Tempo and duration scale in opposite directions: at speed 1.25, 120 BPM becomes 150, while
// scaled() turns 8 seconds into 6.4.
double compLayerPart::bpmScaled() const { return scalingApplies() ? bpmv * firstLayerSpeed() : bpmv; }

void compLayerPart::bpmFromScaled(double x) { bpm(scalingApplies() ? x / firstLayerSpeed() : x); }

double compLayerPart::scaled(double x) const { return scalingApplies() ? x / firstLayerSpeed() : x; }

double compLayerPart::lenSecs() const
{
    if (lenmodev == 0 || bpmv == 0)
        return lenv;
    // Eight half beats at 120 BPM are 0.5 * 0.5 * 8 = 2 seconds. A mode outside 1 to 4 has no unit
    // and gives 0.
    return 60 / bpmv * lengthUnitBeats(lenmodev) * double(lenbpmv);
}

// With the first layer selected the length is given unscaled; for another row, or none, it goes
// through scaled().
double compLayerPart::lenSecsScaledOrNot() const { return listn() == 0 ? lenSecs() : scaled(lenSecs()); }

void compLayerPart::lenBPM(std::int64_t n)
{
    lenbpmv = n;
    update();
}

std::int64_t compLayerPart::lenSecsToBPMc(std::int64_t mode, double secs) const
{
    // Without a tempo no unit can be computed. The part's own length mode, not the mode argument,
    // decides between whole seconds and 0.
    if (bpmv == 0 && lenmodev != 0)
        return std::int64_t(std::trunc(secs));
    if (bpmv == 0)
        return 0;
    const double unit = 60 / bpmv * lengthUnitBeats(mode);
    if (unit == 0)
        return 0;
    // Rounds to the nearest unit: 5.1 seconds at 120 BPM in bars of 2 seconds is 2.55, stored as
    // 3.
    return std::int64_t(std::llround(secs / unit));
}

void compLayerPart::len(double secs)
{
    // In the unit modes the seconds snap to the grid, so lenSecs() may not return what was passed
    // in, and lenv keeps its earlier value.
    if (lenmodev == 0 || bpmv == 0) {
        lenv = secs;
        update();
        return;
    }
    lenBPM(lenSecsToBPMc(lenmodev, secs));
    update();
}

void compLayerPart::lenFromScaled(double secs)
{
    // The caller's seconds are playing time. Multiplying by the speed undoes scaled(): 6.4 seconds
    // at 1.25 are stored as 8.
    if (scalingApplies())
        secs *= firstLayerSpeed();
    if (lenmodev == 0 || bpmv == 0)
        lenv = secs;
    else
        lenBPM(lenSecsToBPMc(lenmodev, secs));
    update();
}

void compLayerPart::lenMode(std::int64_t mode)
{
    if (mode == lenmodev)
        return;
    // Both values depend on the current mode, so they are read before the switch and written back
    // after it. At 120 BPM a grid adjustment of 0.25 in bar mode is 0.25 * 4 * 2 = 2 seconds,
    // which in beat mode becomes 2 / (4 * 0.5) = 1. The length may be rounded to the new unit.
    const double length = lenSecs();
    const double grid = gridAdjustSecs();
    lenmodev = mode;
    len(length);
    gridAdjustSecs(grid);
}

void compLayerPart::scaleLengthToRate(std::int64_t value)
{
    // The new setting is stored first, so that reading the length and writing it back both run
    // under it.
    scaleLengthToRatev = value;
    lenFromScaled(lenSecsScaled());
}

double compLayerPart::lenBPMInfo() const
{
    const double secs = lenSecs();
    // Treats the whole part as one beat: 2 seconds give 30 BPM, which then goes through bpmGap. A
    // zero length is answered before the division.
    return secs == 0 ? 0 : BpmLib::bpmGap(60 / secs);
}

// Writes the count as bars, beats and half beats, leaving off trailing zero fields. Five half bars
// read "2.2", seven beats "1.3" and thirteen half beats "1.2.1".
QString compLayerPart::Len4S() const
{
    const std::int64_t n = lenbpmv;
    const auto floorDiv = [](std::int64_t a, std::int64_t b) {
        return std::int64_t(std::floor(double(a) / double(b)));
    };
    const auto join = [](std::initializer_list<std::int64_t> fields) {
        QStringList texts;
        for (std::int64_t f : fields)
            texts.append(QString::number(f));
        return texts.join(QLatin1Char('.'));
    };
    switch (lenmodev) {
    case 0: return QStringLiteral("0");
    case 1: return QString::number(n);
    case 2: {
        const std::int64_t f = floorDiv(n, 2);
        const std::int64_t r = (n % 2) * 2;
        return r > 0 ? join({f, r}) : join({f});
    }
    case 3: {
        const std::int64_t f = floorDiv(n, 4);
        const std::int64_t r = n % 4;
        return r > 0 ? join({f, r}) : join({f});
    }
    case 4: {
        const std::int64_t f = floorDiv(n, 8);
        const std::int64_t r = n % 8;
        const std::int64_t d = r / 2;
        const std::int64_t e = r % 2;
        // A half beat needs the beat field before it even when that is zero: nine half beats read
        // "1.0.1".
        if (e > 0)
            return join({f, d, e});
        return d > 0 ? join({f, d}) : join({f});
    }
    default: return QString();
    }
}

void compLayerPart::LenBPMFromString(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('.'));
    const auto field = [&](qsizetype k) { return k < fields.size() ? leadingWholeNumber(fields[k]) : 0; };
    std::int64_t n = lenbpmv;
    switch (lenmodev) {
    // The seconds mode has no count to set, so it leaves without storing or updating.
    case 0: return;
    case 1: n = leadingWholeNumber(text); break;
    case 2:
        n = field(0) * 2;
        // The second field is in beats, two to a half bar: "2.2" gives 4 + 1 = 5. An odd beat is
        // dropped by the whole-number division.
        if (fields.size() >= 2)
            n += field(1) / 2;
        break;
    case 3:
        n = field(0) * 4;
        if (fields.size() >= 2)
            n += field(1);
        break;
    case 4:
        n = field(0) * 8;
        if (fields.size() >= 2)
            n += field(1) * 2;
        break;
    default: break;
    }
    lenBPM(n);
}

double compLayerPart::autoLen_get()
{
    // This getter changes the part: it is switched to the seconds mode, keeping its present
    // length, even when no layer is selected and the answer is 0.
    lenMode(0);
    const std::int64_t l = listn();
    if (l == -1)
        return 0;
    const platform::Ref<complayerLayer>& chosen = layer.at(std::size_t(l));
    const platform::Ref<plit>& entry = chosen->item;
    if (!entry || !entry->pst())
        throw platform::MissingObjectException("composition part: the selected layer has no audio item");
    double usable = 0;
    // A reversed entry counts the stretch from zero up to its start point, a forward one what lies
    // after the start point.
    if (entry->pst()->reverse == 1)
        usable = entry->StartTime(1, false);
    else
        usable = std::max(0.0, entry->Time(2)) - entry->StartTime(1, false);
    const double f = speedOf(chosen->pla());
    // The selected layer's speed is used, not the first layer's. With scaleLengthToRatev on, the
    // material length is returned undivided; otherwise 100 seconds at 1.25 become 80, and a
    // fade-out of 3 leaves 74.
    const double v = scaleLengthToRatev != 0 ? usable : usable / f;
    return std::max(0.0, v - 2 * fadeout);
}

void compLayerPart::autoLen()
{
    lenMode(0);
    len(std::max(0.0, autoLen_get() - 2 * fadeout));
}

double compLayerPart::gridAdjust() const
{
    if (gridModev == 1)
        return gridAdjustv;
    if (gridModev == 2)
        if (const platform::Ref<complayerLayer> chosen = selLayer())
            return chosen->gridAdjust;
    return 0;
}

void compLayerPart::gridAdjust(double x)
{
    // Mode 1 stores in the part and mode 2 in the selected layer; in other modes, or without a
    // layer, the value is dropped. Nothing is pushed to the engine here.
    if (gridModev == 1) {
        gridAdjustv = x;
    } else if (gridModev == 2) {
        if (const platform::Ref<complayerLayer> chosen = selLayer())
            chosen->gridAdjust = x;
    }
}

// Reads the part's own value whatever gridModev says, which is what lenMode needs to carry it
// over. gridAdjustSecsB follows gridModev and may use the layer's.
double compLayerPart::gridAdjustSecs() const { return gridAdjustv * 4 * bpmAsSecs(0, -1, 0); }

void compLayerPart::gridAdjustSecs(double secs)
{
    const double unit = bpmAsSecs(0, -1, 0);
    // With no tempo there is no unit to divide by, and the adjustment becomes 0.
    gridAdjustv = unit == 0 ? 0 : secs / (4 * unit);
}

double compLayerPart::gridAdjustSecsB() const { return gridAdjust() * 4 * bpmAsSecs(0, -1, 0); }

QString compLayerPart::gridLenModeAsString() const
{
    switch (gridLenMode) {
    case 0:
    case 1: return QStringLiteral("1/1");
    case 2: return QStringLiteral("1/2");
    case 3: return QStringLiteral("1/4");
    case 4: return QStringLiteral("1/8");
    default: return QString();
    }
}

void compLayerPart::Crossf(double x)
{
    crossfv = x;
    update();
}

void compLayerPart::Disabled(std::int64_t value)
{
    disabledv = value;
    update();
}

void compLayerPart::isCue(std::int64_t value)
{
    isCuev = value;
    update();
}

void compLayerPart::nRepeats(std::int64_t value)
{
    nrepeatsv = value;
    update();
}

void compLayerPart::fxwRepeat(std::int64_t value)
{
    fxwRepeatv = value;
    // Sends just this one parameter, the same number 3 that update() writes, instead of the whole
    // state.
    cp_clPart_setI(3, 0, 0, value);
}
