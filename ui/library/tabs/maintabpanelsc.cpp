/*
 * Keeps a row of tabs, paints it from skin pictures and turns presses into tab changes. Load fills
 * the names and tabs side by side; DrawContent lays them out and stores each tab's left edge and
 * width, which TabAt searches, so a press is matched against the latest drawing. The same drawing
 * stores the names, count and selection that ContentChanged compares with. Presses, deletions and
 * menu choices all select through ChangeTab, which tells the owner, whereas Load sets the
 * selection silently.
 */
#include "ui/library/tabs/maintabpanelsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "platform/clock.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/registry/panelhost.h"

#include <cmath>

using platform::Ref;

namespace {

const QString tabMenuName = QStringLiteral("tab menu");
constexpr std::int64_t sliceWidth = 16;
// Presses on the selected tab further apart than this select it again.
constexpr std::int64_t reselectTicks = 30;

// Throws when the skin has no such picture, so the drawing code can use the result without a null
// check.
Ref<Pocture> tabPicture(const QString& name)
{
    const Ref<Pocture> picture = imageModul::giff(name);
    if (!picture)
        platform::throwMissingObject();
    return picture;
}

} // namespace

void MainTabPanelsc::Load(const QList<Ref<TabClass>>& tabs, std::int64_t index)
{
    // The old name has to be read before TabName is cleared, since it is what an index of -1
    // searches for.
    const QString before = listn != -1 && listn >= 0 && listn < TabName.size() ? TabName[listn] : QString();
    TabName.clear();
    tcon.clear();
    // The first tab is the fallback, kept when no name matches or the given index is outside the
    // list.
    listn = 0;
    ++loads;
    if (tabs.isEmpty())
        return;
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        TabName.append(tabs[i]->Name);
        if (index == -1 ? platform::TextEquals(tabs[i]->Name, before) : index == i)
            listn = i;
        tcon.append(tabs[i]);
    }
    // Goes to the base Draw directly, so a load raises the loads counter but not draws.
    sc::Draw(nullptr, false, false);
}

void MainTabPanelsc::CurrentTabName(const QString& name)
{
    if (listn < 0 || listn >= TabName.size())
        return;
    TabName[listn] = name;
    Draw();
}

void MainTabPanelsc::DeleteTab(std::int64_t index)
{
    if (TabName.size() == 1 || index < 0 || index >= TabName.size())
        return;
    TabName.removeAt(index);
    if (index < tcon.size())
        tcon.removeAt(index);
    const std::int64_t last = TabName.size() - 1;
    // Keeps the selection inside the shortened strip: with the third of three tabs selected,
    // removing one leaves last = 1 and listn goes from 2 to 1.
    listn = std::min(listn, last);
    ChangeTab(std::min(listn, last), true);
}

bool MainTabPanelsc::ContentChanged()
{
    if (listn != lastlistn || lastnumtabs != TabName.size())
        return true;
    for (qsizetype i = 0; i < TabName.size(); ++i)
        if (i >= lasttabname.size() || !platform::TextEquals(TabName[i], lasttabname[i]))
            return true;
    return false;
}

void MainTabPanelsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const double s = g->scale > 0 ? g->scale : 1.0;
    const Ref<Pocture> background = tabPicture(QStringLiteral("cmaintabbackground"));
    // The step is 1024 scaled and rounded down to whole pixels, then turned back into unscaled
    // units, so tiles may overlap slightly but leave no gap: at scale 1.3 it is 1331 / 1.3, and
    // the second tile starts at 1023.
    for (std::int64_t x = 0; double(wid) > s * double(x);
         x = std::int64_t(double(x) + std::floor(1024 * s) / s))
        g->DrawPicture(background, x, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->TextSize(11);
    g->TextFont(prefmo::devicefont);
    // Cleared before the return for an empty strip, so that TabAt finds nothing there.
    TabLeft.clear();
    TabWidth.clear();
    if (TabName.isEmpty()) {
        lasttabname.clear();
        lastnumtabs = 0;
        return;
    }
    lastnumtabs = TabName.size();
    lasttabname = TabName;
    const std::int64_t height = Dihei();
    const platform::Color idleText = Colormods::JoinColors(Colormods::getbackcolordarker, imageModul::iconColor());
    std::int64_t x0 = 0;
    for (qsizetype i = 0; i < TabName.size(); ++i) {
        const bool selected = i == listn;
        const bool lastTab = i == TabName.size() - 1;
        const auto w = std::int64_t(g->strWid(TabName[i], 0));
        // The name gets 30 units of margin, rounded up to whole slices plus one. A name 60 wide
        // gives 90 / 16, so 6 + 1 = 7 slices, 112 units; the last tab swaps one body slice for the
        // end cap and is equally wide.
        std::int64_t k = std::int64_t(std::ceil(double(w + 30) / double(sliceWidth)) + 1);
        if (lastTab)
            --k;
        const Ref<Pocture> body = tabPicture(selected ? QStringLiteral("ctabmainmid") : QStringLiteral("ctabmainunmid"));
        // Each 16-column slice is drawn 18 wide, over the next one's edge.
        for (std::int64_t j = 0; j < k; ++j)
            g->DrawPicture(body, x0 + sliceWidth * j, 0, 18, height, 1.0, 0, 0, sliceWidth, height, false, false);
        if (lastTab) {
            const Ref<Pocture> cap =
                tabPicture(selected ? QStringLiteral("ctabmainright") : QStringLiteral("ctabmainunright"));
            g->DrawPicture(cap, x0 + sliceWidth * k, 0, 18, height, 1.0, 0, 0, sliceWidth, height, false, false);
            ++k;
        }
        const std::int64_t width = sliceWidth * k;
        g->ForeColor(selected ? imageModul::iconColor() : idleText);
        g->DrawStrTC(TabName[i], 0, std::int64_t(double(x0) + double(width - w) / 2), g->TextHYC(height, false, 1.0));
        TabLeft.append(x0);
        TabWidth.append(width);
        x0 += width;
    }
    lastlistn = listn;
}

std::int64_t MainTabPanelsc::TabAt(std::int64_t x) const
{
    for (qsizetype j = 0; j < TabLeft.size() && j < TabWidth.size(); ++j)
        if (TabLeft[j] <= x && x <= TabLeft[j] + TabWidth[j])
            return j;
    return -1;
}

bool MainTabPanelsc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (RightClick() && !isdevicetabs) {
        showTabMenu();
        return false;
    }
    lastclica = platform::Ticks();
    const std::int64_t j = TabAt(x);
    if (j < 0)
        return false;
    // lastclict is cleared before the event, so a third quick press cannot pair with the first.
    // When doubleclick returns false, the press goes on as an ordinary one and may start a new
    // pair.
    if (j == listn && lastclict != 0 && lastclica - lastclict < Globals::DoubleClickTime) {
        lastclict = 0;
        if (doubleclick(j)) {
            Draw();
            return false;
        }
    }
    if ((lastclict != 0 && lastclica - lastclict > reselectTicks) || j != listn) {
        // Must run before ChangeTab, which sets listn to j and would make the test true each time.
        // A press that switches tabs stores 0, so it never counts as the first half of a double
        // click.
        lastclict = j == listn ? lastclica : 0;
        ChangeTab(j, false);
    } else {
        lastclict = lastclica;
    }
    Draw();
    return false;
}

bool MainTabPanelsc::DragOver(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>&)
{
    // Dragging an item over a tab runs the press logic, which switches to that tab during the
    // drag.
    MouseDown(x, y, false);
    return false;
}

void MainTabPanelsc::Open()
{
    AcceptRepeatMouseDrag = true;
    Draw();
}

void MainTabPanelsc::showTabMenu()
{
    auto menu = platform::New<DMenu>();
    for (qsizetype i = 0; i < Globals::MainTabs.size(); ++i) {
        menu->AddItem(Globals::MainTabs[i]->Name, QString());
        // The tag carries the tab's index in MainTabs for MenuSelectionev to read back.
        menu->Items.back()->Tag = platform::Variant(std::int64_t(i));
        menu->LastChecked(Globals::MainTabs[i] == Globals::ctab);
    }
    menu->name = tabMenuName;
    menu->returnto(platform::Self<sc>(this));
    if (const Ref<pgui> canvas = panelhost::Host().Canvas())
        canvas->ShowMenu(menu, platform::Self<sc>(this));
}

void MainTabPanelsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || !platform::TextEquals(menu->name, tabMenuName))
        return;
    const std::int64_t chosen = menu->SelectedItem();
    // The choice goes to the host's main strip, looked up at this moment, and does nothing when
    // there is none.
    const Ref<MainTabPanelsc> mainStrip = panelhost::Host().MainTabPanel();
    if (chosen < 0 || chosen >= menu->CoUNT() || !mainStrip)
        return;
    // SimulateChangeTab clamps the index, so if tabs were removed while the menu was open, the
    // last one is selected.
    mainStrip->SimulateChangeTab(menu->Items[std::size_t(chosen)]->Tag.IntegerValue());
}
