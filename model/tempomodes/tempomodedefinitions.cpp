// The parameters of each time-stretch type, in definition order. The order
// is binding: a parameter's position among the type's value parameters (or
// among its choice parameters) is the index under which the engine receives
// it, and its name is the key of stored set-ups and preset files.

#include "model/tempomodes/tempomodedefine.h"

#include "model/tempomodes/tempomodedefineitem.h"

#include <initializer_list>
#include <utility>
#include <vector>

using platform::Ref;

namespace {

// One parameter: a choice parameter has labels and its default is a label
// index; a value parameter may carry per-band defaults (one per parameter
// set), its value then being `value` (usually 0) until a factory reset.
struct Param {
    const char* name;
    double value;
    std::vector<const char*> labels = {};
    std::vector<double> perBand = {};
    bool choice = false;
};

// The default is a position in labels, counted from 0: 2 with "Nob F", "Qual B", "Qual C" picks
// "Qual C".
Param choice(const char* name, std::vector<const char*> labels, int defaultLabel)
{
    return {name, double(defaultLabel), std::move(labels), {}, true};
}

Param value(const char* name, double defaultValue)
{
    // The members left out take their initialisers: no labels, no bands, and choice false, which
    // makes this a value parameter.
    return {name, defaultValue};
}

// Entry k of bands becomes the default of set k, while value is what the sets start with: "max
// blen" starts at 0.24 in all three sets, and a factory reset gives 0.45, 0.23 and 0.17.
Param perBand(const char* name, std::vector<double> bands, double value = 0)
{
    return {name, value, {}, std::move(bands)};
}

} // namespace

// Builds each parameter in pa, as a definition does, and adds it to set 0.
static void define(tempoModeDefine& d, std::initializer_list<Param> parameters)
{
    for (const Param& p : parameters) {
        // Each pass needs an object of its own, since set 0 keeps the items themselves; reusing
        // one would overwrite the parameters added before.
        d.pa = platform::New<tempomodedefineitem>(p.choice ? 1 : 0);
        d.pa->name = QString::fromUtf8(p.name);
        if (p.choice) {
            for (const char* label : p.labels)
                d.pa->ivlist.append(QString::fromUtf8(label));
            d.pa->ival = std::int64_t(p.value);
        } else {
            for (double band : p.perBand)
                d.pa->fvalm.append(band);
            d.pa->fval = p.value;
        }
        // Must follow the filling, because additem takes the values held at this moment as the
        // factory defaults.
        d.additem(d.pa);
    }
}

// Defines no parameters, so the engine receives 0 at every value and choice index.
void tempoModeDefine::Create_AU()
{
    haspitch = true;
}

void tempoModeDefine::Create_EWB4()
{
    // Set only here and in Create_AU; the other definitions leave the flag as they find it.
    haspitch = true;
    // Positions count separately by kind: "Quality", "Stereo" and "Set" are integer indices 0 to
    // 2, while "Freq1" starts the float indices at 0 and "Tuning" ends them at 12.
    define(*this, {
        choice("Quality", {"Nob F", "Qual B", "Qual C", "Qual D", "Qual E"}, 2),
        choice("Stereo", {"Stereo", "Wide", "Mono", "MWide"}, 0),
        choice("Set", {"Main", "Vain", "Pitch"}, 0),
        value("Freq1", 0.42),
        value("Freq2", 0.27),
        value("Freq3", 0.27),
        value("Treble", 0.35),
        value("Filt", 0),
        value("Filt Adj", 0),
        value("Len1", 0.62),
        value("Len2", 0.4),
        value("Len3", 0.62),
        value("Len4", 0.4),
        value("Shift Off", 0),
        value("Crossf", 0.11),
        value("Tuning", 0.47),
    });
}

void tempoModeDefine::Create_PVVPPVVP2()
{
    // The engine receives a label's position, not its text: "FFTLen" sends 0 for "4" and 1 for
    // "8".
    define(*this, {
        choice("FFTLen", {"4", "8"}, 0),
        choice("Mode", {"Single", "Multi"}, 0),
        value("multip", 0),
        value("multip amo", 0.01),
        value("quality", 1),
        value("plp", 0),
        value("plp2", 0),
        value("plp am", 0.09),
        value("plp pow", 0.88),
    });
}

void tempoModeDefine::Create_Zembrio1()
{
    // Neither choice starts at its first label: 2 is "Fast is B" and 1 is "Set1". Inserting a
    // label ahead would shift what stored numbers mean.
    define(*this, {
        choice("Mode", {"Mode A", "Mode B", "Fast is B"}, 2),
        choice("Set", {"Not Set", "Set1"}, 1),
        value("block", 0.6),
        value("block vary", 0.4),
        value("mid amou", 0.0476),
        value("mid crosf", 0.4325),
        value("mid block", 0.6975),
        value("fade-in", 0.281),
        value("fade-out", 0.345),
        value("reduceq", 0.5),
        value("search a", 0.5),
    });
}

void tempoModeDefine::Create_Tremreve()
{
    // "par1" and "par2" are not neighbours: "crossf" stands between them, which gives float
    // indices 4, 5 and 6.
    define(*this, {
        choice("Params", {"Par1-2A", "Par1-2B"}, 0),
        choice("Direct", {"Forwd", "Backw"}, 0),
        value("block", 0.5),
        value("feedback", 0),
        value("revb size", 0.368),
        value("revb wet", 0.35),
        value("par1", 0),
        value("crossf", 0.9),
        value("par2", 0.296),
        value("revtun", 0.912),
    });
}

