/*
 * Turns the rhythm of a series of taps into an order for shuffling a list. Dotap collects times in
 * microseconds in taps, and Load_seeitpop derives from them the lengths, the ranked values and
 * valueindex, the order itself. Changing a tap or a setting doesn't refresh these, so code that
 * uses the order calls Load_seeitpop first. interfacEvents routes the controls' events to the
 * settings and actions, and Commitchanges hands the order to the chosen list.
 */
#include "ui/library/manualshufflesc.h"

#include "base/common/numbertext.h"
#include "base/dialogs/valueask.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/values/tabclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "platform/format.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Six seconds, the oldest an external tap time may be before Dotap replaces it.
constexpr double staleTapMicroseconds = 6000000;
// Links the menu built in chooseList with the answer that MenuSelectionev accepts.
const QString listMenuName = QStringLiteral("two options manualshuffle");

Ref<fourmodebuttonRA> shuffleButton(const QString& name, const QString& caption, std::int64_t w, std::int64_t h)
{
    auto b = New<fourmodebuttonRA>(caption, name, false, 0);
    b->wid = w;
    b->hei = h;
    return b;
}

// Rows are added in the order given, and interfacEvents stores a picked row's number directly as
// the setting, so that order carries meaning.
Ref<PopupscRA> shufflePopup(const QString& name, const QString& label, const QStringList& rows)
{
    auto p = New<PopupscRA>();
    p->s_name = name;
    p->labeli = label;
    p->wid = 250;
    for (const QString& row : rows)
        p->AddRow(row, false);
    p->directlistn_newer(true);
    return p;
}

} // namespace

manualshufflesc::manualshufflesc()
{
    wid = 1024;
    hei = 35;
}

void manualshufflesc::Constructor()
{
    scContainer::Constructor();
    wid = 1024;
    hei = 35;
    accuracyint = 3;
    selectiononlyint = 1;
    BD(imageModul::texturedbk(wid, hei, 2));
}

void manualshufflesc::skinChangedUpdatee() { BD(imageModul::texturedbk(wid, hei, 2)); }

bool manualshufflesc::adders()
{
    adder(0, shuffleButton(QStringLiteral("tap"), QStringLiteral("Add Value"), 53, 28), 71, 0, false);
    // The reset button shares the tap button's place unless the skin moves
    // it, as on the tap panel.
    resetb = shuffleButton(QStringLiteral("Reset"), QStringLiteral("Reset"), 53, 25);
    adder(0, resetb, 71, 0, false);
    selectiononlyb = shuffleButton(QStringLiteral("Selection Only"), QStringLiteral("Selected Items"), 53, 25);
    adder(0, selectiononlyb, 325, 0, false);
    descendingb = shuffleButton(QStringLiteral("Descending"), QStringLiteral("Descending"), 53, 25);
    adder(0, descendingb, 380, 0, false);
    listb = shuffleButton(QStringLiteral("List"), QStringLiteral("List"), 53, 25);
    adder(0, listb, 435, 0, false);
    mainplaylistb = shuffleButton(QStringLiteral("Main Playlist"), QStringLiteral("Main Playlist"), 90, 25);
    adder(0, mainplaylistb, 490, 0, false);

    modepop = shufflePopup(QStringLiteral("Modepop"), QStringLiteral("Mode"),
                           {QStringLiteral("Seconds"), QStringLiteral("Modulus"), QStringLiteral("Difference")});
    // These arrive in interfacEvents as rows 4, 5 and 6, after the three modes; row 3 has no
    // action there.
    modepop->addedFunctions = {QStringLiteral("Save as Text File..."), QStringLiteral("Open Text File..."),
                               QStringLiteral("Apply to Folder...")};
    modepop->nofixedwidth = true;
    adder(0, modepop, 582, 0, false);
    accuracypop = shufflePopup(QStringLiteral("accuracypop"), QStringLiteral("Accuracy"),
                               {QStringLiteral("Second"), QStringLiteral("1/10th"), QStringLiteral("1/100th"),
                                QStringLiteral("1/1000th")});
    adder(0, accuracypop, 832, 0, false);
    seeitpop = shufflePopup(QStringLiteral("seeit"), QStringLiteral("Test"), {});
    seeitpop->label_as_valuereplace = QStringLiteral("Order");
    seeitpop->nofixedwidth = true;
    adder(0, seeitpop, 1082, 0, false);

    setvalueb = shuffleButton(QStringLiteral("Value"), QStringLiteral("Value"), 80, 21);
    setvalueb->s_name = QStringLiteral("setvalue");
    adder(0, setvalueb, 1332, 0, false);
    setvalueb->labelChanges = true;

    counter = New<DigitDisplayscRA>();
    counter->s_name = QStringLiteral("counter");
    counter->wid = 40;
    counter->hei = 16;
    counter->iconcolorb = true;
    adder(0, counter, 184, 7, false);
    // Has to follow the creation of setvalueb, because Modeintset only stores the mode while that
    // button is missing.
    Modeintset(1, false);
    return false;
}

