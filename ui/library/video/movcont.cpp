/*
 * Lays out the strip's time label, buttons and rate slider, and answers their events by control
 * name and event code. Code 2 carries out an action, codes 0, 1 and 31 return what a control
 * shows, and code 9 opens the value window, whose typed rate comes in through actionc. The rate
 * lives in the player's `rated` alone: slider and typed text both write it there, and the slider's
 * position is worked out from it again. Seeks go to the movie first and are then passed on to the
 * deck, if one is linked.
 */
#include "ui/library/video/movcont.h"

#include "base/common/timetext.h"
#include "model/decks/ppla.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/library/video/movp.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

namespace {

// These texts are also what interfacEvents compares, ignoring case, so a changed label needs its
// branch changed too.
const QStringList stripButtons = {QStringLiteral("Cue"), QStringLiteral("> ||"), QStringLiteral("FS"),
                                  QStringLiteral("Set"), QStringLiteral("<<"),   QStringLiteral(">>"),
                                  QStringLiteral("Fullsc")};

bool named(const QString& name, const char* wanted) { return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0; }

QString percentText(double rate) { return platform::Format(rate * 100, QStringLiteral("#.#")); }

} // namespace

// Two straight pieces meet at 0.5, so that slowing down and speeding up each get half the slider:
// 0.1 gives 0, 0.55 gives 0.25, 2.5 gives 0.75 and 4 gives 1.
double movcont::sliderForRate(double rate)
{
    if (rate > 1)
        return 0.5 + (rate - 1) / 3 / 2;
    return 0.5 - (1 - rate) / 2 / 0.9;
}

// The exact inverse of sliderForRate, so both must change together: 0.75 gives 2.5 and 0.25 gives
// 0.55. The value is not clamped here.
double movcont::rateForSlider(double value)
{
    if (value > 0.5)
        return 1 + (value - 0.5) * 2 * 3;
    return 1 - (0.5 - value) * 2 * 0.9;
}

// "150" gives 1.5, "1000" is held at 4 and "5" at 0.1.
double movcont::typedRate(const QString& text) { return std::max(0.1, std::min(4.0, platform::Val(text) / 100)); }

bool movcont::adders()
{
    for (const QString& label : stripButtons)
        btn.push_back(platform::New<fourmodebuttonRA>(label, label, false, 0));
    lb = platform::New<labelscRA>();
    lb->TextSize = 10;
    lb->UseSystemFont = true;
    lb->wid = 98;
    lb->s_name = QStringLiteral("time");
    lb->hei = 22;
    lb->DefaultColor = true;
    lb->addBK = true;
    adder(0, lb, 4, 3, false);
    // The buttons start at 104, 2 pixels after the label's end at 102, and each moves `x` on by
    // its own width plus 2. What is left in `x` is the slider's place.
    std::int64_t x = lb->wid + 6;
    for (const Ref<fourmodebuttonRA>& button : btn) {
        adder(0, button, x, 3, false);
        x += button->wid + 2;
    }
    const Ref<HorizontalSliderRA> rate = platform::New<HorizontalSliderRA>();
    rate->Constructor();
    rate->nohighlight = 1;
    rate->s_name = QStringLiteral("rate");
    rate->wid = 240;
    rate->hei = 22;
    // Kept in `slid` even if not placed; the window's resize handler sets the width of the first
    // one.
    slid.push_back(rate);
    if (noRateSlider == 0)
        adder(0, rate, x, 3, false);
    return false;
}

Variant movcont::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                const Ref<sc>& control, bool, bool)
{
    // Without an entry each event ends here, which Cue and Cueset rely on: they throw when the
    // player has none.
    if (!mp || !mp->entry)
        return Variant(std::int64_t(0));
    movp& movie = *mp;
    const bool secondary = control && control->RightClick();
    // Reads the position back from the player, so it has to be called after the seek.
    const auto followDeck = [&] {
        if (pla)
            pla->Position(!movie.ispl, false, 0, double(movie.position));
    };
    if (code == 2) {
        if (named(name, "> ||")) {
            if (!pla)
                return Variant(false);
            if (!movie.ispl) {
                pla->Play();
                movie.Pause();
            } else {
                pla->Stop();
                movie.Play();
            }
            return Variant(false);
        }
        if (named(name, "cue")) {
            if (pla)
                pla->Cue(false, 0, 0);
            movie.Cue();
        } else if (named(name, "fs")) {
            movie.filestart();
        } else if (named(name, "set")) {
            movie.Cueset();
        } else if (named(name, ">>")) {
            // Two seconds forward, or ten on a right click. No upper limit is applied here; the
            // player's Timer stops a movie at its end.
            movie.PositionSet(double(movie.position) + (secondary ? 10 : 2));
            followDeck();
        } else if (named(name, "<<")) {
            // Two seconds back, or eight on a right click, never before the start: from 1.5 it
            // goes to 0.
            movie.PositionSet(std::max(0.0, double(movie.position) - (secondary ? 8 : 2)));
            followDeck();
        } else if (named(name, "fullsc")) {
            fullmode = secondary ? 2 : 1;
        } else if (named(name, "rate")) {
            // `rated` is written first; updRate(-1) then means "keep it" and only records it with
            // the entry.
            movie.rated = rateForSlider(value.DoubleValue());
            movie.updRate(-1);
        }
        return Variant();
    }
    if (code == 1 && named(name, "time"))
        return Variant(Globals::FormatTimeWithMS(double(movie.position)) + QStringLiteral(" : ")
                       + Globals::FormatTime(movie.Duration(), 99));
    if (code == 0 && named(name, "rate"))
        return Variant(sliderForRate(movie.rated));
    if (code == 31 && named(name, "rate"))
        return Variant(control && control->mentered == 1 ? percentText(movie.rated) : QStringLiteral("rate"));
    // Passes this strip as the receiver of the typed text, with the present rate in percent to
    // start from.
    if (code == 9 && named(name, "rate"))
        valuewin::instance()->Construct(platform::Self<sc>(this), percentText(movie.rated), QStringLiteral("rate"));
    return Variant();
}

void movcont::actionc(std::int64_t code, const Variant&, const Variant& second, const Variant&)
{
    // Only code 2 brings a rate, as text in the second value; other codes are ignored.
    if (code != 2 || !mp)
        return;
    mp->rated = typedRate(second.StringValue());
    mp->updRate(-1);
    DrawAllControls2();
}

void movcont::timer()
{
    if (lb)
        lb->Draw(nullptr, false, false);
}
