// The equaliser set-up's form and events: its controls made from the
// layout table below and placed on the canvas, the sliders and fields kept
// in step (the frequency on a cube-law scale), the pop-ups' choices, the
// buttons, the keys that close the window and the fields' caret blink.
#include "ui/effects/eqsetup/equalizersetupwin.h"
#include "ui/effects/eqsetup/eqsetupparts.h"

#include "input/keytests.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/tabs/devicetablists.h"
#include "ui/library/tabs/tabeditorparts.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;

namespace {

// One filter group's rows: frequency, Q, mix.
constexpr const char* eqRowCaptions[3] = {"Frequency", "Q", "Mix"};
// The first index is the filter group, the second the quantity. These names differ between the
// groups, so caption() can find either label.
constexpr const char* eqRowNames[2][3] = {{"frequencycaption", "QCaption", "MixCaption"},
                                          {"frequencycaption2", "QCaption2", "MixCaption2"}};
constexpr const char* eqRangeNames[2][3] = {{"freqrangecaption", "Qrangecaption", "mixrangecaption"},
                                            {"freqrangecaption2", "Qrangecaption2", "mixrangecaption2"}};
constexpr const char* eqRangeTexts[2][3] = {{"20 - 20000 Hz", "1 - 100", "0 - 100"},
                                            {"20- 20000 Hz", "1 - 100", "0 - 100"}};
constexpr const char* eqSliderNames[3] = {"freqslider", "qslider", "mixslider"};
constexpr const char* eqFieldNames[3] = {"freqfield", "qfield", "mixfield"};
// Q starts at 1, matching the lower limit in field_TextChanged1 and the one applied when the value
// is stored.
constexpr std::int64_t eqSliderMinimum[3] = {0, 1, 0};
constexpr const char* eqFilterCaptions[2] = {"Filter A", "Filter B"};
constexpr const char* eqVisualCaptions[2] = {"Visual A", "Visual B"};
// The group's top above T; filter B's group stands 124 lower.
constexpr std::int64_t eqGroupTop = 65;
constexpr std::int64_t eqGroupStep = 124;
constexpr std::int64_t eqRowStep = 24;

Ref<dialogparts::Button> eqButton(const QString& caption, std::int64_t width)
{
    auto button = New<dialogparts::Button>(caption, width, 22);
    button->s_AcceptFocus = false;
    return button;
}

// The pop-ups differ in name and width only; their rows are added later, in Construct and
// loadmode.
Ref<devicetabs::PanelPopup> eqPopup(const QString& name, std::int64_t width)
{
    auto popup = New<devicetabs::PanelPopup>();
    popup->s_name = name;
    popup->wid = width;
    popup->hei = 22;
    popup->directlistn = true;
    return popup;
}

// Slider position 0 to 100 to a frequency, and back; both truncate.
std::int64_t eqFrequencyOfPosition(std::int64_t v)
{
    // The cube gives low frequencies more of the slider's travel: position 10 is 39 Hz, 50 is 2517
    // Hz and 100 is 20000 Hz.
    return std::int64_t(std::trunc(20.0 + 19980.0 * std::pow(double(v) / 100.0, 3.0)));
}

std::int64_t eqPositionOfFrequency(double f)
{
    // Clamping keeps the result within 0 to 100: 5 Hz gives 0 and 30000 Hz gives 100. Since both
    // directions truncate, the 2517 Hz of position 50 comes back as 49.
    const double p = std::min(1.0, std::max(0.0, f - 20.0) / 19980.0);
    return std::int64_t(std::trunc(100.0 * std::pow(p, 1.0 / 3.0)));
}

} // namespace

