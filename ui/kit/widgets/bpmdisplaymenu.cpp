// What the BPM readout changes on its deck: the tempo played, from a drag, a
// typed BPM or a menu ratio, and the loaded entry's own BPM.
#include "ui/kit/widgets/bpmdisplaysc.h"

#include "base/common/numbertext.h"
#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/windows/mainwindowview.h"

#include <array>
#include <utility>

namespace {

const QString actualBPMText = QStringLiteral("Change Actual BPM...");

// The ratio entries and the factor each applies to the BPM at the press;
// "Not Changed" plays the deck's own BPM instead.
struct Ratio {
    const char* text;
    double factor;
};
constexpr std::array<Ratio, 7> ratios{{{"1/4", 0.25},
                                       {"Halve", 0.5},
                                       {"2/3", 2.0 / 3.0},
                                       {"Not changed", 0},
                                       {"1.5X", 1.5},
                                       {"Double", 2},
                                       {"4X", 4}}};

} // namespace

void bpmdisplaysc::Changebpm(double bpm)
{
    if (!pla)
        return;
    pla->pst()->tempoRateB(0, bpm);
    if (pla->cont_pitch)
        pla->cont_pitch->upd();
    pla->Rate();
    dragging1 = false;
}

void bpmdisplaysc::ChangebpmActual(double bpm)
{
    if (!pla)
        return;
    if (pla->TheItem)
        pla->TheItem->BPM(bpm);
    if (pla->cont_pitch)
        pla->cont_pitch->upd();
    pla->Rate();
    dragging1 = false;
}

void bpmdisplaysc::showMenu()
{
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("bpms");
    menu->AddItem(actualBPMText, QString());
    menu->addsep();
    for (const Ratio& ratio : ratios)
        menu->AddItem(QString::fromLatin1(ratio.text), QString());
    menu->returnto(platform::Self<sc>(this));
    if (const platform::Ref<pgui> canvas = Globals::mainView().canvas())
        canvas->ShowMenu(menu, platform::Self<sc>(this));
}

void bpmdisplaysc::MenuSelectionev(const platform::Ref<DMenu>& menu)
{
    if (!menu || menu->name.compare(QLatin1String("BPMs"), Qt::CaseInsensitive) != 0)
        return;
    if (menu->SelectedItem() < 0 || menu->SelectedItem() >= menu->CoUNT())
        return;
    const platform::Ref<DMenuitem> item = menu->SelectedDMenuitem();
    const double tagged = item->Tag.IsNull() ? 0 : item->Tag.DoubleValue();
    if (tagged > 0) {
        Changebpm(tagged);
        return;
    }
    const double b = startbpm;
    const QString& text = item->text;
    if (text.compare(QLatin1String("Not Changed"), Qt::CaseInsensitive) == 0) {
        Changebpm(pla ? pla->DeckBPM() : b);
        return;
    }
    for (const Ratio& ratio : ratios)
        if (ratio.factor != 0 && text.compare(QLatin1String(ratio.text), Qt::CaseInsensitive) == 0) {
            Changebpm(b * ratio.factor);
            return;
        }
    Changebpm(b);
    if (text.compare(actualBPMText, Qt::CaseInsensitive) == 0 && pla)
        valuewin::instance()->Construct(platform::Self<sc>(this), Globals::FormatBPM(pla->DeckBPM(), 0),
                                        QStringLiteral("changebpm"));
}

void bpmdisplaysc::actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                           const platform::Variant&, const platform::Variant&)
{
    if (code != 2)
        return;
    // A text that is no number, or no positive one, would stop the deck or
    // wipe the entry's BPM: it is refused and the BPM stays.
    const double bpm = Globals::FormatBPMFromString(v2.StringValue());
    if (!(bpm > 0))
        return;
    if (v1.StringValue() == QLatin1String("changebpm")) {
        if (pla)
            pla->storebpm(bpm);
    } else {
        Changebpm(bpm);
    }
    Draw(nullptr, false, false);
}
