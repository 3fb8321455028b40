/*
 * Builds the children of three grids and routes their events by name to one axis of one grid. A
 * grid's move goes through AdjustControl to the owner with the target and side stored for that
 * axis. A caption's press goes through OpenMenu, which notes the axis, and the choice comes back
 * later through MenuSelection. ControlValue holds positions in ControlList, so the captions, the
 * menu and the stored choice all depend on that list's order.
 */
#include "ui/kit/values/pads/dualadjustsc.h"

#include "model/effects/dualadjusttargets.h"
#include "platform/checked.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/pads/dualadjustgridsc.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t gridStep = 340;

// The caption gets a name but no text here; its text is the answer interfacEvents gives to code 1.
Ref<labelscRA> padCaption(const QString& name)
{
    const Ref<labelscRA> label = New<labelscRA>();
    label->s_name = name;
    label->wid = 73;
    label->hei = 16;
    label->DefaultColor = true;
    label->TextSize = 10;
    label->TextFontValue = QStringLiteral("System");
    return label;
}

Ref<fourmodebuttonRA> padSwitch(const QString& name)
{
    const Ref<fourmodebuttonRA> button = New<fourmodebuttonRA>();
    button->s_name = name;
    button->wid = 33;
    button->hei = 13;
    button->picFromName(QStringLiteral("cdualcontrolswitch"));
    return button;
}

// The child's kind and grid from its name ("x0" ... "grid2", any case);
// false for a name the pad did not give.
bool padChild(const QString& name, QString& kind, std::int64_t& grid)
{
    // Reading the last character needs a name that is not empty.
    if (name.isEmpty())
        return false;
    const QChar digit = name.back();
    if (digit < QLatin1Char('0') || digit > QLatin1Char('2'))
        return false;
    // "XS1" gives kind "xs" and grid 1; lower case here is what lets the comparisons below ignore
    // case.
    kind = name.chopped(1).toLower();
    grid = digit.unicode() - '0';
    return kind == QLatin1String("x") || kind == QLatin1String("y") || kind == QLatin1String("xs") ||
           kind == QLatin1String("ys") || kind == QLatin1String("grid");
}

} // namespace

bool DualAdjustsc::adders()
{
    // The child names must stay in the form padChild takes apart, a kind and one digit. For grid 2
    // the offset is 680, so its pad starts at 790.
    for (std::size_t g = 0; g < 3; ++g) {
        const std::int64_t dx = gridStep * std::int64_t(g);
        const QString n = QString::number(g);
        XField[g] = padCaption(QStringLiteral("x") + n);
        adder(0, XField[g], 24 + dx, 35, false);
        XSwitch[g] = padSwitch(QStringLiteral("xs") + n);
        adder(0, XSwitch[g], 38 + dx, 13, false);
        YField[g] = padCaption(QStringLiteral("y") + n);
        adder(0, YField[g], 24 + dx, 101, false);
        ySwitch[g] = padSwitch(QStringLiteral("ys") + n);
        adder(0, ySwitch[g], 38 + dx, 79, false);
        Grid[g] = New<DualAdjustGridsc>();
        Grid[g]->s_name = QStringLiteral("grid") + n;
        Grid[g]->wid = 225;
        Grid[g]->hei = 130;
        adder(0, Grid[g], 110 + dx, 5, false);
    }
    CreateControlList();
    return false;
}

