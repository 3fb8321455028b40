// The option submenus of the document menu: the editor preferences
// ("prefsmenu", program settings shared by the three editors), the
// document options ("titleopts", kept in the document and its effect
// options) and the parameter smoothing ("param smoothing menu"), plus the
// fade-in effect inclusion ("includefadeinfxmenu"), which no item offers.
// Check marks show the values of the moment; an on/off item stores 1 minus
// its value.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "app/system/chooserservice.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/undo/undomodule.h"
#include "composition/clext.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace {

// A preference of the editor: its key, its default and its item.
struct cleoPref {
    const char* item;
    // Null marks a separator row, which the lookup of a choice skips.
    const char* key;
    std::int64_t fallback;
};

// The rows stand in menu order. An item's text is also its identity: prefsChoice finds the row by
// it and compares the same text again to pick the follow-up, so a renamed item must change in both
// places.
const cleoPref cleoPrefs[] = {
    {"Part Names From Files", "complayerquicknames", 1},
    {"Double Click to Rename", "cl doubleclicktorename", 1},
    {"Nonscrolling Waveform", "comp wave static", 0},
    {"Undo/Redo Function", "comp undo enabled", 1},
    {"Confirm Undo/Redo with Description", "comp confirm undo", 1},
    {"Display Part Lengths as 1/1000", "complayer display part lengths 1000", 0},
    {"-", nullptr, 0},
    {"Part Synced Beat Sound", "comp metronome partsync", 1},
};

// Globals::Prefs must be set before a preference is read or flipped through here.
pprefs& cleoSettings() { return *Globals::Prefs; }

// Only a stored 1 counts as on; another number leaves the item unchecked.
bool cleoOn(const char* key, std::int64_t fallback)
{
    return cleoSettings().Int(QString::fromLatin1(key), fallback) == 1;
}

} // namespace

Ref<DMenu> complayerview::prefsmenu()
{
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("prefsmenu");
    for (const cleoPref& pref : cleoPrefs) {
        if (!pref.key) {
            menu->addsep();
            continue;
        }
        menu->AddItem(QString::fromLatin1(pref.item), QString());
        // LastChecked marks the item added last, so it has to follow its own AddItem.
        menu->LastChecked(cleoOn(pref.key, pref.fallback));
    }
    menu->AddItem(QStringLiteral("Select Beat Sound..."), QString());
    menu->returnto(platform::Self(this));
    return menu;
}

void complayerview::prefsChoice(const QString& text)
{
    // This item has no row in the table, as it picks a file instead of flipping a value, so it is
    // handled before the lookup, which would drop it.
    if (clview::is(text, "Select Beat Sound...")) {
        if (const Ref<platform::FolderItem> file = FileBrowserModule::UIGetopenfolderitem(nullptr, QString(), 1, QString()))
            clp->clextp->setMetronomeSoundFile(file);
        return;
    }
    const cleoPref* chosen = nullptr;
    for (const cleoPref& pref : cleoPrefs)
        if (pref.key && clview::is(text, pref.item))
            chosen = &pref;
    if (!chosen)
        return;
    const QString key = QString::fromLatin1(chosen->key);
    // The flip comes first because the undo branch below reads the new value back. Items without a
    // branch, such as "Double Click to Rename", only have their value stored.
    cleoSettings().intrev(key, chosen->fallback);
    if (clview::is(text, "Part Names From Files")) {
        if (const Ref<compLayerListsc>& parts = listviews[0])
            parts->Draw(-1);
    } else if (clview::is(text, "Nonscrolling Waveform")) {
        prefmo::UpdateValues(0);
    } else if (clview::is(text, "Undo/Redo Function")) {
        // Reads 0 here when the flip has just switched undo off; switching it on resets nothing.
        if (cleoSettings().Int(key, 1) == 0)
            UndoModule::undoar_reset();
    } else if (clview::is(text, "Display Part Lengths as 1/1000")) {
        lenpDrawN();
    } else if (clview::is(text, "Part Synced Beat Sound")) {
        clp->clextp->metronome_update();
    }
}

