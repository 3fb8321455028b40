/*
 * Turns the list of fade templates into menu items and submenus. createFadeMenu makes the menu,
 * puts the rotation entries first when they apply and then hands the menu to addFadTems. That
 * walks the template list once, sending grouped templates to their submenus and holding the
 * ungrouped ones back until the groups are in place. Both kinds of item are made by addTemplate.
 */
#include "ui/settings/fademenus.h"

#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/transitionrotation.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/mawra.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <numeric>
#include <vector>

using platform::New;
using platform::Ref;

namespace prefmo {

namespace {

void addTemplate(DMenu& menu, const Ref<fadtem>& templ, std::int64_t noCheck)
{
    menu.AddItem(templ->name, QString());
    menu.LastItem()->Tag = platform::Variant(templ);
    // Compared by reference, so a template that merely shares the default's name is not checked.
    if (noCheck == 0 && templ == MoreGlobals::DefaultFade())
        menu.LastChecked(true);
}

} // namespace

void addFadTems(DMenu& menu, std::int64_t noCheck)
{
    QList<QString> groups;
    // Runs parallel to groups: one index gives a group's name and its submenu, so the two must
    // grow together.
    std::vector<Ref<DMenu>> submenus;
    std::vector<Ref<fadtem>> ungrouped;
    for (const Ref<fadtem>& templ : MoreGlobals::fadtemlist) {
        if (templ->gro.isEmpty()) {
            ungrouped.push_back(templ);
            continue;
        }
        qsizetype at = groups.indexOf(templ->gro);
        if (at < 0) {
            groups.append(templ->gro);
            const Ref<DMenu> submenu = New<DMenu>();
            submenu->returnto(menu.returnto());
            submenus.push_back(submenu);
            at = groups.size() - 1;
        }
        addTemplate(*submenus[std::size_t(at)], templ, noCheck);
    }

    // Groups in ascending order of their names, each keeping its submenu.
    std::vector<std::size_t> order(submenus.size());
    // Indices are sorted instead of the names, which keeps names and submenus matched: groups met
    // as B, A give the order 1, 0.
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&groups](std::size_t a, std::size_t b) { return groups[qsizetype(a)] < groups[qsizetype(b)]; });
    for (const std::size_t i : order) {
        menu.AddItem(groups[qsizetype(i)], QString());
        menu.LastItem()->SubMenu = submenus[i];
    }
    if (!groups.isEmpty())
        menu.addsep();
    for (const Ref<fadtem>& templ : ungrouped)
        addTemplate(menu, templ, noCheck);
}

Ref<DMenu> createFadeMenu(std::int64_t noCheck, std::int64_t menuContext)
{
    const Ref<DMenu> menu = New<DMenu>();
    const QList<QString>& rotation = TransitionRotationmodule::TransitionRotationArray;
    if (menuContext == 11 && TransitionRotationmodule::IsTransitionRotation && !rotation.isEmpty()) {
        menu->AddItem(QStringLiteral("Rotation"), QString());
        const Ref<DMenu> submenu = New<DMenu>();
        submenu->name = QStringLiteral("transition rotation fadesel");
        for (qsizetype i = 0; i < rotation.size(); ++i) {
            submenu->AddItem(rotation[i], QString());
            // Checked by position, so a name that occurs twice in the rotation is marked only at
            // the current entry.
            submenu->LastChecked(i == TransitionRotationmodule::TransitionRotationIndex);
        }
        submenu->returnto(mawra::maincontrolsp);
        menu->LastItem()->SubMenu = submenu;
    }
    addFadTems(*menu, noCheck);
    return menu;
}

} // namespace prefmo
