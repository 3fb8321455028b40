/*
 * Runs the key-select button of a deck strip and the menu of its display options. One table drives
 * both halves of the menu: mouseDown builds the items from it, and MenuSelectionev finds the
 * chosen row by its text and flips that entry in the current tab. The button keeps no state of its
 * own; it asks the shared deck-key setting, and timer redraws it when that setting changes.
 */
#include "ui/kit/widgets/panels/pplaconts.h"

#include "base/globals/globalobjects.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/tabclass.h"
#include "ui/kit/windows/mainwindowview.h"

using platform::Ref;
using platform::Variant;

const std::array<pplaconts::ViewOption, 6>& pplaconts::viewOptions()
{
    // The text is also the lookup key of a choice, so it must be unique within the table.
    static const std::array<ViewOption, 6> options{{{"Larger", 5, false, false},
                                                    {"Looping", 3, true, false},
                                                    {"Looping Memory", 7, true, false},
                                                    {"Bookmarks", 4, true, false},
                                                    {"Waveform", 11, true, true},
                                                    {"Entire Wave (2)", 8, true, false}}};
    return options;
}

bool pplaconts::adders()
{
    keybsel = platform::New<fourmodebuttonRA>();
    // Drawn only while the keyboard's deck-select mode is on.
    keybsel->visiblewithselecteddeckshortcuts = true;
    keybsel->s_name = QStringLiteral("keyb");
    // Four faces stacked: off, off pressed, on, on pressed.
    keybsel->picFromName(QStringLiteral("keybsel"));
    keybsel->picFromNamewh(4);
    adderse();
    return false;
}

bool pplaconts::mouseDown(std::int64_t, std::int64_t)
{
    if (!RightClick())
        return false;
    const Ref<TabClass> tab = Globals::ctab;
    auto menu = platform::New<DMenu>();
    for (const ViewOption& option : viewOptions()) {
        menu->AddItem(QString::fromLatin1(option.text), QString());
        menu->LastItem()->Tag = Variant(std::int64_t(0));
        // An inverted entry is checked while false: for "Waveform", boolv[11] false gives false !=
        // true, so the mark shows.
        if (option.checked && tab)
            menu->LastChecked(tab->boolv[option.entry] != option.inverted);
    }
    menu->returnto(platform::Self(this));
    if (const Ref<pgui> canvas = Globals::mainView().canvas())
        canvas->ShowMenu(menu, platform::Self<sc>(this));
    return false;
}

void pplaconts::MenuSelectionev(const Ref<DMenu>& menu)
{
    const QString chosen = menu ? menu->text() : QString();
    if (const Ref<TabClass> tab = Globals::ctab)
        for (const ViewOption& option : viewOptions())
            if (chosen == QLatin1String(option.text)) {
                // Flips the stored value, not the check mark, so inverted entries need no special
                // case. Without a current tab nothing is flipped.
                tab->boolv[option.entry] = !tab->boolv[option.entry];
                break;
            }
    Globals::mainView().UpdUI(false);
}

Variant pplaconts::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t subIndex,
                                  const Ref<sc>& control, bool isQuestion, bool isChange)
{
    // The case must be ignored, since the button is named "keyb" in adders.
    if (name.compare(QLatin1String("Keyb"), Qt::CaseInsensitive) == 0) {
        if (!pla)
            return {};
        if (kind == 0)
            return Variant(mawra::DeckKeysAddressPlayer(pla->indd));
        if (kind == 2) {
            // After the toggle the press still goes on to interfacEventse, so the subclass sees it
            // too; a kind 0 question ends above.
            mawra::ToggleDeckKeysForPlayer(pla->indd);
            if (control)
                control->Draw(nullptr, false, false);
        }
    }
    return interfacEventse(name, value, kind, subIndex, control, isQuestion, isChange);
}

void pplaconts::timer()
{
    if (mawra::SwitchDeckKeysv == l11)
        return;
    // Remembered even while there is no button, so each change is handled once.
    l11 = mawra::SwitchDeckKeysv;
    if (keybsel)
        keybsel->Draw(nullptr, false, false);
}