// The check marks come from three places: the document itself, its effect options and, for the
// solo/mute item, a program preference.
Ref<DMenu> complayerview::titleoptsmenu()
{
    const clFX& fx = *clp->clfxp;
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("titleopts");
    menu->AddItem(QStringLiteral("Save Recorded Audio as 32-bit"), QString());
    menu->LastChecked(clp->saveFormat == 1);
    menu->AddItem(QStringLiteral("Part BPM to Effects Instead of Track BPM"), QString());
    menu->LastChecked(fx.partbpmtoeffects == 1);
    menu->AddItem(QStringLiteral("Track Effects Include Tail"), QString());
    menu->LastChecked(fx.layerfx_includetail);
    menu->AddItem(QStringLiteral("Normalize Audio Files"), QString());
    menu->LastChecked(fx.normalize_audiofiles == 1);
    menu->AddItem(QStringLiteral("Disable Real Time Solo/Mute (Faster)"), QString());
    // The default of 1 must match the one given to intrev in titleoptsChoice, or a preference
    // never stored would show one state and flip from another.
    menu->LastChecked(cleoOn("comp skip muted", 1));
    menu->returnto(platform::Self(this));
    return menu;
}

void complayerview::titleoptsChoice(const QString& text)
{
    clFX& fx = *clp->clfxp;
    if (clview::is(text, "Track Effects Include Tail")) {
        fx.layerfx_includetail = !fx.layerfx_includetail;
        fx.update(*clp);
    } else if (clview::is(text, "Normalize Audio Files")) {
        fx.normalize_audiofiles = 1 - fx.normalize_audiofiles;
        fx.update(*clp);
    } else if (clview::is(text, "Disable Real Time Solo/Mute (Faster)")) {
        cleoSettings().intrev(QStringLiteral("comp skip muted"), 1);
        prefmo::UpdateValues(0);
    } else if (clview::is(text, "Part BPM to Effects Instead of Track BPM")) {
        fx.partbpmtoeffects = 1 - fx.partbpmtoeffects;
        fx.update(*clp);
    } else if (clview::is(text, "Save Recorded Audio as 32-bit")) {
        clp->saveFormat = 1 - clp->saveFormat;
        // The document's new value is also written to the preferences, unlike the effect options
        // above.
        cleoSettings().SetInt(QStringLiteral("comp 32bit save"), clp->saveFormat);
    }
}

Ref<DMenu> complayerview::paramsmoothingmenu()
{
    const clFX& fx = *clp->clfxp;
    auto menu = platform::New<DMenu>();
    std::int64_t index = 0;
    // An item's place in this list is the stored number: "Slow" is 0, "Faster" 1, "Off" 2 and
    // "Slower" 3. smoothingChoice stores the selected index as it is, so the order must stay, with
    // "Tinier Blocks" after these four.
    for (const char* item : {"Slow", "Faster", "Off", "Slower"}) {
        menu->AddItem(QString::fromLatin1(item), QString());
        menu->LastChecked(fx.paramsmoothingv == index++);
    }
    menu->addsep();
    menu->AddItem(QStringLiteral("Tinier Blocks"), QString());
    menu->LastChecked(fx.tinierprocessblocks == 1);
    menu->name = QStringLiteral("param smoothing menu");
    menu->returnto(platform::Self(this));
    return menu;
}

Ref<DMenu> complayerview::includefadeinfxmenu()
{
    auto menu = platform::New<DMenu>();
    std::int64_t index = 0;
    // The place is again the stored value, from 0 for "Include Varying" to 2 for "Don't Include".
    for (const char* item : {"Include Varying", "Include Fixed Length", "Don't Include"}) {
        menu->AddItem(QString::fromLatin1(item), QString());
        menu->LastChecked(clp->clfxp->includefadeinFXpoints == index++);
    }
    menu->name = QStringLiteral("includefadeinfxmenu");
    menu->returnto(platform::Self(this));
    return menu;
}

// Serves both menus: fadeInclusion says which field the selected index belongs to.
void complayerview::smoothingChoice(const Ref<DMenu>& menu, bool fadeInclusion)
{
    clFX& fx = *clp->clfxp;
    const std::int64_t index = menu->SelectedItem();
    if (fadeInclusion) {
        if (index < 0 || index > 2)
            return;
        fx.includefadeinFXpoints = index;
    } else if (clview::is(menu->text(), "Tinier Blocks")) {
        fx.tinierprocessblocks = 1 - fx.tinierprocessblocks;
    } else {
        // An index outside the four speeds leaves before the update and the redraw, so nothing
        // changes.
        if (index < 0 || index > 3)
            return;
        fx.paramsmoothingv = index;
    }
    fx.update(*clp);
    if (eff)
        eff->DrawAll(nullptr, false);
}
