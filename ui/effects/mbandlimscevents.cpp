// The multiband panel's controls: each knob, button and meter asks the
// panel, by its name, for what it shows and reports what the user did; the
// panel reads or changes the stage, the owner's limiter or a band's solo
// and effect display, or opens the options menu.
#include "ui/effects/mbandlimsc.h"

#include "composition/complayer.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetin.h"
#include "model/effects/effpresetlist.h"
#include "model/effects/mbandlimobj.h"
#include "model/transitions/mixsettings.h"
#include "platform/text.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/mainwindowview.h"

#include <array>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The 22 knob names; the index is the stage's float parameter.
constexpr std::array<const char*, 22> mbandParamNames = {
    "low_cutoff", "high_cutoff", "low_prega",  "low_thresh",  "low_att",  "low_rel",    "low_ratio", "low_gain",
    "mid_prega",  "mid_thresh",  "mid_att",    "mid_rel",     "mid_ratio", "mid_gain",  "high_prega", "high_thresh",
    "high_att",   "high_rel",    "high_ratio", "high_gain",   "post_gain", "average"};
// The position in this list is the band number used for solov and showfxv.
constexpr std::array<const char*, 3> mbandSoloNames = {"Low", "Mid", "Hi"};

// The result goes straight to the stage as the parameter number: "mid_thresh" gives 9. A name that
// is not a knob's gives -1, which sends the caller on to its next test.
std::int64_t mbandParamIndex(const QString& name)
{
    for (std::size_t i = 0; i < mbandParamNames.size(); ++i)
        if (platform::TextEquals(name, QLatin1String(mbandParamNames[i])))
            return std::int64_t(i);
    return -1;
}

std::int64_t mbandSoloBand(const QString& name)
{
    for (std::size_t i = 0; i < mbandSoloNames.size(); ++i)
        if (platform::TextEquals(name, QLatin1String(mbandSoloNames[i])))
            return std::int64_t(i);
    return -1;
}

// LastChecked works on the row added last, so the two calls must stay together and in this order.
void mbandCheckedItem(DMenu& menu, const QString& text, bool checked)
{
    menu.AddItem(text, QString());
    menu.LastChecked(checked);
}

} // namespace

// A composition's switch counts as on only at exactly 1.
bool mbandlimsc::limiterOn() const { return clp ? clp->limiterv == 1 : Globals::Limiter(); }

// Kind 0 asks for the value to show and kind 2 reports a user action; both use the same name
// tests, so each control's reading and changing stand side by side. An empty Variant means there
// is nothing to show.
Variant mbandlimsc::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                   const Ref<sc>& control, bool, bool)
{
    // Everything below, showOptionsMenu included, uses pmband without testing it again, so this
    // check has to stay first.
    if (!pmband || (kind != 0 && kind != 2))
        return {};
    const bool act = kind == 2;
    if (const std::int64_t index = mbandParamIndex(name); index >= 0) {
        if (!act)
            return Variant(pmband->paramf(index));
        pmband->paramf(index, value.DoubleValue());
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("Enable"))) {
        if (!act)
            return Variant(pmband->enabledv == 1);
        pmband->enabled(1 - pmband->enabledv);
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("Options"))) {
        if (act)
            showOptionsMenu(control);
        return {};
    }
    if (const std::int64_t band = mbandSoloBand(name); band >= 0) {
        const std::size_t b = std::size_t(band);
        if (!act)
            return Variant(pmband->solov[b] == 1);
        // Without a sending control the press counts as a plain click.
        if (control && control->RightClick()) {
            // Read before unsolo runs, so the flip starts from the state at the time of the press
            // even if unsolo changes the flag: 0 before the press ends as 1.
            const std::int64_t shown = pmband->showfxv[b];
            pmband->unsolo(band);
            pmband->showfxv[b] = 1 - shown;
        } else {
            pmband->solo(band, 1 - pmband->solov[b]);
        }
        // Both kinds of click reach this call, since soloing and the effect display are each
        // changed through the stage alone.
        Globals::mainView().UpdUI(false);
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("Limit"))) {
        if (!act)
            return Variant(limiterOn());
        // Flips the same switch that limiterOn reads, so the button shows the new state at its
        // next query.
        if (clp)
            clp->limiter(1 - clp->limiterv);
        else
            Globals::SetLimiter(false, !Globals::Limiter());
        return {};
    }
    return {};
}

