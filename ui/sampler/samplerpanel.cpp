// The sampler panel's controls and the controls strip's: built once, at
// fixed places, each named for the request it makes of its container.
#include "platform/checked.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/kit/widgets/smalldisplays/pocturedisplaysc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplerprogressbar.h"

using platform::New;
using platform::Ref;

namespace {

// A slot column's left edge is its control's place plus 169 per position.
constexpr std::int64_t kColumnStep = 169;

// Adds one of the panel's own switches. The label is what the user reads and the name is the
// request sent to the container, so they may differ, as with Hdph and headphones. A width of 0
// keeps the button's own size.
Ref<fourmodebuttonRA> panelSwitch(scContainer& panel, const QString& label, const QString& name, std::int64_t left,
                                  std::int64_t top, std::int64_t width)
{
    auto button = New<fourmodebuttonRA>(label, name, false, 0);
    if (width > 0) {
        button->wid = width;
        button->hei = 21;
    }
    panel.adder(0, button, left, top, false);
    return button;
}

// Adds one control of a slot column. The five columns share each name, so SubIndex is what tells
// the container which position is meant. The left edge is given for column 0: gain at 310 lands at
// 310 + 169 * 2 = 648 in column 2.
template <class Control>
Ref<Control> slotControl(scContainer& panel, const QString& name, std::int64_t p, std::int64_t width,
                         std::int64_t height, std::int64_t left, std::int64_t top)
{
    auto control = New<Control>();
    control->wid = width;
    control->hei = height;
    control->s_name = name;
    control->SubIndex = p;
    panel.adder(0, control, left + kColumnStep * p, top, false);
    return control;
}

// The same placing and naming as slotControl, for buttons that also need a picture and the
// acceptDown choice.
Ref<modebuttonRA> slotButton(scContainer& panel, const QString& name, const QString& picture, bool acceptDown,
                             std::int64_t p, std::int64_t width, std::int64_t height, std::int64_t left,
                             std::int64_t top)
{
    auto button = New<modebuttonRA>();
    button->wid = width;
    button->hei = height;
    button->s_name = name;
    button->SubIndex = p;
    button->AcceptDown = acceptDown;
    button->picFromName(picture);
    panel.adder(0, button, left + kColumnStep * p, top, false);
    return button;
}

} // namespace

void SamplerDisplayClass::Constructor()
{
    scContainer::Constructor();
    helpWheret = QStringLiteral("Sampler");
}

