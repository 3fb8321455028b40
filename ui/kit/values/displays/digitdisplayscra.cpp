/*
 * Turns presses and drags on a small digit text into step reports and redraws from whatever text
 * the owner then answers. MouseDown asks the owner first and keeps the answer in pressTaken, which
 * MouseDrag checks before passing a move to MouseDragger. DrawContent stores the text it drew in
 * lastvalue, and ContentChanged compares the owner's current text with it.
 */
#include "ui/kit/values/displays/digitdisplayscra.h"

#include "platform/numbers.h"
#include "ui/kit/controls/xorydrag.h"
#include "ui/kit/skinmanager/digitdrawing.h"

using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t askText = 0;
constexpr std::int64_t step = 2;
constexpr std::int64_t mayDrag = 8;
constexpr std::int64_t digitDoubleClicked = 9;

} // namespace

DigitDisplayscRA::DigitDisplayscRA() : xorydragp(platform::New<XorYdrag>()) {}

DigitDisplayscRA::~DigitDisplayscRA() = default;

void DigitDisplayscRA::Constructor()
{
    sc::Constructor();
    xorydragp = platform::New<XorYdrag>();
}

QString DigitDisplayscRA::GetValue()
{
    return interfaceEvents(s_name, Variant(std::int64_t(0)), askText).StringValue();
}

bool DigitDisplayscRA::ContentChanged() { return GetValue() != lastvalue; }

void DigitDisplayscRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const QString text = GetValue();
    if (iconcolorb)
        imageModul::DrawSmallDigitsIC(g, text, 0, 0, 0, 0);
    else
        imageModul::DrawSmallDigits(g, text, 0, 0, 0, 0);
    lastvalue = text;
}

bool DigitDisplayscRA::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    pressTaken = interfaceEvents(s_name, Variant(std::int64_t(0)), mayDrag).BooleanValue();
    if (!pressTaken)
        return false;
    // The tracker needs the press point before MouseDragger below asks it for a distance.
    xorydragp->init(x, y);
    starty = y;
    isx = 0;
    startx = x;
    MouseDragger(x, y);
    return true;
}

void DigitDisplayscRA::MouseDrag(std::int64_t x, std::int64_t y)
{
    // Drags may follow a refused press (the host sends them to the pressed
    // control whatever it answered); they are ignored.
    if (!pressTaken)
        return;
    MouseDragger(x, y);
}

void DigitDisplayscRA::MouseDragger(std::int64_t x, std::int64_t y)
{
    const double d = xorydragp->Add(x, y);
    // The fraction is dropped and the sign turned, so a measured -7.6 is reported as 7. The report
    // comes before Draw because drawing fetches the owner's text again.
    interfaceEvents(s_name, Variant(-platform::Trunc(d)), step);
    Draw(nullptr, false, false);
}

bool DigitDisplayscRA::doubleClick(std::int64_t, std::int64_t)
{
    if (RightClick())
        return false;
    return interfaceEvents(s_name, Variant(std::int64_t(0)), digitDoubleClicked).BooleanValue();
}