Variant manualshufflesc::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                        const Ref<sc>& control, bool, bool)
{
    const QString key = name.toLower();
    // The tap, counter and reset controls are recognised by name, before the check for a null
    // control, so they also work for a caller that passes none.
    if (key == QLatin1String("tap")) {
        if (code == 2)
            Dotap(false, 0);
        return Variant(false);
    }
    if (key == QLatin1String("counter"))
        return code == 0 ? Variant(Counterstring()) : Variant();
    if (key == QLatin1String("reset") && code == 2)
        Reset();
    // Without this, a null control would equal any member below that adders has not filled yet.
    if (!control)
        return Variant();
    if (control == seeitpop) {
        // The order is worked out when the popup asks for its rows, so its list shows the present
        // taps and settings.
        if (code == 53)
            Load_seeitpop();
        return code == 4 || code == 5 ? Variant(QString()) : Variant(false);
    }
    if (control == accuracypop) {
        if (code == 0)
            return Variant(accuracyint);
        if (code == 3)
            accuracyint = value.IntegerValue();
        return Variant();
    }
    if (control == modepop) {
        if (code == 0)
            return Variant(modeint);
        if (code == 3) {
            const std::int64_t row = value.IntegerValue();
            if (row >= 0 && row <= 2)
                Modeintset(row, true);
            else if (row == 4)
                Saveastextfile();
            else if (row == 5)
                Opentextfile();
            else if (row == 6)
                ApplytoFolder();
        }
        return Variant();
    }
    if (control == descendingb) {
        // Flips between 0 and 1, as does selectiononlyint below.
        if (code == 2)
            descendingint = 1 - descendingint;
        return code == 0 ? Variant(descendingint) : Variant();
    }
    if (control == setvalueb) {
        if (code == 2)
            askPeriod();
        // Supplies the button's text, the period with up to three decimals.
        return code == 30 ? Variant(platform::Format(setvalueparam1, QStringLiteral("#.###"))) : Variant();
    }
    if (control == selectiononlyb) {
        if (code == 2)
            selectiononlyint = 1 - selectiononlyint;
        return code == 0 ? Variant(selectiononlyint) : Variant();
    }
    if (control == mainplaylistb && code == 2)
        Commitchanges(0);
    else if (control == listb && code == 2)
        chooseList();
    return Variant();
}

void manualshufflesc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name.compare(listMenuName, Qt::CaseInsensitive) != 0)
        return;
    // Item 0 is "Side Editor", target 2 of Commitchanges; any other selection goes to target 1,
    // the library list.
    Commitchanges(menu->SelectedItem() == 0 ? 2 : 1);
}

void manualshufflesc::Dotap(bool external, double time)
{
    // A tap on the panel takes the recorded mouse time and ignores the time argument, so delay in
    // handling the event doesn't distort the rhythm.
    double at = Globals::lastmousedowntime;
    if (external) {
        const double now = platform::Microseconds();
        // A time 7 seconds old is replaced by the present one; one 2 seconds old is kept.
        at = now - time > staleTapMicroseconds ? platform::Microseconds() : time;
    }
    taps.push_back(at);
    redrawCounter();
}

void manualshufflesc::Reset()
{
    // Only the taps go. The settings stay, and the derived values remain until the next
    // Load_seeitpop.
    taps.clear();
    redrawCounter();
}

QString manualshufflesc::Counterstring() const
{
    // The first tap only starts the measuring, so 5 taps show as 4; the lower bound keeps an empty
    // list from showing -1.
    const auto gathered = std::max<std::int64_t>(0, std::int64_t(taps.size()) - 1);
    return QString::number(gathered).rightJustified(3, QLatin1Char(' '));
}

std::int64_t manualshufflesc::Accuracy_multip() const
{
    switch (accuracyint) {
    case 1:
        return 10;
    case 2:
        return 100;
    case 3:
        return 1000;
    default:
        return 1;
    }
}

// Formatvalueintdecimal uses only the length, as the number of digits after the point. The "#" for
// whole seconds adds none, since no remainder exists there.
QString manualshufflesc::Accuracy_format_str() const
{
    switch (accuracyint) {
    case 0:
        return QStringLiteral("#");
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("00");
    case 3:
        return QStringLiteral("000");
    default:
        return QString();
    }
}

void manualshufflesc::Modeintset(std::int64_t mode, bool redraw)
{
    modeint = mode;
    // The mode is stored even before adders has made the button.
    if (!setvalueb)
        return;
    // The period matters only in mode 1, Modulus.
    const bool shown = mode == 1;
    if (setvalueb->s_Visibleget() == shown)
        return;
    setvalueb->s_Visibleget(shown);
    if (redraw)
        DrawAllControls2();
}