// The menu is built anew for each press, so its check marks show the stage as it is now. Row texts
// and the submenu name are what MenuSelectionev compares; rename them in both places.
void mbandlimsc::showOptionsMenu(const Ref<sc>& control)
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("EffectPresetMenu");
    mbandCheckedItem(*menu, QStringLiteral("Compressor Mode"), pmband->dynamicsmodev == 0);
    mbandCheckedItem(*menu, QStringLiteral("Expander Mode"), pmband->dynamicsmodev == 1);
    menu->addsep();
    static const char* const lookaheadItems[3] = {"Lookahead Low", "Lookahead Mid", "Lookahead Hi"};
    for (std::int64_t band = 0; band < 3; ++band) {
        menu->AddItem(QLatin1String(lookaheadItems[band]), QString());
        auto sub = New<DMenu>();
        sub->name = QStringLiteral("lookahead menu");
        // The band travels in menutag because the three submenus share one name and the same rows.
        sub->menutag = Variant(band);
        // The order of the rows is their meaning: the chosen row's number, 0 to 2, is handed to
        // lookahead as the value.
        for (const char* text : {"Off", "On", "On (Longer)"})
            sub->AddItem(QLatin1String(text), QString());
        // A stored choice outside 0 to 2 checks no row.
        const std::int64_t chosen = pmband->lookaheadv[std::size_t(band)];
        if (chosen >= 0 && chosen < std::int64_t(sub->Items.size()))
            sub->Items[std::size_t(chosen)]->Checked = true;
        // The last row of the main menu is still this band's, since the three rows above went into
        // sub.
        menu->LastItem()->SubMenu = sub;
    }
    menu->addsep();
    mbandCheckedItem(*menu, QStringLiteral("Autogain"), pmband->autogainv == 1);
    menu->AddItem(QStringLiteral("Reduce to Below Threshold"), QString());
    // In expander mode the row is greyed and carries no check mark, even when the stored switch is
    // 1.
    if (pmband->dynamicsmodev == 1)
        menu->LastDisabled(true);
    else
        menu->LastChecked(pmband->reducebelowv == 1);
    menu->addsep();
    // Only the master output's panel offers this row; a composition's menu goes straight on to
    // "Reset".
    if (!clp) {
        mbandCheckedItem(*menu, QStringLiteral("Bypass Mic Input"), pmband->bypassmicv == 1);
        menu->addsep();
    }
    menu->AddItem(QStringLiteral("Reset"), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Save..."), QString());
    bool first = true;
    for (const Ref<effepres>& preset : effm::Presets) {
        // Empty slots and presets of other kinds are passed over, so row numbers do not match
        // positions in effm::Presets.
        if (!preset || preset->type(0) != effepres::kindMultiband)
            continue;
        // The separator waits for the first matching preset; with none, the menu ends at
        // "Save...".
        if (first)
            menu->addsep();
        first = false;
        menu->AddItem(preset->nname, QString());
        // The row carries the preset itself, so two presets with equal names still load the right
        // one.
        menu->LastItem()->Tag = Variant(preset);
    }
    menu->returnto(platform::Self(this));
    // Without a canvas the finished menu is dropped. Without a sending control the panel itself is
    // handed over in its place.
    if (const Ref<pgui> canvas = Globals::mainView().canvas())
        canvas->ShowMenu(menu, control ? control : Ref<sc>(platform::Self(this)));
}