// Makes the controls and wires their events but puts nothing on the canvas. Main_adders places
// them later, and Construct fills the pop-ups and loads the first entry, so the constructor alone
// does not give a usable window.
EqualizerSetupWin::EqualizerSetupWin()
{
    win = std::make_unique<dialogparts::Frame>(2);
    // Shown with the ordinary show: the rest of the program stays usable.
    win->setWindowModality(Qt::NonModal);
    win->setWindowTitle(QStringLiteral("Adjust EQs"));
    win->setFixedSize(windowWidth, windowHeight);
    win->SetMenuBarVisible(true);
    // The frame and the canvas both pass closing keys to Doner. Its closed flag makes a second
    // call do nothing, should one key press reach both.
    win->onKey = [this](const QString& key) {
        if (Globals::IsReturn(key))
            Doner();
    };
    win->onClosing = [this] { closedByPlatform(); };

    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) {
        if (Globals::IsReturn(key) || Globals::IsEnter(key))
            Doner();
    };
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    modepopup = eqPopup(QStringLiteral("modepopup"), 199);
    modepopup->changed = [this](std::int64_t index) { modepopup_change(index); };
    countpopup = eqPopup(QStringLiteral("countpopup"), 110);
    countpopup->changed = [this](std::int64_t index) { countpopup_change(index); };
    EQPopup = eqPopup(QStringLiteral("EQPopup"), 199);
    EQPopup->changed = [this](std::int64_t index) { eqpopup_change(index); };

    for (std::int64_t filter = 0; filter < 2; ++filter) {
        const std::size_t f = std::size_t(filter);
        // captions and captionInBands grow together, so one index serves both. Each filter adds
        // eight labels in a fixed order, and Main_adders finds them by position with a stride of
        // 8; another label means changing that too.
        const auto addCaption = [this](const char* name, const char* text, std::int64_t width, bool inBands) {
            auto label = tabeditorparts::caption(QLatin1String(text), width);
            label->s_name = QLatin1String(name);
            captions.push_back(label);
            captionInBands.push_back(inBands);
        };
        // In the "Bands" mode an entry has a single frequency, so of the labels only filter A's
        // heading, frequency caption and frequency range stay visible.
        addCaption("filtercaption", eqFilterCaptions[f], 229, filter == 0);
        for (std::size_t q = 0; q < 3; ++q)
            addCaption(eqRowNames[f][q], eqRowCaptions[q], 80, filter == 0 && q == 0);
        for (std::size_t q = 0; q < 3; ++q)
            addCaption(eqRangeNames[f][q], eqRangeTexts[f][q], 96, filter == 0 && q == 0);
        addCaption("visualcaption", eqVisualCaptions[f], 229, false);
        for (std::int64_t quantity = 0; quantity < 3; ++quantity) {
            const std::size_t q = std::size_t(quantity);
            auto slider = New<eqsetupparts::Slider>();
            slider->s_name = QLatin1String(eqSliderNames[q]);
            slider->wid = 229;
            slider->hei = 16;
            slider->MinValue = eqSliderMinimum[q];
            slider->MaxValue = 100;
            // quantity and filter are captured by value: the handler runs after the loop has
            // ended, and the copies tell one slider from another.
            slider->changed = [this, quantity, filter] { slider_ValueChanged(quantity, filter); };
            sliders[f][q] = slider;
            auto field = New<devicetabs::NameField>();
            field->s_name = QLatin1String(eqFieldNames[q]);
            field->wid = 70;
            field->hei = 19;
            field->TextSize = 12;
            field->s_AcceptFocus = true;
            field->changed = [this, quantity, filter] { field_TextChanged1(quantity, filter); };
            fields[f][q] = field;
        }
        auto display = New<eqsetupparts::CurveDisplay>();
        display->s_name = QStringLiteral("visual");
        display->wid = 404;
        display->hei = 98;
        // The heights are worked out on request, so the curve follows whatever slot is loaded by
        // then. While lastequalizer is -1, as before the first load, the curve is flat.
        display->curve = [this, filter] {
            return lastequalizer == -1 ? std::vector<std::int64_t>(100, 0) : GetMagnitudeArray(lastequalizer, filter);
        };
        visual[f] = display;
    }
    Restorebutton = eqButton(QStringLiteral("Restore Defaults"), 210);
    Restorebutton->onUp = [this] { Restorebutton_UpActionValid(); };
    donebutton = eqButton(QStringLiteral("Done"), 142);
    donebutton->onUp = [this] { Doner(); };
    applybutton = eqButton(QStringLiteral("Apply"), 142);
    applybutton->onUp = [this] { Apply(true); };

    Timer1 = std::make_unique<platform::Timer>();
    Timer1->SetPeriod(200);
    Timer1->SetActionHandler([this](platform::Timer&) {
        if (!Main)
            return;
        // The loop runs on a copy of the control list, so an Update that changed the list could
        // not invalidate it.
        for (const Ref<sc>& control : std::vector<Ref<sc>>(Main->Controls))
            if (auto* field = dynamic_cast<editfieldsc*>(control.get()))
                field->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

void EqualizerSetupWin::Main_adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        Main->adder(0, control, left, top, false, false);
    };
    add(Bar, 0, 0);
    add(modepopup, 10, 27);
    add(countpopup, 10 + modepopup->wid + 16, 27);
    // 22 + 10 gives 32, so EQPopup stands at 59, the filter groups start at 97 and 221, and the
    // first group's rows lie at 121, 145 and 169.
    const std::int64_t t = countpopup->hei + 10;
    add(EQPopup, 10, t + 27);
    for (std::size_t f = 0; f < 2; ++f) {
        const std::int64_t top = t + eqGroupTop + eqGroupStep * std::int64_t(f);
        // The group's captions in table order: heading, three rows, three
        // ranges, curve heading.
        const Ref<labelsc>* group = &captions[8 * f];
        add(group[0], 10, top);
        for (std::size_t q = 0; q < 3; ++q)
            add(group[1 + q], 10, top + eqRowStep * std::int64_t(q + 1));
        for (std::size_t q = 0; q < 3; ++q)
            add(sliders[f][q], 90, top + eqRowStep * std::int64_t(q + 1));
        for (std::size_t q = 0; q < 3; ++q)
            add(fields[f][q], 337, top + eqRowStep * std::int64_t(q + 1));
        for (std::size_t q = 0; q < 3; ++q)
            add(group[4 + q], 417, top + eqRowStep * std::int64_t(q + 1));
        add(group[7], 522, top);
        add(visual[f], 522, top + eqRowStep);
    }
    add(Restorebutton, 10, windowHeight - Restorebutton->hei - 10);
    // The buttons are placed from the right edge: Done at 951 - 142 - 10 = 799, Apply at 799 - 142
    // - 16 = 641.
    const std::int64_t doneLeft = windowWidth - donebutton->wid - 10;
    add(donebutton, doneLeft, windowHeight - donebutton->hei - 10);
    add(applybutton, doneLeft - applybutton->wid - 16, windowHeight - applybutton->hei - 10);
}

