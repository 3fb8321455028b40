// The filter panel: the mode button with its type menu and the XY pad.
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "platform/text.h"
#include "ui/effects/panels/filterxy.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/windows/mainwindowview.h"

using platform::New;
using platform::Ref;
using platform::Variant;

void FilterDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_filterbk")), true));
    const Ref<modebuttonRA> mode = New<modebuttonRA>();
    mode->wid = 69;
    mode->hei = 41;
    mode->picFromName(imageModul::picname(QStringLiteral("filter_modebutton")));
    mode->AcceptDown = true;
    mode->s_name = QStringLiteral("Mode");
    adder(0, mode, 16, 27, false);
    f = New<FilterXYRA>();
    f->eff = platform::Self(this);
    f->s_name = QStringLiteral("xy");
    f->wid = 414;
    f->hei = 42;
    adder(0, f, 94, 28, false);
}

void FilterDisplayClass::prepareDeletee()
{
    if (f)
        f->eff = nullptr;
}

Variant FilterDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    if (platform::TextEquals(name, QStringLiteral("Mode"))) {
        if (kind == 0)
            return Variant(unit->IParam(0, 0));
        if (kind != 2)
            return {};
        if (RightClick()) {
            const Ref<DMenu> menu = New<DMenu>();
            menu->name = QStringLiteral("type");
            menu->AddItem(QStringLiteral("Once"), QString());
            menu->AddItem(QStringLiteral("Twice"), QString());
            const std::int64_t passes = unit->IParam(0, 1);
            if (passes == 0 || passes == 1)
                menu->Items[std::size_t(passes)]->Checked = true;
            menu->addsep();
            menu->AddItem(QStringLiteral("Band-pass"), QString());
            menu->LastChecked(unit->IParam(0, 2) == 1);
            menu->returnto(platform::Self(this));
            const Ref<pgui> canvas = Globals::mainView().canvas() ? Globals::mainView().canvas() : parentPGUi();
            if (canvas)
                canvas->ShowMenu(menu, control);
            return {};
        }
        unit->iParam(0, 0, (unit->IParam(0, 0) + 1) % 3);
        f->Draw(nullptr, false, false);
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("xy"))) {
        if (kind == 15)
            return Variant(unit->fParam(1));
        if (kind == 16)
            return Variant(unit->fParam(2));
        if (kind == 26)
            unit->fParam(1, value.DoubleValue());
        if (kind == 27)
            unit->fParam(2, value.DoubleValue());
    }
    return {};
}

void FilterDisplayClass::MenuSelectionevEvent(const Ref<DMenu>& menu)
{
    if (menu->name != QLatin1String("type"))
        return;
    const Ref<effe> unit = Effect.Get();
    if (!unit)
        return;
    const QString item = menu->text();
    if (platform::TextEquals(item, QStringLiteral("Once"))) {
        unit->iParam(0, 1, 0);
    } else if (platform::TextEquals(item, QStringLiteral("Twice"))) {
        unit->iParam(0, 1, 1);
    } else if (platform::TextEquals(item, QStringLiteral("Band-Pass"))) {
        unit->iParam(0, 2, 1 - unit->IParam(0, 2));
        f->Draw(nullptr, false, false);
    }
}
