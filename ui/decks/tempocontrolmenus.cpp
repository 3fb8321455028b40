// The time-stretch menu of the tempo-mode control and the choices of its
// three menus: the time-stretch menu, its presets submenu and the range
// menu.
#include "ui/decks/tempocontrolmode.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/effects/effectpresetwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/decks/tempomodemenus.h"

#include <algorithm>

using platform::Ref;

namespace {

// Compares whole texts without regard to case, since the handler spells some items differently
// from the menu: "Make this default type" has to match "Make This Default Type". Decoding from
// UTF-8 keeps the "±" of "Bypass at ±0" intact.
bool sameText(const QString& a, const char* b) { return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0; }

bool showParametersFlag(const TempoControlModeClasssc& control)
{
    if (control.clp)
        return control.clp->showTempoModifiers == 1;
    const Ref<TabClass> tab = Globals::ctab;
    if (!tab)
        return false;
    // Entry 6 belongs to the player panel and the alternative views start at 9, so view 1 reads
    // entry 10. An index outside the list answers false.
    const std::int64_t entry = control.type[0] == 0 ? 6 : control.type[1] + 9;
    return entry >= 0 && std::size_t(entry) < tab->boolv.size() && tab->boolv[std::size_t(entry)];
}

} // namespace

// The main menu gets no name, while its submenu is called "presets". MenuSelectionev tells them
// apart by that and then goes by the item text, so a caption changed here has to be changed there
// too.
void TempoControlModeClasssc::showtempomenu(const Ref<sc>& anchor)
{
    if (!p)
        return;
    pplastate& state = *p->pst();
    const Ref<tempoModeSetup> current = state.tempomodecc(-1);
    auto menu = platform::New<DMenu>();
    // The type items check the master set-up's type while that one is in
    // effect.
    tempomodemenus::addtoMenu(*current, *menu);

    menu->addsep();
    menu->AddItem(QStringLiteral("Presets"), QString());
    const Ref<DMenuitem> presetsItem = menu->LastItem();
    auto presets = platform::New<DMenu>();
    presets->name = QStringLiteral("presets");
    for (const Ref<tempoModeSetup>& preset : Module2::tempoModePreset) {
        if (!preset)
            continue;
        presets->AddItem(preset->name, QString());
        // The tag carries the preset itself, and the handler looks at it before the text. A preset
        // named "Save..." is therefore still applied as a preset.
        presets->LastItem()->Tag = platform::Variant(preset);
    }
    if (presets->CoUNT() > 0)
        presets->addsep();
    presets->AddItem(QStringLiteral("Save..."), QString());
    presets->AddItem(QStringLiteral("Edit List..."), QString());
    presetsItem->SubMenu = presets;

    menu->addsep();
    menu->AddItem(QStringLiteral("Make This Default Type"), QString());
    menu->AddItem(QStringLiteral("Store as Defaults For This Type"), QString());
    menu->addsep();
    if (!clp) {
        menu->AddItem(QStringLiteral("Apply Tempo to Main Playlist"), QString());
        menu->AddItem(QStringLiteral("Apply Tempo to Main Playlist Selection"), QString());
        menu->addsep();
    }
    menu->AddItem(QStringLiteral("Show Parameters"), QString());
    menu->LastChecked(showParametersFlag(*this));
    menu->AddItem(QStringLiteral("Reset to Default"), QString());
    menu->AddItem(QStringLiteral("Reset to Factory"), QString());
    menu->AddItem(QStringLiteral("Bypass at ±0"), QString());
    // Disabled state and check mark follow the deck's own set-up.
    if (current->paramsp && current->paramsp->BypassDisabled())
        menu->LastDisabled(true);
    else
        menu->LastChecked(current->paramsp && current->paramsp->bypass_atidle == 1);

    menu->addsep();
    // Without a converter the output rate stands in for the file's rate, so the item below comes
    // out disabled: there is no difference to ignore.
    const std::int64_t fileRate = p->inspconv ? p->inspconv->samplerate() : amo::OutputSampleRate;
    menu->AddItem(QStringLiteral("Ignore File Sample Rate (") + QString::number(fileRate) + QStringLiteral("Hz)"),
                  QString());
    menu->LastDisabled(fileRate == amo::OutputSampleRate);
    menu->LastChecked(state.rateIgnore == 1);

    menu->returnto(platform::Self<sc>(this));
    if (panelhost::Host().Canvas())
        panelhost::Host().Canvas()->ShowMenu(menu, anchor);
}

// Both main decks are updated whichever deck this control serves, because the handler may have
// changed the master set-up, which is not tied to this deck.
void TempoControlModeClasssc::closingRefresh()
{
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> main = mawra::deckPlayer(deck))
            main->tempoModeUpdate();
    viewRefresh();
}

