/*
 * Builds the panel of the interface colour window and turns what its controls report into calls on
 * that window. Construct makes the controls and hands each to the container; after that,
 * interfacEvents finds the sender by comparing references and the kind of event by its code. The
 * panel holds no colours itself: a dragged distance goes through the weak reference to the window,
 * which changes its own working copy.
 */
#include "ui/dialogs/colors/colorwinsc.h"

#include "base/common/module1.h"
#include "ui/dialogs/colors/colorwin.h"
#include "ui/effects/panels/draglrsc.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/widgets/revisionfieldsc.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t colorwinscFirstStripLeft = 500;
constexpr std::int64_t colorwinscStripTop = 32;
constexpr std::int64_t colorwinscStripGap = 6;
constexpr std::int64_t colorwinscReleasedCode = 33;
constexpr std::int64_t colorwinscScrolledCode = 3;

Ref<dragLRsc> colorwinscStrip(const QString& name, const QString& caption)
{
    auto made = New<dragLRsc>();
    made->s_name = name;
    made->wid = 120;
    made->hei = 19;
    made->labeli = caption;
    // One report for each drag matters because the window adds the distance to its current
    // colours; reports during the drag would add up.
    made->mouseupmode = true;
    return made;
}

} // namespace

void colorwinsc::Construct()
{
    hueslider = colorwinscStrip(QStringLiteral("hue slider"), QStringLiteral("Hue Multi"));
    satslider = colorwinscStrip(QStringLiteral("sat slider"), QStringLiteral("Saturation Multi"));
    valueslider = colorwinscStrip(QStringLiteral("bri slider"), QStringLiteral("Brightness Multi"));
    std::int64_t left = colorwinscFirstStripLeft;
    for (const Ref<dragLRsc>& each : {hueslider, satslider, valueslider}) {
        adder(0, each, left, colorwinscStripTop, false);
        // With strips 120 wide and a gap of 6, the left edges come to 500, 626 and 752.
        left += each->wid + colorwinscStripGap;
    }

    // Made before the text view, which takes it as its fieldscrollbar below.
    textareasb = New<ZembrioScrollbarsc>();
    textareasb->s_name = QStringLiteral("info_sb");
    adder(0, textareasb, 0, 0, false);

    infov = New<RevisionFieldsc>();
    infov->AccepMouseWheel = true;
    infov->s_name = QStringLiteral("info");
    infov->wid = 200;
    infov->tsize = 11;
    infov->fieldscrollbar = textareasb;
    infov->hei = 100;
    infov->Text(Module1::gettextfile_text(QStringLiteral("colors_window")), true);
    adder(0, infov, colorwinscFirstStripLeft, 240, false);
    // Only now does the text view have its size and place, from which the scroll bar, added at 0,
    // 0, can be positioned.
    infov->updatescrollbarpositionxywh();

    scContainer::Construct();
}

Variant colorwinsc::interfacEvents(const QString&, const Variant& value, std::int64_t code, std::int64_t,
                                   const Ref<sc>& control, bool, bool)
{
    if (!control)
        return Variant();
    // Handled before the window is looked up, so the help text scrolls even without an owner.
    if (control == textareasb && code == colorwinscScrolledCode) {
        infov->ScrollPosition(value.IntegerValue());
        return Variant();
    }
    if (code != colorwinscReleasedCode)
        return Variant();
    // The strong reference keeps the window alive during the call; once the window is gone, a
    // release does nothing.
    const Ref<colorwin> owner = window.Get();
    if (!owner)
        return Variant();
    if (control == hueslider)
        owner->Hueadjust(value.DoubleValue());
    else if (control == satslider)
        owner->Saturationadjust(value.DoubleValue());
    else if (control == valueslider)
        owner->valueadjust(value.DoubleValue());
    return Variant();
}
