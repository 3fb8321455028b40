// The transition keys of key group 24: fade templates applied to the
// transition the editor shows or made the main playlist's default, the
// switches of the transition editor's panels, and the keys that work the
// transition effects editor. The first name that matches is carried out;
// every name compares without regard to letter case.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/kit/widgets/popupscra.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transviewsc.h"

#include <functional>

using platform::Ref;

namespace {

using platform::need;

// The key group of the transition keys.
constexpr std::int64_t kTransitionGroup = 24;

bool beginsWith(const QString& name, const QString& prefix)
{
    return name.size() >= prefix.size() && platform::TextEquals(name.left(prefix.size()), prefix);
}

// The template the shortcut numbers, nothing past the end of the list.
Ref<fadtem> numberedTemplate(const KeyShortcutContainer& key)
{
    // The number counts from 0: with three templates 0 to 2 are found, while -1 and 3 give null,
    // which both callers take as nothing to do.
    const std::int64_t n = key.ind[0];
    if (n < 0 || n >= MoreGlobals::fadtemlist.size())
        return nullptr;
    return MoreGlobals::fadtemlist[n];
}

TabClass& tabOfKeys() { return need(Globals::ctab, "current tab"); }

// A 0/1 panel setting turned over, then the layout pass.
void flipSetting(const QString& key)
{
    pprefs& prefs = need(Globals::Prefs, "settings");
    // The subtraction turns 0 into 1 and 1 into 0, so it is a switch only while the setting holds
    // one of those two; a stored 3 would become -2 and then 3 again.
    prefs.SetInt(key, 1 - prefs.Int(key, 0));
    maw::UpdUI(false, 0, 0);
}

void applyTemplate(const KeyShortcutContainer& key)
{
    // The template is looked up before the playlist and the editor view are asked for, so a number
    // outside the list ends here and neither of them has to exist.
    const Ref<fadtem> templ = numberedTemplate(key);
    if (!templ)
        return;
    songListsc& list = need(mawra::sublist, "main playlist list");
    need(list.transiResetList, "transition recomputer").update(ttransiResetList::kOne, templ);
    need(mawra::fadeview, "transition editor view").Navi(0, -1);
}

void makeDefault(const KeyShortcutContainer& key)
{
    if (const Ref<fadtem> templ = numberedTemplate(key))
        maw::SetDefaultFade(templ, true);
}

using EffectsAction = std::function<void(transEffDisp&)>;

// One row of the table: a name compared whole and the action run for it. The action is handed the
// editor by reference, so it doesn't test for a missing one itself.
struct EffectsKey {
    const char* name;
    EffectsAction act;
};

// Checked when an action uses it, so the keys that touch no pop-up don't depend on one being
// there.
PopupscRA& popupOf(const Ref<PopupscRA>& popup) { return need(popup, "transition effects pop-up"); }

// The keys of the transition effects editor, in their order of test.
const std::vector<EffectsKey>& effectsKeys()
{
    // Built on the first call and kept. The actions capture nothing, so the table stays valid when
    // the editor is replaced; each gets the current one as its argument.
    static const std::vector<EffectsKey> keys = {
        {"transition: Effects: point editor", [](transEffDisp& p) { p.pointEditort(); }},
        {"transition: Effects: set area mode",
         [](transEffDisp& p) {
             // The local Ref holds the view for the whole action, since v is only a plain
             // reference to it.
             const Ref<transViewsc> view = p.main.Get();
             transViewsc& v = need(view, "transition effects view");
             // Turns element 3 between 0 and 1. The mode and the tick count are both set before
             // the view and then the controls are drawn, so the drawing finds the new state.
             v.FXMode[3] = 1 - v.FXMode[3];
             v.fxmodeticks = 0;
             v.Draw(nullptr, false, false);
             p.DrawAllControls2();
         }},
        {"transition: Effects: reset", [](transEffDisp& p) { p.Reset(QString()); }},
        {"transition: Effects: Remove Effect", [](transEffDisp& p) { p.Removeeffect(); }},
        {"transition: Effects: Remove All Effects", [](transEffDisp& p) { p.Removealleffects(); }},
        {"transition: Effects: Current", [](transEffDisp& p) { popupOf(p.prepopup).listn(0); }},
        {"transition: Effects: Current / Next",
         [](transEffDisp& p) {
             PopupscRA& side = popupOf(p.prepopup);
             // Entry 0 goes to 1 and entry 1 back to 0, the same two entries that the Current and
             // Next keys choose directly.
             side.listn(1 - side.listn());
         }},
        {"transition: Effects: Copy Effect Points", [](transEffDisp& p) { p.Copy(0); }},
        {"transition: Effects: Copy Param Points", [](transEffDisp& p) { p.Copy(1); }},
        {"transition: Effects: Paste Effect Points", [](transEffDisp& p) { p.Paste(0); }},
        {"transition: Effects: Paste Param Points", [](transEffDisp& p) { p.Paste(1); }},
        {"transition: Effects: Next", [](transEffDisp& p) { popupOf(p.prepopup).listn(1); }},
        {"transition: Effects: popup1 down", [](transEffDisp& p) { popupOf(p.popup).listm(1); }},
        {"transition: Effects: popup1 up", [](transEffDisp& p) { popupOf(p.popup).listm(-1); }},
        {"transition: Effects: popup2 down", [](transEffDisp& p) { popupOf(p.subpopup).listm(1); }},
        {"transition: Effects: popup2 up", [](transEffDisp& p) { popupOf(p.subpopup).listm(-1); }},
    };
    return keys;
}

} // namespace

// A null key or one of another group is turned away before any name is compared, so the helpers
// below can take the shortcut by reference. After that the tests run from the two prefix families
// to the whole names, and each match returns, so one press carries out at most one action.
void maw::KeyTransitionPanels(const QString& name, const KeyRef& key)
{
    if (!key || key->grouping != kTransitionGroup)
        return;

    // Only the beginning of the name counts here. The template comes from ind[0], not from the
    // text after the prefix: a name ending in 5 whose ind[0] is 2 applies entry 2 of the list.
    if (beginsWith(name, QStringLiteral("Transition: Preset n."))) {
        applyTemplate(*key);
        return;
    }
    if (beginsWith(name, QStringLiteral("Transition: Default Preset n."))) {
        makeDefault(*key);
        return;
    }

    // Compared whole, so the longer names that begin the same way, such as "transition: Effects:
    // reset", pass on to the table below.
    if (platform::TextEquals(name, QStringLiteral("transition: effects"))) {
        TabClass& tab = tabOfKeys();
        tab.boolv[0] = !tab.boolv[0];
        UpdUI(false, 0, 0);
        return;
    }
    // These switches are kept in the settings under the second name, while the effects switch
    // above is a flag of the current tab.
    static const std::pair<const char*, const char*> panelSettings[] = {
        {"transition: sample", "transition sample"},
        {"transition: sample effects", "transition sample view chain"},
        {"transition: sample deck", "transition sample deck visible"},
    };
    for (const auto& [keyName, setting] : panelSettings) {
        if (platform::TextEquals(name, QString::fromLatin1(keyName))) {
            flipSetting(QString::fromLatin1(setting));
            return;
        }
    }

    for (const EffectsKey& effectsKey : effectsKeys()) {
        if (platform::TextEquals(name, QString::fromLatin1(effectsKey.name))) {
            // The editor is asked for only once a name has matched, so a name that belongs to none
            // of these keys falls through quietly even without an editor.
            effectsKey.act(need(pTransEff, "transition effects editor"));
            return;
        }
    }
}
