// The value control base: value access, the Option-key temporary setting,
// the fade menu and the fade steps, and MIDI knob input.
#include "ui/kit/values/base/valuetempsetsc.h"

#include "base/common/numbertext.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/mainwindowview.h"

#include <algorithm>
#include <array>

using platform::Ref;
using platform::Variant;

namespace {

// The menu tags of the targets: which target a length was chosen under.
constexpr std::int64_t TagFull = 1;
constexpr std::int64_t TagWait = 2;
constexpr std::int64_t TagMinim = 3;
constexpr std::int64_t TagMiddle = 4;

} // namespace

// ---- Value access ----------------------------------------------------------

double valuetempsetsc::value() { return getvaluet(); }

// Sets the real value even during an Option press. It is stored before valuechangedt runs, so a
// handler that reads it back gets the new one.
void valuetempsetsc::value(double x)
{
    if (!notbounds01)
        x = Module2::clip01(x);
    setvaluet(x);
    valuechangedt(x);
    Draw(nullptr, false, false);
}

double valuetempsetsc::valuet()
{
    if (altmode1 == 1)
        return valuetemp1;
    if (noevents)
        return interfaceEvents(Variant(std::int64_t(0)), 0).DoubleValue();
    return getvaluet();
}

// During an Option press only valuetemp1 changes and the real value stays. Unlike value(x), this
// does not call valuechangedt.
void valuetempsetsc::valuet(double x)
{
    if (!notbounds01)
        x = Module2::clip01(x);
    if (altmode1 == 1) {
        valuetemp1 = x;
        valuetempchanged(x);
    } else if (noevents) {
        interfaceEvents(Variant(x), 2);
    } else {
        setvaluet(x);
    }
    Draw(nullptr, false, false);
}

void valuetempsetsc::valuet_user(double x)
{
    valuet(x);
    if (noevents)
        changedbyusermouse();
}

void valuetempsetsc::changedbyusermouse() { interfaceEvents(Variant(value()), 41); }

// ---- MIDI ------------------------------------------------------------------

void valuetempsetsc::eMidiKnob(double x) { valuet(x); }

// Clamped here whatever notbounds01 says: 0.95 plus a step of 0.1 gives 1.
void valuetempsetsc::eMidiKnobAdd(double step) { valuet(Module2::clip01(value() + step)); }

// ---- Mouse -----------------------------------------------------------------

bool valuetempsetsc::MouseDown(std::int64_t x, std::int64_t y, bool flag)
{
    if (!Keyboard::AsyncOptionKey()) {
        // A plain press cancels a running fade: destsc_upd drops an entry whose desttime is 0.
        desttime = 0;
        altmode1 = 0;
        return mousedown(x, y, flag);
    }
    // Read before altmode1 becomes 1, since from then on valuet answers with valuetemp1 itself.
    // valuetemp1st keeps the starting point for the menu and the fade.
    valuetemp1 = valuet();
    valuetemp1st = valuetemp1;
    altmode1 = 1;
    if (RightClick()) {
        valueautom(x, y);
        return false;
    }
    mousedown(x, y, flag);
    return true;
}

void valuetempsetsc::MouseUp(std::int64_t x, std::int64_t y)
{
    // Comes first because it ends the temporary mode, so mouseup already sees the real value.
    // After a plain press it does nothing.
    valueautom(x, y);
    mouseup(x, y);
}

// ---- Fade menu -------------------------------------------------------------

void valuetempsetsc::ADdsecs(const Ref<DMenu>& menu)
{
    // The labels are also the data: MenuSelectionev cuts the last four characters and reads the
    // rest as seconds, so each must end in " sec".
    static const std::array<const char*, 10> lengths = {"2 sec",  "3 sec",  "5 sec",  "10 sec", "15 sec",
                                                        "20 sec", "30 sec", "40 sec", "60 sec", "80 sec"};
    for (const char* text : lengths)
        menu->AddItem(QString::fromLatin1(text), QString());
}