void tempoModeDefine::Create_Omitpo()
{
    // A value parameter inserted before "step" would push "step", "fade-in" and "fade-out" from
    // float indices 1, 2 and 3 to 2, 3 and 4, so the engine would read each under the wrong
    // number.
    define(*this, {
        choice("NMode", {"Nout", "Nin"}, 0),
        choice("Limits", {"Off", "Limits"}, 1),
        value("block", 0.15),
        value("step", 0.2),
        value("fade-in", 0.15),
        value("fade-out", 0.2),
    });
}

void tempoModeDefine::Create_Peaker()
{
    define(*this, {
        choice("Mode", {"Peaks", "Other"}, 0),
        choice("Level", {"80", "22"}, 0),
        choice("??", {"", "2"}, 0),
        value("thr att", 0.02),
        value("thr rel", 0.25),
        value("thresh", 0.25),
        value("atte att", 0.05),
        value("atte rel", 0.7),
        value("attenua", 1),
        value("minlen", 0),
        value("lo filt h", 0.5),
        value("prepos", 0),
    });
}

void tempoModeDefine::create_HougTD()
{
    // The 14 values take float indices 0 to 13. create_HougTD3x keeps the same order for its first
    // 14, though index 8 is named "faster B smpl" there.
    define(*this, {
        choice("Very Slow", {"Common", "Very Slow"}, 0),
        value("min blen", 0.508),
        value("max blen", 0.552),
        value("step A", 0.36),
        value("fin A", 0.5),
        value("fout A", 0.5),
        value("fin B", 0.5),
        value("fout B", 0.5),
        value("faster A", 0.5),
        value("faster B", 0.5),
        value("step B", 0.42),
        value("adjust", 0.9),
        value("midcorlen", 0),
        value("midcorperc", 0.05),
        value("corlen", 0.1),
    });
}

void tempoModeDefine::Create_Accumulato()
{
    // "LFO Mode" starts at label 1, "Rate"; the 11 values take float indices 0 to 10.
    define(*this, {
        choice("LFO Mode", {"Inpos", "Rate"}, 1),
        value("len1", 0.5),
        value("len2", 0.5),
        value("step", 0.25),
        value("fin", 0.2),
        value("fout", 0.3),
        value("newgain", 1),
        value("oldgain", 0.85),
        value("max or aver", 0.3),
        value("range1", 0),
        value("speed1", 0.25),
        value("reverse", 0),
    });
}

// Three bands: set k holds band k's values. The two "Freq" choices are the
// lower and the upper crossover, told apart by their order.
void tempoModeDefine::create_HougTD3x()
{
    // The crossovers start at "400" (label 5) and "1000" (label 1) and hold integer indices 1 and
    // 2. Swapping them would exchange their engine indices and also their stored values, which are
    // matched by rank. In the quotients the decimal points matter: 5120.0 / 44100.0 is about
    // 0.116, whereas whole numbers would divide to 0.
    define(*this, {
        choice("Very Slow", {"Common", "Very Slow"}, 0),
        choice("Freq", {"150", "200", "250", "300", "350", "400", "450", "500"}, 5),
        choice("Freq", {"Off", "1000", "1250", "1500", "1750", "2000", "2250", "2500", "2750", "3000", "3250",
                        "3500", "3750", "4000", "4250", "4500", "4750", "5000"},
               1),
        perBand("min blen", {0.55, 0.46, 0.8}),
        perBand("max blen", {0.45, 0.23, 0.17}, 0.24),
        perBand("step A", {0.43, 0.57, 0.2}),
        perBand("fin A", {0.13, 0.1, 0.5}),
        perBand("fout A", {0.13, 0.1, 0.5}),
        perBand("fin B", {0.5, 0.1, 0.5}),
        perBand("fout B", {0.5, 0.1, 0.5}),
        value("faster A", 0.15),
        value("faster B smpl", 0.25),
        perBand("step B", {0, 0.5, 0.5}),
        value("adjust", 0.8),
        value("midcorlen", 0),
        value("midcorperc", 0.05),
        value("corlen", 0.1),
        value("ht len", 0.056),
        value("ht normlen", 0.5),
        value("ht atta", 5120.0 / 44100.0),
        value("ht rele", 10240.0 / 44100.0),
        value("ht minlen", 8192.0 / 44100.0),
        value("ht normthresh", 0.43),
        value("ht overup", 0.125),
        value("ht underdown", 0.2),
        value("ht ou atta", 0.45),
    });
}

// Engine algorithm 10; not in the type list, so no type number selects it.
void tempoModeDefine::create_DoubleStretch()
{
    // With no choice parameter, itemlist_int stays empty, and the 14 values take float indices 0
    // to 13.
    define(*this, {
        value("max loop start", 0.05),
        value("thrshold", 0.4),
        value("thrs count", 0.4),
        value("min len", 0.068),
        value("max len", 0.118),
        value("cor len", 0.25),
        value("fade", 0.23),
        value("thrs later", 0.5),
        value("faster start", 0.25),
        value("faster len", 0.25),
        value("faster sample", 0.2),
        value("2looplen", 0.25),
        value("2 fade", 0.18),
        value("2 maxstart", 0.064),
    });
}