void manualshufflesc::Load_seeitpop()
{
    if (seeitpop)
        seeitpop->DeleteAllRows(true);
    // Clearing before the early return leaves values empty when there are too few taps, which
    // callers detect by its size.
    values.clear();
    valueindex.clear();
    lens.clear();
    if (taps.size() < 2)
        return;
    // Modulus measures from the first tap, the other modes from the tap before. Taps at 0, 1.5 and
    // 4 seconds give lengths 1.5 and 4, or else 1.5 and 2.5.
    for (std::size_t k = 1; k < taps.size(); ++k)
        lens.push_back((taps[k] - (modeint == 1 ? taps[0] : taps[k - 1])) / 1000 / 1000);
    const std::size_t m = lens.size();
    const auto multiplier = double(Accuracy_multip());

    // Difference mode scores each length by its summed distance to all the others, then stretches
    // the scores to 0 to 100. Lengths 1, 2 and 4 score 4, 3 and 5, which become 50, 0 and 100.
    std::vector<double> spreads(m, 0.0);
    if (modeint == 2) {
        double largest = 0;
        double smallest = 999999;
        for (std::size_t j = 0; j < m; ++j) {
            for (std::size_t k = 0; k < m; ++k)
                if (k != j)
                    spreads[j] += std::abs(lens[j] - lens[k]);
            largest = std::max(largest, spreads[j]);
            smallest = std::min(smallest, spreads[j]);
        }
        double range = largest - smallest;
        // Equal scores, as with one or two lengths, would divide by zero; this makes them all 0.
        if (range <= 0)
            range = 1;
        for (double& s : spreads)
            s = (s - smallest) / range * 100;
    }
    for (std::size_t k = 0; k < m; ++k) {
        double length = lens[k];
        if (modeint == 1) {
            // A period of zero or less counts as one second, and a smaller one than the accuracy
            // can show is raised to one unit: 0.0005 becomes 0.001 at accuracy 3.
            double period = setvalueparam1 <= 0 ? 1 : std::max(setvalueparam1, 1 / multiplier);
            if (period <= 0)
                period = 1;
            // Leaves the remainder: 2.75 seconds with a period of 1 becomes 0.75.
            while (length >= period)
                length -= period;
        } else if (modeint == 2) {
            length = spreads[k];
        }
        // Cut off, not rounded: 1.2347 seconds at accuracy 3 gives 1234.
        values.push_back(std::int64_t(std::trunc(multiplier * length)));
    }

    // valueindex starts as the tap order and is sorted by the values it points to: 750, 200, 500
    // gives 1, 2, 0.
    valueindex.resize(m);
    std::iota(valueindex.begin(), valueindex.end(), 0);
    // Equal values keep their tap order.
    std::stable_sort(valueindex.begin(), valueindex.end(),
                     [this](std::int64_t a, std::int64_t b) { return values[std::size_t(a)] < values[std::size_t(b)]; });
    // The comparison above reads values by tap index, so they are put in ranked order only after
    // the sort, through a separate list.
    std::vector<std::int64_t> ranked;
    for (const std::int64_t i : valueindex)
        ranked.push_back(values[std::size_t(i)]);
    values = ranked;
    // Both lists turn together so that each place still pairs a value with its index. Equal values
    // then stand in the opposite of their tap order.
    if (Mode_reverse()) {
        std::reverse(values.begin(), values.end());
        std::reverse(valueindex.begin(), valueindex.end());
    }
    Load_seeitpop_menu();
}

// Only adds rows; Load_seeitpop removes the old ones beforehand.
void manualshufflesc::Load_seeitpop_menu()
{
    if (!seeitpop)
        return;
    for (std::size_t i = 0; i < values.size(); ++i)
        seeitpop->AddRow(Formatvalueintdecimal(values[i], std::int64_t(i)), false);
}

void manualshufflesc::redrawCounter()
{
    if (counter)
        counter->Draw(nullptr, false, false);
}

void manualshufflesc::askPeriod()
{
    const QString text = prefmo::valueAsk(platform::Format(setvalueparam1, QStringLiteral("#.###")));
    // Text without a number gives 0, which Load_seeitpop treats as a period of one second.
    setvalueparam1 = Globals::decimalvaluefromstring(text);
    if (setvalueb)
        setvalueb->Draw(nullptr, false, false);
}

void manualshufflesc::chooseList()
{
    const Ref<songListsc> side = mawra::drawerlist;
    // The side list is a choice only while the current tab shows it and it has more than 2
    // entries.
    const bool sideShown = Globals::ctab && Globals::ctab->ShowDrawerList() && side && side->ListCount() > 2;
    bool playlistShown = false;
    if (const Ref<songListsc> library = mawra::tlist; library && library->Current)
        playlistShown = Module2::IsEditablePlaylist(library->Current->playlist) && library->Current->playlist &&
                        !library->Current->playlist->IsFolder;
    if (sideShown && playlistShown) {
        auto menu = New<DMenu>();
        menu->name = listMenuName;
        menu->AddItem(QStringLiteral("Side Editor"), QString());
        menu->AddItem(QStringLiteral("Playlist"), QString());
        // The menu's answer comes back to MenuSelectionev, so nothing is shuffled before the user
        // picks.
        menu->returnto(platform::Self<sc>(this));
        if (const Ref<pgui> canvas = panelhost::Host().Canvas())
            canvas->ShowMenu(menu, Ref<sc>(listb));
        return;
    }
    // With no real choice, the side list is taken if it is shown, otherwise the library list.
    Commitchanges(sideShown ? 2 : 1);
}
