// The transition view's context menu ("fadeselsingle"): copy and paste of
// whole transitions, saving the shown one as a fade template through the
// two-field name dialog, the effect-area switch and the fade templates.
// Templates and pastes both go through the song list's transition reset
// list, so the result is computed as for any other transition of the list.
#include "ui/transitions/transviewsc.h"

#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "model/transitions/ttransiresetlist.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/lists/songlistsc.h"
#include "ui/settings/fademenus.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

using platform::Ref;

namespace {

const QString kMenuName = QStringLiteral("fadeselsingle");
const QString kSetEffectArea = QStringLiteral("Set Effect Area");
const QString kSaveAction = QStringLiteral("save");

} // namespace

void transViewsc::Showmenu(std::int64_t x, std::int64_t y)
{
    auto menu = platform::New<DMenu>();
    menu->AddItem(QStringLiteral("Copy"), QString());
    if (!transiv)
        menu->LastDisabled(true);
    menu->AddItem(QStringLiteral("Paste"), QString());
    if (!copyTrans)
        menu->LastDisabled(true);
    menu->addsep();
    if (transiv) {
        menu->AddItem(QStringLiteral("Save Preset..."), QString());
        menu->addsep();
        const Ref<transEffDisp> panel = fxmain.Get();
        if (panel && panel->CurEff()) {
            menu->AddItem(kSetEffectArea, QString());
            if (FXMode[3] == 1)
                menu->LastChecked(true);
            menu->addsep();
        }
    }
    if (MoreGlobals::fadTemListCount() == 0)
        return;
    prefmo::addFadTems(*menu, 1);
    // Passed on to the group submenus too.
    menu->returnto(platform::Self(static_cast<sc*>(this)));
    menu->name = kMenuName;
    const Ref<pgui> canvas = parentPGUi();
    if (canvas)
        menu->Show(canvas, std::int64_t(ProGrophics::WithGUIZoom(double(x))) + RealLeft(),
                   std::int64_t(ProGrophics::WithGUIZoom(double(y))) + RealTop());
}

void transViewsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    if (menu->name == kMenuName) {
        const std::int64_t row = menu->SelectedItem();
        if (row == 0) {
            Copy(0);
            return;
        }
        if (row == 1) {
            paste();
            return;
        }
        if (row == 3 && transiv) {
            Globals::twoFieldsWinShow(kSaveAction, platform::Self(static_cast<sc*>(this)), QString(), QString());
            return;
        }
        if (menu->text() == kSetEffectArea) {
            if (const Ref<transEffDisp> panel = fxmain.Get())
                panel->Fxareamodeswitch();
            Redraw();
        }
    }
    // Separators, group headings and the commands carry no template.
    const platform::Variant tag = menu->seltag();
    if (tag.type() != platform::Variant::Type::Object || !platform::IsA<fadtem>(tag.ObjectValue()))
        return;
    const Ref<fadtem> templ = tag.ObjectValue<fadtem>();
    if (sublist && sublist->transiResetList)
        sublist->transiResetList->update(ttransiResetList::kOne, templ);
    Navi(0, -1);
}

void transViewsc::actione(std::int64_t kind, const platform::Variant& v1, const platform::Variant& v2,
                          const platform::Variant& v3, const platform::Variant& v4)
{
    if (kind != 1 || v1.StringValue() != kSaveAction)
        return;
    SavePreset(v2.StringValue(), v3.StringValue(), 1, v4.BooleanValue());
}

void transViewsc::paste()
{
    if (!transiv || !copyTrans)
        return;
    auto templ = platform::New<fadtem>();
    templ->rtrans = copyTrans->Duplicate();
    if (sublist && sublist->transiResetList)
        sublist->transiResetList->update(ttransiResetList::kOne, templ);
    Navi(0, -1);
}
