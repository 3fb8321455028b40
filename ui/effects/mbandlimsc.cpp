// The multiband panel's children, its options-menu choices, saving a named
// preset and the meter refresh.
#include "ui/effects/mbandlimsc.h"

#include "model/effects/mbandlimobj.h"
#include "model/effects/effpresetlist.h"
#include "platform/text.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "composition/complayer.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Lays out the multiband panel's knobs, buttons and meters and carries out what the user picks
// from its menus. Knob names are put together here from a band prefix and a quantity suffix, and
// interfacEvents looks the same names up to find the stage's parameters, so both sides have to
// agree. Menu choices are recognised by their text and passed to the stage in pmband. Saving takes
// two steps: the menu asks for a name, and actionc stores the preset once the name arrives. timer
// carries levels into the meters.
constexpr const char* mbandBandPrefixes[3] = {"low", "mid", "high"};
// The same texts, in the same band order, stand in the event handler's list of solo names; a
// change here needs one there.
constexpr const char* mbandBandButtons[3] = {"Low", "Mid", "Hi"};
// The six knobs of a band: name suffix and caption.
constexpr const char* mbandQuantityNames[6] = {"_prega", "_thresh", "_att", "_rel", "_ratio", "_gain"};
// Runs parallel to the suffixes above: one index picks both, so the two lists must keep the same
// order.
constexpr const char* mbandQuantityLabels[6] = {"Prega", "Thresh", "Atta", "Rele", "Ratio", "Gain"};

Ref<fourmodebuttonRA> mbandButton(const QString& label, std::int64_t width)
{
    auto button = New<fourmodebuttonRA>(label, QString(), false, 0);
    // A width of 0 keeps the button's own width, which is why adders reads enable->wid back to
    // find the next position.
    if (width > 0)
        button->wid = width;
    return button;
}

Ref<limiterminivumetersc> mbandMeter()
{
    auto meter = New<limiterminivumetersc>();
    meter->Constructor();
    return meter;
}

} // namespace

// The limiter meter exists from here on, the band meters only once adders has run; timer therefore
// tests each band meter before using it.
mbandlimsc::mbandlimsc()
{
    wid = 1024;
    hei = 60;
    s_name = QStringLiteral("mblimit");
    usescontrollabels = 1;
    limitermeter = mbandMeter();
}

// Works from left to right with x as the running position. newKnob only collects knobs; layRow
// then places the collected ones at height 5 and moves x past them.
bool mbandlimsc::adders()
{
    std::int64_t x = 5;
    std::int64_t y = 5;
    const auto newKnob = [this](const QString& name, const QString& label) {
        auto knob = New<knob28RA>();
        knob->Constructor(name);
        knob->labelforbk = label;
        knobs.push_back(knob);
    };
    const auto layRow = [this, &x](std::int64_t gap) {
        for (const Ref<knob28RA>& knob : knobs) {
            adder(0, knob, x, 5, false);
            x += knob->wid + gap;
        }
        // Without this the next layRow would add the knobs of the earlier groups a second time.
        knobs.clear();
    };

    const Ref<fourmodebuttonRA> enable = mbandButton(QStringLiteral("Enable"), 0);
    adder(0, enable, x, y, false);
    x += enable->wid + 4;
    const Ref<fourmodebuttonRA> options = mbandButton(QStringLiteral("Options"), 60);
    adder(0, options, x, y, false);
    y += options->hei + 2;
    limitb = mbandButton(QStringLiteral("Limit"), 60);
    adder(0, limitb, x, y, false);

    // The knob area starts at a fixed place, whatever widths the buttons before it have.
    x = 132;
    newKnob(QStringLiteral("average"), QStringLiteral("Aver"));
    layRow(2);
    x += 13;
    newKnob(QStringLiteral("low_cutoff"), QStringLiteral("Freq 1"));
    newKnob(QStringLiteral("high_cutoff"), QStringLiteral("Freq 2"));
    layRow(2);
    x += 13;
    for (std::size_t band = 0; band < 3; ++band) {
        for (std::size_t q = 0; q < 6; ++q) {
            // The mid band's gain knob carries a capital G.
            const QString suffix = band == 1 && q == 5 ? QStringLiteral("_Gain") : QLatin1String(mbandQuantityNames[q]);
            // Band 0 with quantity 1 gives "low_thresh" captioned "Thresh", which the event
            // handler finds as float parameter 3.
            newKnob(QLatin1String(mbandBandPrefixes[band]) + suffix, QLatin1String(mbandQuantityLabels[q]));
        }
        const Ref<fourmodebuttonRA> button = mbandButton(QLatin1String(mbandBandButtons[band]), 42);
        adder(0, button, x, 27, false);
        meter[band] = mbandMeter();
        adder(0, meter[band], x + 4, 12, false);
        // The limiter meter is added once, in the low band's pass, at a fixed place under the
        // Enable button. This pass moves x on by the button's width, 42 + 3 + 13 = 58; the other
        // two go by the meter's width.
        if (band == 0) {
            adder(0, limitermeter, 13, 34, false);
            x += button->wid + 3 + 13;
        } else {
            x += meter[band]->wid + 2 + 13;
        }
        layRow(2);
        x += 15;
    }
    newKnob(QStringLiteral("post_gain"), QStringLiteral("Post Gain"));
    layRow(3);
    // Comes after the last adder call so that it reaches every child; a control added below this
    // loop would miss the alignment.
    for (const Ref<sc>& child : Controls)
        child->labelforbk_align = 1;
    return false;
}