Variant DualAdjustsc::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                     const Ref<sc>&, bool, bool)
{
    QString kind;
    std::int64_t g = 0;
    if (!padChild(name, kind, g))
        return {};
    const std::size_t gi = std::size_t(g);
    // A grid's kind starts with "g" and gets axis 0 here, but its two branches pass the axis by
    // the event's code instead.
    const std::int64_t axis = kind.startsWith(QLatin1Char('y')) ? 1 : 0;
    if (kind == QLatin1String("x") || kind == QLatin1String("y")) {
        if (code == 1)
            return Variant(ControlString(axis, g));
        if (code == 8)
            OpenMenu(axis, g);
    } else if (kind == QLatin1String("xs") || kind == QLatin1String("ys")) {
        // A reference into the table, so the toggle below changes the stored side itself. A side
        // other than 1 counts as 0 and turns to 1.
        std::int64_t& side = ControlLeftRight[std::size_t(axis)][gi];
        if (code == 0)
            return Variant(side == 1);
        if (code == 2)
            side = side == 1 ? 0 : 1;
    } else if (code == 18) {
        AdjustControl(0, g, value.DoubleValue());
    } else if (code == 19) {
        AdjustControl(1, g, value.DoubleValue());
    }
    return {};
}

void DualAdjustsc::AdjustControl(std::int64_t axis, std::int64_t grid, double value)
{
    // Target and side are looked up at each move, so a new menu choice or a flipped switch counts
    // from the next move on.
    if (AdjustControlE)
        AdjustControlE(*this, platform::At(platform::At(ControlValue, axis), grid),
                       platform::At(platform::At(ControlLeftRight, axis), grid), value);
}

QString DualAdjustsc::ControlString(std::int64_t axis, std::int64_t grid) const
{
    const std::int64_t v = platform::At(platform::At(ControlValue, axis), grid);
    // Entry 0 gives no text. With five entries, 1 to 4 show theirs; a target number beyond a list
    // that became shorter shows empty but stays stored.
    if (v >= 1 && v < ControlList.size())
        return ControlList[v];
    return {};
}

void DualAdjustsc::CreateControlList() { ControlList = dualadjust::TargetList(); }

Ref<DMenu> DualAdjustsc::Getmenu(std::int64_t axis, std::int64_t grid)
{
    const Ref<DMenu> menu = New<DMenu>();
    menu->name = QStringLiteral("Dual Adjust");
    // A fresh list keeps item i of the menu equal to target i, which is the number MenuSelection
    // stores.
    CreateControlList();
    const std::int64_t chosen = platform::At(platform::At(ControlValue, axis), grid);
    for (qsizetype i = 0; i < ControlList.size(); ++i) {
        menu->AddItem(ControlList[i], QString());
        menu->LastChecked(i == chosen);
    }
    return menu;
}

void DualAdjustsc::OpenMenu(std::int64_t axis, std::int64_t grid)
{
    const Ref<DMenu> menu = Getmenu(axis, grid);
    // MenuSelection receives just an index, so the axis and grid must be noted before the menu is
    // offered; the handler may deliver the choice at once.
    LastMenuEditIndex = axis;
    LastMenuEditSub = grid;
    if (OpenMenuE)
        OpenMenuE(*this, menu, 22 + gridStep * grid, axis == 1 ? 100 : 34);
}

void DualAdjustsc::MenuSelection(std::int64_t index)
{
    // Stored as given; ControlString answers with an empty text for a number outside the list.
    platform::At(platform::At(ControlValue, LastMenuEditIndex), LastMenuEditSub) = index;
    const auto& fields = LastMenuEditIndex != 0 ? YField : XField;
    if (const Ref<labelscRA>& caption = platform::At(fields, LastMenuEditSub))
        caption->Draw(nullptr, false, false);
}

void DualAdjustsc::RedrawControls()
{
    // Done before the visibility test, so the list is current even when a hidden pad skips the
    // drawing.
    CreateControlList();
    if (!s_Visibleget())
        return;
    for (const Ref<sc>& child : Controls)
        if (child)
            child->Draw(nullptr, false, false);
}

void DualAdjustsc::UpdateValues()
{
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t g = 0; g < 3; ++g) {
            // A target without a value leaves its point where it was, since SetValue is then not
            // called. The grid test covers a call before adders has made the children.
            double v = 0;
            if (Grid[g] && TargetValue(ControlValue[a][g], ControlLeftRight[a][g], v))
                Grid[g]->SetValue(std::int64_t(a), v);
        }
}
