/*
 * Copies the modulation presets into the reverb model of each engine instance of an effect, and
 * turns lines of a set-up text into numbers and codes. The value readers all draw on nextLine,
 * which raises when no text is open. Only rl, and Sk through it, keeps the last line in tll and
 * obeys the skip1 push-back.
 */
#include "model/effects/reverbp.h"

#include "base/dialogs/messageboxes.h"
#include "model/effects/effe.h"
#include "platform/exceptions.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "platform/textstream.h"
#include "vorta.h"

#include <QLocale>

#include <cmath>
#include <initializer_list>

using platform::Ref;

namespace {

// The code of the line among the keywords (letter case ignored), else 0.
std::int64_t reverbKeyword(const QString& line, std::initializer_list<const char*> words)
{
    // The code is the word's place in the list, so the order of the words is part of the format:
    // "pan" gives 2 in viadjust. An unknown word gives 0, the same as the first keyword.
    std::int64_t code = 0;
    for (const char* word : words) {
        if (platform::TextEquals(line.trimmed(), QLatin1String(word)))
            return code;
        ++code;
    }
    return 0;
}

// The number at the start of the line, cut toward zero.
std::int64_t reverbWhole(const QString& line) { return std::int64_t(std::trunc(platform::Val(line))); }

} // namespace

reverbp::reverbp(QString name, std::int64_t mode) : name1(std::move(name)), mode1(mode)
{
    preset.push_back(platform::New<effPresetTxt>());
}

void reverbp::Applytxtpresets()
{
    const Ref<effe> unit = eff.Get();
    if (!unit)
        return;
    std::vector<void*> models;
    // mcc is used as the last index, not as a count, so the loop includes it; the size test keeps
    // i inside xh.
    for (std::int64_t i = 0; i <= unit->mcc && i < std::int64_t(unit->xh.size()); ++i)
        if (VortaEffect* const handle = unit->xh[std::size_t(i)])
            if (void* const model = VORTA(eff_getptr)(handle, 0))
                models.push_back(model);
    if (models.empty())
        return;
    // Bound before the first model is locked: a missing export raises here,
    // with no model locked.
    auto* const begin = VORTA(revmodel_lfoSetupbegin);
    auto* const sendReal = VORTA(revmodel_lfoSetupd);
    auto* const sendInteger = VORTA(revmodel_lfoSetupi);
    auto* const done = VORTA(revmodel_lfoSetupdone);
    for (void* const model : models) {
        begin(model, 0);
        for (std::size_t j = 0; j < preset.size(); ++j) {
            // The preset's place in the list is the number the engine gets. Each table sends 7 x
            // 30 x 50 = 10,500 values, one call per value, so a preset costs 21,000 calls per
            // model.
            const effPresetTxt& p = *preset[j];
            // Group 7 is kept but never sent.
            for (std::size_t g = 0; g < 7; ++g)
                for (std::size_t r = 0; r < effPresetTxt::rows; ++r)
                    for (std::size_t c = 0; c < effPresetTxt::cells; ++c)
                        sendReal(model, int(j), int(g), int(r), int(c), p.dparam[g][r][c]);
            for (std::size_t g = 0; g < 7; ++g)
                for (std::size_t r = 0; r < effPresetTxt::rows; ++r)
                    for (std::size_t c = 0; c < effPresetTxt::cells; ++c)
                        sendInteger(model, int(j), int(g), int(r), int(c), int(p.iparam[g][r][c]));
        }
        done(model, 0);
    }
}

QString reverbp::nextLine()
{
    if (!t)
        throw platform::MissingObjectException("reverbp: no set-up text is open");
    return t->ReadLine();
}

QString reverbp::rl()
{
    // The flag is cleared as it is used, so one push-back repeats tll once and the following call
    // reads on.
    if (skip1 == 1) {
        skip1 = 0;
        return tll;
    }
    tll = nextLine();
    return tll;
}

void reverbp::Sk(const QString& expected)
{
    // The line is taken before any test, so the text moves on even for "?" or after an error.
    // Nothing here sets error back to 0, which is why later mismatches stay silent.
    const QString line = rl();
    if (expected == QLatin1String("?") || platform::TextEquals(line, expected) || error == 1)
        return;
    error = 1;
    Globals::MessD(QStringLiteral("something wrong with the setup txt file!") + QStringLiteral("\n\n") +
                       QStringLiteral("should be: ") + expected + QStringLiteral(", is:") + line,
                   0);
}

// Parsed under the system locale, unlike the whole-number readers, which go through Val.
double reverbp::vd() { return platform::CDbl(nextLine(), QLocale::system()); }

double reverbp::vdx()
{
    const QString line = nextLine();
    // An "x" stands for no number and comes back as -1, so a caller can't tell it from a written
    // -1.
    if (platform::TextEquals(line.trimmed(), QStringLiteral("x")))
        return -1;
    return platform::CDbl(line, QLocale::system());
}

double reverbp::viabcf() { return double(reverbKeyword(nextLine(), {"a", "b"})); }

std::int64_t reverbp::vi() { return reverbWhole(nextLine()); }

std::int64_t reverbp::viadjust() { return reverbKeyword(nextLine(), {"none", "gain", "pan", "detune", "freq", "q"}); }

std::int64_t reverbp::vifilter() { return reverbKeyword(nextLine(), {"none", "lp", "hp", "bp", "bs", "ap"}); }

std::int64_t reverbp::vionoff() { return reverbKeyword(nextLine(), {"off", "on"}); }

std::int64_t reverbp::vishape() { return reverbKeyword(nextLine(), {"sawu", "sawd", "sawud"}); }

std::int64_t reverbp::visolo()
{
    const QString line = nextLine();
    if (platform::TextEquals(line.trimmed(), QStringLiteral("x")))
        return -1;
    // A fraction is dropped, not rounded: 2.9 gives 2.
    return reverbWhole(line);
}
