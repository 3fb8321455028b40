// The "ZA Rovore" panel's menus: stereo and mode, solo, modulation (which
// band modulates which carrier, and by what) and the LFO menu (per band, or
// all bands at once, the wave type and speed of both steps and the target),
// each built from the effect's parameters when it opens, and the choices
// written back into them.
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "platform/text.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/mainwindowview.h"

#include <array>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The position is the stored wave value, so the order must stay. The LFO menu loops over 0 to 6
// and has to follow a change in the count.
constexpr std::array<const char*, 7> eightWaveTexts = {"Off", "Saw Down", "Saw Up", "Triangle",
                                                       "Pow", "Square",   "Zero"};
// The position is the stored target value; a new entry goes at the end so that saved numbers keep
// their meaning.
constexpr std::array<const char*, 7> eightTargetTexts = {"Pitch",    "Pan",        "Gain",             "Phaser",
                                                         "Filter A", "Distortion", "Modulation Params"};

// Names the panel as receiver before the menu opens, so the choice comes back to
// MenuSelectionevEvent. With neither a main canvas nor a host, no menu appears.
void eightShow(sc& panel, const Ref<DMenu>& menu, const Ref<sc>& at)
{
    menu->returnto(platform::Self(&panel));
    Ref<pgui> canvas = Globals::mainView().canvas();
    if (!canvas)
        canvas = panel.parentPGUi();
    if (canvas)
        canvas->ShowMenu(menu, at);
}

// The check mark goes to the item added last, so the two calls belong together in this order.
void eightChecked(DMenu& menu, const QString& text, bool checked)
{
    menu.AddItem(text, QString());
    menu.LastChecked(checked);
}

// Band b's value, or for b 0 the value all eight bands share (-1 when they
// differ).
std::int64_t eightBandValue(const effe& unit, std::int64_t group, std::int64_t base, std::int64_t b)
{
    // The base lies one below band 1's integer: base 15 and band 3 read integer 18.
    if (b != 0)
        return unit.IParam(group, base + b);
    const std::int64_t first = unit.IParam(group, base + 1);
    for (std::int64_t n = 2; n <= 8; ++n)
        if (unit.IParam(group, base + n) != first)
            return -1;
    return first;
}

} // namespace

// A value outside the table gives an empty string, which also keeps a bad stored number from
// reading past the array.
QString eightweightdisplayclass::lfotypeindextostr(std::int64_t value)
{
    return value >= 0 && value < std::int64_t(eightWaveTexts.size())
               ? QString::fromLatin1(eightWaveTexts[std::size_t(value)])
               : QString();
}

QString eightweightdisplayclass::lfotargettostr(std::int64_t value)
{
    return value >= 0 && value < std::int64_t(eightTargetTexts.size())
               ? QString::fromLatin1(eightTargetTexts[std::size_t(value)])
               : QString();
}

QString eightweightdisplayclass::Modulatetargetindextostr(std::int64_t value)
{
    if (value == 0)
        return QStringLiteral("Envelope");
    if (value == 1)
        return QStringLiteral("Sign");
    return {};
}

void eightweightdisplayclass::showStereoMenu(const Ref<sc>& control)
{
    const Ref<effe> unit = Effect.Get();
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("stereo and mode menu");
    // The handler finds the mode by these texts, so both lists have to carry the same words in the
    // same order.
    for (std::int64_t mode = 0; mode < 3; ++mode)
        eightChecked(*menu, QString::fromLatin1(std::array{"Stereo", "Wide", "Mono"}[std::size_t(mode)]),
                     unit->IParam(0, 2) == mode);
    menu->addsep();
    eightChecked(*menu, QStringLiteral("Feedback Type B"), unit->IParam(0, 43) == 1);
    menu->addsep();
    eightChecked(*menu, QStringLiteral("Sync Dry Input"), unit->IParam(0, 44) == 1);
    eightShow(*this, menu, control);
}