// Lookahead submenus are told by the menu's name, with the band in menutag and the row number as
// the value. Other rows are matched by their text, which has to equal what showOptionsMenu adds.
void mbandlimsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || !pmband)
        return;
    if (platform::TextEquals(menu->name, QStringLiteral("lookahead menu"))) {
        pmband->lookahead(menu->menutag.IntegerValue(), menu->SelectedItem());
        return;
    }
    const QString item = menu->text();
    const auto is = [&item](const char* text) { return platform::TextEquals(item, QLatin1String(text)); };
    if (is("Save...")) {
        Globals::AskForName(QStringLiteral("mband"), platform::Self(this), QStringLiteral("Untitled"), nullptr);
    } else if (is("Reset")) {
        pmband->init();
        pmband->effinit();
        DrawAllControls2();
    } else if (is("Compressor Mode")) {
        pmband->dynamicsmode(0);
    } else if (is("Expander Mode")) {
        pmband->dynamicsmode(1);
    } else if (is("Reduce to Below Threshold")) {
        // One minus the current value flips a 0/1 switch; the next two switches work the same way.
        pmband->reducebelow(1 - pmband->reducebelowv);
    } else if (is("Autogain")) {
        pmband->autogain(1 - pmband->autogainv);
    } else if (is("Bypass Mic Input")) {
        pmband->bypassmic(1 - pmband->bypassmicv);
    } else {
        // What is left can be a preset row. The row number is checked against the list first, and
        // a row whose tag holds no preset does nothing.
        const std::int64_t chosen = menu->SelectedItem();
        if (chosen < 0 || chosen >= std::int64_t(menu->Items.size()))
            return;
        if (const auto preset = menu->Items[std::size_t(chosen)]->Tag.ObjectValue<effepres>())
            FromPreset(preset);
    }
}

// The stage's state is read when the name arrives, not when "Save..." was chosen, so changes made
// in between are saved too. Other codes save nothing.
void mbandlimsc::actionc(std::int64_t code, const Variant&, const Variant& name, const Variant&)
{
    if (code != 1)
        return;
    effm::AddPreset(topreset(name.StringValue()));
}

void mbandlimsc::timer()
{
    if (pmband) {
        for (std::size_t band = 0; band < meter.size(); ++band)
            if (meter[band])
                meter[band]->Value(pmband->getLevel(std::int64_t(band)));
    }
    // A composition's panel shows its output limiter's level; the master
    // output's limiter meter stays empty.
    if (clp && limitermeter)
        limitermeter->Value(clp->cp_compLayer_getf(6, 0, 0, 0));
}