void valuetempsetsc::valueautom(std::int64_t x, std::int64_t y)
{
    if (altmode1 != 1)
        return;
    const Ref<DMenu> menu = platform::New<DMenu>();
    menu->name = QString::fromLatin1(FadeMenuName);
    // Each target gets its lengths as a submenu tagged with the target.
    const auto addTarget = [&](const char* text, const Variant& tag) {
        menu->AddItem(QString::fromLatin1(text), QString());
        const Ref<DMenu> lengths = platform::New<DMenu>();
        lengths->name = QString::fromLatin1(FadeMenuName);
        lengths->extra = tag;
        ADdsecs(lengths);
        menu->LastItem()->SubMenu = lengths;
    };
    // Offered only if the gesture moved the value. Its null tag leads to the default case of
    // MenuSelectionev, which fades to valuetemp1.
    if (valuetemp1 != valuetemp1st)
        addTarget("Value", Variant());
    addTarget("Full", TagFull);
    addTarget("Middle", TagMiddle);
    addTarget("Minim", TagMinim);
    if (pla1)
        addTarget("Wait Fade-In", TagWait);
    menu->returnto(platform::Self(this));
    // The fade menu always opens on the main window's canvas.
    if (const Ref<pgui> canvas = Globals::mainView().canvas())
        canvas->ShowMenu(menu, x + RealLeft(), y + RealTop());
    // The control shows its real value again, while valuetemp1 and valuetemp1st remain for the
    // choice that may follow.
    altmode1 = 0;
    Draw(nullptr, false, false);
}

void valuetempsetsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name != QLatin1String(FadeMenuName))
        return;
    const QString text = menu->text();
    const double seconds = text.left(text.size() - 4).toDouble();
    // Ends a wait left from an earlier choice, which would hold the new fade at 0.
    destwait = 0;
    const Variant tag = menu->extra;
    switch (tag.IsNull() ? 0 : tag.IntegerValue()) {
    case TagFull:
        destvalue = 1;
        break;
    case TagMinim:
        destvalue = 0;
        break;
    case TagMiddle:
        destvalue = 0.5;
        break;
    case TagWait:
        destwait = 1;
        // The value drops to 0 at once, matching what Fadeval returns during the wait.
        value(0);
        valuetemp1st = 0;
        destvalue = 1;
        break;
    default:
        destvalue = valuetemp1;
        break;
    }
    // Microseconds, like the clock: "10 sec" gives 10000000.
    desttime = seconds * 1000000.0;
    deststarttime = platform::Microseconds();
    ADdtofaders();
}

// ---- Fades -----------------------------------------------------------------

void valuetempsetsc::ADdtofaders() { keybmod::destsc.push_back(platform::Self(this)); }

double valuetempsetsc::Fadeval()
{
    if (destwait > 0)
        return 0;
    // A straight line from valuetemp1st to destvalue: from 0.2 to 1 over 2 seconds, half a second
    // in, f is 0.25 and the value 0.4. The clamp makes a late step land on the target.
    const double f = desttime > 0 ? Module2::clip01((platform::Microseconds() - deststarttime) / desttime) : 1.0;
    return (1 - f) * valuetemp1st + f * destvalue;
}

void valuetempsetsc::APplyfadeval() { value(Fadeval()); }

void valuetempsetsc::updwait()
{
    if (destwait != 1)
        return;
    if (!pla1) {
        // Nothing will ever start: the wait and the fade end where they are.
        destwait = 0;
        // Tells destsc_upd, which checks it right after this call, to drop the entry.
        desttime = 0;
        return;
    }
    if (pla1.Get()->IsPlaying()) {
        // The fade is timed from the moment the deck is seen playing. If a 5 second fade waited 12
        // seconds on the old start time, it would jump straight to full.
        deststarttime = platform::Microseconds();
        destwait = 0;
    }
}