void eightweightdisplayclass::showSoloMenu(const Ref<sc>& control)
{
    const Ref<effe> unit = Effect.Get();
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("solomenu");
    // Off is checked only when neither of the two solo integers, 41 and 42, names a band.
    eightChecked(*menu, QStringLiteral("Off"), unit->IParam(0, 41) == 0 && unit->IParam(0, 42) == 0);
    menu->addsep();
    for (std::int64_t g = 0; g < 2; ++g) {
        for (std::int64_t n = 1; n <= 8; ++n) {
            eightChecked(*menu, QStringLiteral("Solo ") + QString::number(n), unit->IParam(0, 41 + g) == n);
            // Both groups use the same texts, "Solo 1" to "Solo 8", so the band and the group
            // travel in the tags.
            menu->LastItem()->Tag = Variant(n);
            menu->LastItem()->tag2 = Variant(g);
        }
        menu->addsep();
    }
    eightShow(*this, menu, control);
}

void eightweightdisplayclass::Showmodulatemenu(const Ref<sc>& control)
{
    const Ref<effe> unit = Effect.Get();
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("modulatemenu");
    menu->AddItem(QStringLiteral("Modulates"), QString());
    auto targets = New<DMenu>();
    targets->name = QStringLiteral("modulatetargetsubmenu");
    for (std::int64_t t = 0; t < Modulatetargetcount(); ++t) {
        eightChecked(*targets, Modulatetargetindextostr(t), unit->IParam(0, 5) == t);
        targets->LastItem()->Tag = Variant(t);
    }
    // Has to come before the separator, while the last item is still "Modulates".
    menu->LastItem()->SubMenu = targets;
    menu->addsep();
    for (std::int64_t i = 0; i <= 8; ++i) {
        QString text = QStringLiteral("Set All");
        if (i > 0) {
            text = QStringLiteral("Carrier ") + QString::number(i);
            // The star marks a carrier that has a modulator. Carrier 3, for example, keeps its
            // modulator in integer 9, and 0 means none.
            if (unit->IParam(0, i + 6) > 0)
                text += QLatin1Char('*');
        }
        menu->AddItem(text, QString());
        auto sub = New<DMenu>();
        sub->name = QStringLiteral("modulatesubmenu");
        // The nine submenus share one name, so this number tells the handler which carrier was
        // meant, with 0 for all eight.
        sub->extra = Variant(i);
        const std::int64_t current = eightBandValue(*unit, 0, 6, i);
        // The items carry no tag, because the position is the value stored: Off is 0 and
        // "Modulator 5" is 5. A separator or extra item in between would shift the numbers. When
        // the bands differ, current is -1 and "Set All" shows no check mark.
        for (std::int64_t j = 0; j <= 8; ++j)
            eightChecked(*sub, j == 0 ? QStringLiteral("Off") : QStringLiteral("Modulator ") + QString::number(j),
                         current == j);
        menu->LastItem()->SubMenu = sub;
        if (i == 0)
            menu->addsep();
    }
    eightShow(*this, menu, control);
}

void eightweightdisplayclass::ShowLFOmenu(const Ref<sc>& control)
{
    const Ref<effe> unit = Effect.Get();
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("lfomenu");
    for (std::int64_t b = 0; b <= 8; ++b) {
        menu->AddItem(b == 0 ? QStringLiteral("Set All ") : QString::number(b), QString());
        auto sub = New<DMenu>();
        sub->name = QStringLiteral("LFOsubmenu");
        sub->extra = Variant(b);
        // The two steps use the same integer numbers in groups 0 and 1: waves in 16 to 23 and
        // speeds in 24 to 31 for bands 1 to 8.
        for (std::int64_t g = 0; g < 2; ++g) {
            const std::int64_t wave = eightBandValue(*unit, g, 15, b);
            for (std::int64_t v = 0; v <= 6; ++v) {
                eightChecked(*sub, lfotypeindextostr(v), wave == v);
                // Tag says which setting the item changes, tag2 the group and tag3 the value. The
                // handler needs them because the position in this mixed menu says nothing about
                // the value.
                sub->LastItem()->Tag = Variant(QStringLiteral("wavetype"));
                sub->LastItem()->tag2 = Variant(g);
                sub->LastItem()->tag3 = Variant(v);
            }
            sub->addsep();
            const std::int64_t speed = eightBandValue(*unit, g, 23, b);
            for (std::int64_t f = 1; f <= 3; ++f) {
                // Speeds are shown from 1 but stored from 0, so "3X" stores 2.
                eightChecked(*sub, QString::number(f) + QLatin1Char('X'), speed == f - 1);
                sub->LastItem()->Tag = Variant(QStringLiteral("x1"));
                sub->LastItem()->tag2 = Variant(g);
                sub->LastItem()->tag3 = Variant(f - 1);
            }
            sub->addsep();
        }
        // The target exists once per band, in group 0 only, which is why its items carry the value
        // in tag2 and no group.
        const std::int64_t target = eightBandValue(*unit, 0, 32, b);
        for (std::int64_t t = 0; t < lfotargetcount(); ++t) {
            eightChecked(*sub, lfotargettostr(t), target == t);
            sub->LastItem()->Tag = Variant(QStringLiteral("target"));
            sub->LastItem()->tag2 = Variant(t);
        }
        menu->LastItem()->SubMenu = sub;
        if (b == 0)
            menu->addsep();
    }
    eightShow(*this, menu, control);
}