// The menu's name selects the branch. Choices from the two named menus return early and skip
// closingRefresh, and a menu with another name is ignored.
void TempoControlModeClasssc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || !p)
        return;
    pplastate& state = *p->pst();
    const Ref<tempoModeSetup> edited = editedSetup();
    const bool masterInEffect = mainadjustmodule::tempo_enabled == 1 && mainadjustmodule::tempo_preset;

    if (menu->name == QLatin1String("presets")) {
        const platform::Variant tag = menu->seltag();
        const Ref<tempoModeSetup> preset =
            tag.type() == platform::Variant::Type::Object ? tag.ObjectValue<tempoModeSetup>() : nullptr;
        const QString text = menu->text();
        if (preset) {
            // The deck gets a copy, so later edits of its parameters leave the stored preset as it
            // was.
            state.tempomodecc(-1, preset->Duplicate());
            p->tempoModeUpdate();
            viewRefresh();
        } else if (text == QLatin1String("Save...")) {
            // The name typed in comes back through actione, which stores the preset.
            Globals::AskForName(QString(), platform::Self<sc>(this), edited->typeStr(-1) + QStringLiteral(" preset"),
                                nullptr);
        } else if (text == QLatin1String("Edit List...")) {
            const Ref<EffectPresetWin> window = EffectPresetWin::instance();
            window->Construct();
            window->Show();
        }
        return;
    }
    if (menu->name == QLatin1String("TempoControlDisplayMenu")) {
        p->adjusttempomax(menu->SelectedItem(), -1, -1);
        return;
    }
    if (!menu->name.isEmpty())
        return;

    const QString t = menu->text();
    // The caption ends in the file's own rate, so only its beginning can be compared. The choice
    // then runs on through the chain below to closingRefresh.
    if (t.startsWith(QLatin1String("Ignore File Sample Rate"), Qt::CaseInsensitive)) {
        state.rateIgnore = 1 - state.rateIgnore;
        p->RateDual();
        state.Clstreaminfo_update();
    }
    if (sameText(t, "Show Parameters")) {
        Showmodifiers();
    } else if (sameText(t, "Reset to Default")) {
        // Each set-up is reset to the default of its own type: the deck's in either case, the
        // master's as well while it is in effect. The two types can differ.
        state.tempomodecc(-1, Module2::tempoModeDefaultGet(state.tempomodecc(-1)->typeval));
        if (masterInEffect)
            mainadjustmodule::tempo_preset = Module2::tempoModeDefaultGet(mainadjustmodule::tempo_preset->typeval);
        p->tempoModeUpdate();
        viewRefresh();
    } else if (sameText(t, "Reset to Factory")) {
        edited->reset();
        p->tempoModeUpdate();
        viewRefresh();
    } else if (sameText(t, "Make this default type")) {
        if (Globals::Prefs)
            Globals::Prefs->SetInt(state.defaultpre + QStringLiteral("tempomode_defaulttype faster"),
                                   state.tempomodep(0)->typeval);
    } else if (sameText(t, "Store as defaults for this type")) {
        // The type number is the index into the defaults, and a number outside the list stores
        // nothing. The copy keeps later edits of this set-up out of the stored default.
        const std::int64_t slot = edited->typeval;
        if (slot >= 0 && std::size_t(slot) < Module2::tempoModeDefaultv.size())
            Module2::tempoModeDefaultv[std::size_t(slot)] = edited->Duplicate();
    } else if (sameText(t, "Bypass at ±0")) {
        if (edited->paramsp) {
            std::int64_t& bypass = edited->paramsp->bypass_atidle;
            // Clamping brings stray values back to 0 or 1: 0 becomes 1 and 1 becomes 0, while 5
            // gives -4 and ends at 0.
            bypass = std::clamp<std::int64_t>(1 - bypass, 0, 1);
        }
        p->tempoModeUpdate();
        p->Rate();
    } else if (sameText(t, "Apply Tempo to Main Playlist Selection")) {
        playbackOptions::Applytemporatepitch(p, 0);
    } else if (sameText(t, "Apply Tempo to Main Playlist")) {
        playbackOptions::Applytemporatepitch(p, 1);
    } else {
        // A text that matches none of the fixed items is looked up among the type names. The
        // chosen type's default then replaces the set-up, so the loop stops at the first match
        // instead of going on with the one replaced.
        const Ref<tempoModeSetup> current = state.tempomodecc(-1);
        for (std::int64_t i = 0; i < current->typec(); ++i) {
            if (t.compare(current->typeStr(i), Qt::CaseInsensitive) == 0) {
                current->type_set(i);
                state.tempomodecc(-1, Module2::tempoModeDefaultGet(i));
                p->tempoModeUpdate();
                p->Rate();
                break;
            }
        }
    }
    closingRefresh();
}