// Returns the first match. "filtercaption" and "visualcaption" are used in both groups, so these
// names give filter A's label.
Ref<labelsc> EqualizerSetupWin::caption(const QString& name) const
{
    for (const Ref<labelsc>& label : captions)
        if (label->s_name == name)
            return label;
    return nullptr;
}

// Copies the slider into the field, then lets UpdateDisplays store and redraw. SaveEqualizer reads
// the fields, not the sliders, so the text has to be set before that call.
void EqualizerSetupWin::slider_ValueChanged(std::int64_t quantity, std::int64_t filter)
{
    if (nochange)
        return;
    // If setting the text raises field_TextChanged1, the flag makes it return at once. Otherwise
    // the field could move the slider under the user's hand, as with 50 turning into 49.
    nochange = true;
    const std::size_t f = std::size_t(filter);
    const std::size_t q = std::size_t(quantity);
    const std::int64_t v = sliders[f][q]->Value();
    fields[f][q]->Text(QString::number(quantity == 0 ? eqFrequencyOfPosition(v) : v));
    UpdateDisplays();
    nochange = false;
}

// Moves the slider to a whole position while the text stays as typed, and the text is what gets
// stored. Typing 2.7 for Q puts the slider at 2 and stores 2.7.
void EqualizerSetupWin::field_TextChanged1(std::int64_t quantity, std::int64_t filter)
{
    if (nochange)
        return;
    nochange = true;
    const std::size_t f = std::size_t(filter);
    const std::size_t q = std::size_t(quantity);
    const double x = platform::Val(fields[f][q]->Text());
    std::int64_t position = 0;
    if (quantity == 0)
        position = eqPositionOfFrequency(x);
    else if (quantity == 1)
        position = std::int64_t(std::trunc(std::max(1.0, std::min(100.0, x))));
    else
        position = std::int64_t(std::trunc(std::max(0.0, std::min(100.0, x))));
    // nochange is still set here, so slider_ValueChanged cannot replace the typed text with the
    // truncated position.
    sliders[f][q]->Value(position);
    // While LoadEqualizer fills the fields, noupdateflag makes this call return at once, and only
    // the slider moves.
    UpdateDisplays();
    nochange = false;
}