void eightweightdisplayclass::MenuSelectionevEvent(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const Ref<effe> unit = Effect.Get();
    const auto named = [&menu](const char* name) { return platform::TextEquals(menu->name, QLatin1String(name)); };
    const std::int64_t chosen = menu->SelectedItem();
    // An index outside the list, such as -1, leaves the effect unchanged and keeps the item access
    // below within bounds.
    if (chosen < 0 || chosen >= std::int64_t(menu->Items.size()))
        return;
    const Ref<DMenuitem>& item = menu->Items[std::size_t(chosen)];
    const auto is = [&item](const char* text) { return platform::TextEquals(item->text, QLatin1String(text)); };
    if (named("stereo and mode menu")) {
        for (std::int64_t mode = 0; mode < 3; ++mode)
            if (is(std::array{"Stereo", "Wide", "Mono"}[std::size_t(mode)])) {
                unit->iParam(0, 2, mode);
                btn[0]->Draw(nullptr, false, false);
            }
        if (is("Feedback Type B"))
            unit->iParam(0, 43, 1 - unit->IParam(0, 43));
        if (is("Sync Dry Input"))
            unit->iParam(0, 44, 1 - unit->IParam(0, 44));
    } else if (named("modulatetargetsubmenu")) {
        unit->iParam(0, 5, item->Tag.IntegerValue());
    } else if (named("modulatesubmenu")) {
        const std::int64_t c = menu->extra.IntegerValue();
        // Set All writes the same modulator to integers 7 to 14, one for each carrier.
        if (c == 0)
            for (std::int64_t n = 1; n <= 8; ++n)
                unit->iParam(0, n + 6, chosen);
        else
            unit->iParam(0, c + 6, chosen);
    } else if (named("solomenu")) {
        if (is("Off")) {
            unit->iParam(0, 41, 0);
            unit->iParam(0, 42, 0);
        } else {
            // Writes just the chosen group's integer, so a solo in the other group stays. Off
            // above clears both.
            unit->iParam(0, item->tag2.IntegerValue() == 1 ? 42 : 41, item->Tag.IntegerValue());
        }
        soloclicklabel->Draw(nullptr, false, false);
    } else if (named("lfosubmenu")) {
        const std::int64_t b = menu->extra.IntegerValue();
        const QString key = item->Tag.StringValue();
        std::int64_t group = 0;
        // -1 marks a setting that was not chosen. Zero can't serve for this, as it is a valid
        // wave, speed and target. The key fills at most one of the three.
        std::int64_t wave = -1;
        std::int64_t speed = -1;
        std::int64_t target = -1;
        if (key == QLatin1String("wavetype")) {
            group = item->tag2.IntegerValue();
            wave = item->tag3.IntegerValue();
        } else if (key == QLatin1String("x1")) {
            group = item->tag2.IntegerValue();
            speed = item->tag3.IntegerValue();
        } else if (key == QLatin1String("target")) {
            target = item->tag2.IntegerValue();
        }
        // Band 5 runs the loop once, for n = 5, while b = 0 runs it for bands 1 to 8. An unknown
        // key leaves the three values at -1, and nothing is written.
        for (std::int64_t n = b != 0 ? b : 1; n <= (b != 0 ? b : 8); ++n) {
            if (wave != -1)
                unit->iParam(group, n + 15, wave);
            else if (speed != -1)
                unit->iParam(group, n + 23, speed);
            else if (target != -1)
                unit->iParam(0, n + 32, target);
        }
    }
}