bool SamplerDisplayClass::adders()
{
    bankpop = New<PopupscRA>();
    bankpop->Constructor();
    bankpop->s_name = QStringLiteral("bankpopup");
    bankpop->wid = 128;
    bankpop->hei = 21;
    bankpop->directlistn_newer(true);
    // Eight letters for eight banks of five positions, which makes the forty slots; bank H,
    // position 4 is slot 7 * 5 + 4 = 39.
    for (const QChar letter : QStringLiteral("ABCDEFGH"))
        bankpop->AddRow(QStringLiteral("Samples ") + letter, true);
    adder(0, bankpop, 9, 9, false);
    limiterbutton = panelSwitch(*this, QStringLiteral("Limiter"), QStringLiteral("Limiter"), 9, 36, 76);
    panelSwitch(*this, QStringLiteral("Sidechain"), QStringLiteral("Sidechain"), 88, 36, 76);
    headphones = panelSwitch(*this, QStringLiteral("Hdph"), QStringLiteral("headphones"), 9, 63, 76);
    edit = panelSwitch(*this, QStringLiteral("Edit"), QStringLiteral("Edit"), 9, 90, 76);
    controlbutton = panelSwitch(*this, QStringLiteral("Controls"), QStringLiteral("Controls"), 88, 90, 76);

    const Ref<Pocture> loopPicture = imageModul::giff(QStringLiteral("sampler_loopicon"));
    // The controls are kept by position in the member arrays because SamplerClass redraws them one
    // at a time from there, for example the progress bar and times of a playing slot.
    for (std::int64_t p = 0; p < 5; ++p) {
        const auto k = std::size_t(p);
        gain[k] = slotControl<knob28RA>(*this, QStringLiteral("gain"), p, 28, 28, 310, 8);
        play[k] = slotButton(*this, QStringLiteral("play"), QStringLiteral("samp_playbutton"), true, p, 52, 32, 212, 7);
        stop[k] = slotButton(*this, QStringLiteral("stop"), QStringLiteral("samp_stopbutton"), true, p, 41, 33, 264, 7);
        SelectButton[k] =
            slotButton(*this, QStringLiteral("select"), QStringLiteral("samp_selectbutton"), false, p, 53, 21, 181, 95);
        progress[k] = slotControl<SamplerProgressBarRA>(*this, QStringLiteral("progress"), p, 101, 11, 237, 100);
        // Built by hand because the label needs font settings that slotControl does not make. It
        // ends at 191 + 147 = 338, short of the next column's label at 360.
        auto label = New<labelscRA>();
        label->usesdevicefont = true;
        label->DefaultColor = true;
        label->TextSize = 10;
        label->wid = 147;
        label->hei = 22;
        label->s_name = QStringLiteral("name");
        label->SubIndex = p;
        adder(0, label, 191 + kColumnStep * p, 50, false);
        name[k] = label;
        auto mark = New<PoctureDisplaysc>();
        // Without a picture from the skin the mark still gets a size, 14 by 12, so the layout
        // holds.
        mark->wid = loopPicture ? loopPicture->width() : 14;
        mark->hei = loopPicture ? loopPicture->height() : 12;
        mark->s_name = QStringLiteral("loopicon");
        mark->SubIndex = p;
        mark->hasvalue = true;
        mark->Poctureval = ProGrophics::dploopicon;
        adder(0, mark, 242 + kColumnStep * p, 74, false);
        loopicon[k] = mark;
        elapsed[k] = slotControl<DigitDisplayscRA>(*this, QStringLiteral("elapsed"), p, 40, 16, 191, 74);
        remaining[k] = slotControl<DigitDisplayscRA>(*this, QStringLiteral("remaining"), p, 40, 16, 298, 74);
        // The digits are pushed to the right edge at 298 + 40 = 338, where the name label and the
        // progress bar (237 + 101) end as well.
        remaining[k]->alignright = true;
    }
    return false;
}

void SamplerDisplayClass::skinChangedUpdateeee()
{
    // The marks were given their picture when they were built, so a new skin's picture has to be
    // assigned again. Their size stays as it was, and marks not built yet are passed over.
    for (const Ref<PoctureDisplaysc>& mark : loopicon)
        if (mark)
            mark->Poctureval = ProGrophics::dploopicon;
}

// ---- The controls strip -----------------------------------------------------------------

bool SamplerControlsDisplaysc::adders()
{
    nodevplacement = 1;
    hei = 33;
    // Emptied first, as slid is below, so that building the strip again does not leave earlier
    // controls in the lists. Afterwards btn[0] is Reverse and btn[1] is Multi; they get no name,
    // so their order identifies them.
    btn.clear();
    std::int64_t left = 4;
    for (const QString& label : {QStringLiteral("Reverse"), QStringLiteral("Multi")}) {
        auto button = New<fourmodebuttonRA>(label, QString(), false, 0);
        btn.push_back(button);
        AdderLT(button, left, 4, 4);
    }
    // The sliders share the width that remains after the two buttons. The 20 stands for five gaps
    // of 4: with wid 800 and left at 200, each slider is (800 - 200 - 20) / 5 = 116 wide.
    const std::int64_t w = (wid - left - 20) / 5;
    // The order here is the order on screen, while the number is the place in slid. Places 0, 1
    // and 2 match the kinds of SamplerItemClass::Textvalue: rate, tempo and pitch. No slider goes
    // into place 3, so code that walks slid must expect an empty entry.
    const std::pair<const char*, std::size_t> sliders[] = {
        {"Tempo", 1}, {"Pitch", 2}, {"Rate", 0}, {"Gain 5", 4}, {"Crossfader", 5}};
    slid = {};
    for (const auto& [sliderName, index] : sliders) {
        auto slider = New<HorizontalSliderRA>();
        slider->wid = w;
        slider->hei = 22;
        slider->s_name = QLatin1String(sliderName);
        slid[index] = slider;
        AdderLT(slider, left, 4, 4);
    }
    return false;
}

// The background is made for the strip's current size, so it is built anew here and not just
// swapped.
void SamplerControlsDisplaysc::skinChangedUpdateeee() { BD(imageModul::texturedbk(Diwid(), Dihei(), 2.5)); }
