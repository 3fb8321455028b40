/*
 * Shows the name of the current playlist save options in a title label and offers a menu to
 * change, open or save them. The options object ps holds the state, and the label keeps no text of
 * its own here: it asks through interfacEvents and is answered from ps. A click event opens the
 * menu, whose choice returns to MenuSelectionev and is handed on to ps. A new name comes in
 * through actionc, which stores it and redraws the label.
 */
#include "ui/library/playlistsaveoptionssc.h"

#include "model/lists/playlistsaveopts.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

// The label and the options object are made before the base constructor runs, so whatever it calls
// on this object finds them in place.
void playlistSaveOptionssc::Constructor()
{
    wid = 100;
    hei = 28;
    title = platform::New<labelscRA>();
    title->Constructor();
    title->wid = 180;
    title->hei = 20;
    title->TextSize = 11;
    title->DefaultColor = true;
    title->addBK = true;
    title->s_name = QStringLiteral("title");
    ps = platform::New<playlistSaveOpts>();
    sc::Constructor();
}

bool playlistSaveOptionssc::adders()
{
    adder(0, title, 0, 0, false);
    return true;
}

QString playlistSaveOptionssc::titleText() const
{
    if (!ps || ps->mainMode)
        return QStringLiteral("Default");
    return ps->name;
}

Variant playlistSaveOptionssc::interfacEvents(const QString& name, const Variant&, std::int64_t kind, std::int64_t,
                                              const Ref<sc>& control, bool, bool)
{
    if (name != QLatin1String("title"))
        return {};
    if (kind == 1)
        return Variant(titleText());
    // The menu opens at the control that sent the event, or at the title when none is given. The
    // cast gives both arms of the conditional one type.
    if (kind == 8)
        Showtitlemenu(control ? control : Ref<sc>(title));
    return {};
}

// Builds a fresh menu each time, so the check mark follows the present mode. LastChecked has to
// come straight after "Default" is added, as it names no item. The menu's name and item texts are
// what MenuSelectionev compares.
void playlistSaveOptionssc::Showtitlemenu(const Ref<sc>& sender)
{
    const Ref<DMenu> menu = platform::New<DMenu>();
    menu->name = QStringLiteral("title");
    menu->AddItem(QStringLiteral("Default"), QString());
    menu->LastChecked(ps && ps->mainMode);
    menu->addsep();
    menu->AddItem(QStringLiteral("New"), QString());
    menu->AddItem(QStringLiteral("Open..."), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Save"), QString());
    menu->AddItem(QStringLiteral("Save As..."), QString());
    menu->addsep();
    menu->returnto(platform::Self(static_cast<sc*>(this)));
    panelhost::Host().Canvas()->ShowMenu(menu, sender);
}

void playlistSaveOptionssc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || !ps || menu->name != QLatin1String("title"))
        return;
    const QString item = menu->selectedtext();
    if (item == QLatin1String("Default"))
        ps->mainPlaylist();
    else if (item == QLatin1String("New"))
        ps->menuNew();
    else if (item == QLatin1String("Open..."))
        ps->menuOpen();
    else if (item == QLatin1String("Save"))
        ps->menuSave(0);
    else if (item == QLatin1String("Save As..."))
        ps->menuSave(1);
}

// Accepts only kind 1 with the tag "Name". The name is stored before the redraw, because the
// label's text is read from ps.
void playlistSaveOptionssc::actionc(std::int64_t kind, const Variant& v1, const Variant& v2, const Variant&)
{
    if (kind != 1 || !ps || v1.StringValue() != QLatin1String("Name"))
        return;
    ps->name = v2.StringValue();
    if (title)
        title->Draw(nullptr, false, false);
}

// Only the width follows the strip; the title keeps its height of 20.
void playlistSaveOptionssc::resized()
{
    if (title)
        title->wid = wid;
}
