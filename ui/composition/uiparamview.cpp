// The parameter panel's grid: built from the current page of a multi-list,
// answered by item, and removed again from the panel and the host canvas.
#include "ui/composition/uiparamview.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/checks/checkboxra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/registry/panelhost.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Two pixels more than the slider height, which leaves a gap between sliders stacked in one
// column.
constexpr std::int64_t paramRowHeight = 24;
constexpr std::int64_t paramSliderHeight = 22;
constexpr std::int64_t paramGridLeft = 2;

// The value with at most two decimals, trailing zeros dropped.
QString twoDecimals(double value)
{
    QString text = QString::number(value, 'f', 2);
    // The test for the point ends the loop before whole digits are lost: 12.50 becomes 12.5, while
    // 100.00 shrinks to "100." and then to 100, whose zeros stay.
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    // A tiny negative such as -0.001 is formatted as -0.00 and trimmed to -0, so the sign is
    // dropped here.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

void UIParamView::Construct()
{
    scContainer::Construct();
    // Recorded before a grid exists, so the list holds no grid controls and AddOtherSCs and
    // RemoveOtherSCs can work on it independently of the page shown.
    controls_other = Controls;
}

void UIParamView::AddOtherSCs()
{
    for (const Ref<sc>& control : controls_other)
        adder(0, control, control->lef, control->topp, false);
}

void UIParamView::RemoveOtherSCs()
{
    for (const Ref<sc>& control : controls_other)
        removescItem(control);
}

void UIParamView::loadGrid(UIparamMultiList& list)
{
    // The fraction is cut off so that three columns fit: a width of 304 gives 100, with columns at
    // x = 2, 102 and 202.
    const auto w = std::int64_t((double(wid) - 4) / 3);
    std::int64_t x = paramGridLeft;
    std::int64_t y = params_start_height;
    std::int64_t bottom = params_start_height;
    // The start height has already been read into y and bottom, so a change to it in loadEvent
    // does not move this grid.
    Loadeventm();
    AddOtherSCs();
    if (const Ref<UIParamList> page = list.CurrentSubParams()) {
        for (std::size_t i = 0; i < page->item.size(); ++i) {
            const Ref<UIParamItem>& entry = page->item[i];
            // Names count from 1, but interfacEvents finds a grid control by identity and not by
            // this name.
            const QString name = QString::number(i + 1);
            if (entry && entry->type == 0) {
                auto slider = New<HorizontalSliderRA>();
                slider->Constructor();
                slider->wid = w;
                // A width of zero or less leaves the slider's own label width in place.
                if (list.sliderlabelwidth > 0)
                    slider->lefw = list.sliderlabelwidth;
                slider->disp_maxvalue = entry->maxf;
                slider->disp_minvalue = entry->minf;
                slider->hei = paramSliderHeight;
                slider->s_name = name;
                list.viewitem.push_back(slider);
                adder(0, slider, x, y, false);
            } else if (entry && entry->type == 1) {
                auto box = New<CheckBoxra>();
                box->Constructor(entry->label);
                box->s_name = name;
                list.viewitem.push_back(box);
                adder(0, box, x, y, false);
            } else {
                // No control: the cell stays empty, and the event pairing
                // by index keeps a place for it.
                list.viewitem.push_back(nullptr);
            }
            x += w;
            // Set before the wrap below, so a full last row adds no empty one: from a start height
            // of 30, three items end at 54 and a fourth makes it 78. An empty page keeps the start
            // height.
            bottom = y + paramRowHeight;
            if (wid < x + w) {
                x = paramGridLeft;
                y += paramRowHeight;
            }
        }
    }
    list.viewHeight = bottom;
    hei = bottom;
}

void UIParamView::clearGrid(UIparamMultiList& list)
{
    const Ref<pgui> host = parentPGUi();
    const Ref<sc> panel = platform::Self(static_cast<sc*>(this));
    for (const Ref<platform::Object>& each : list.viewitem) {
        const Ref<sc> control = platform::Cast<sc>(each);
        if (!control)
            continue;
        if (host) {
            host->RemovescItem(control);
            host->RemovescItem(panel);
        }
        removescItem(control);
    }
    // loadGrid only appends, so entries left here would shift the index pairing between controls
    // and items.
    list.viewitem.clear();
    list.viewHeight = 0;
}

void UIParamView::ClearParams()
{
    if (params)
        clearGrid(*params);
    RemoveOtherSCs();
    s_visible(false, false);
    params = nullptr;
}

void UIParamView::LoadParams(const Ref<UIparamMultiList>& list)
{
    // Has to come before ClearParams, which itself hides the panel.
    if (!s_Visibleget())
        return;
    ClearParams();
    if (!list) {
        AddOtherSCs();
        hei = params_start_height;
    } else {
        // Set before the grid is built, so a subclass's loadEvent already finds the new list in
        // params.
        params = list;
        loadGrid(*list);
    }
    // ClearParams hid the panel; the host registers it again with the
    // controls it now holds, and it shows again. Without a main window (a
    // panel on a canvas of its own) its own canvas hosts it.
    Ref<pgui> canvas = panelhost::Host().Canvas();
    if (!canvas)
        canvas = parentPGUi();
    if (canvas)
        canvas->adder(0, platform::Self(static_cast<sc*>(this)), lef, topp, false, false);
    s_visible(false, true);
    // A load the main window asks for while it lays out asks for no layout;
    // the panel stays where the window has placed it in this pass.
    if (!prevent_maw_updateUI)
        panelhost::Host().UpdUI(false, 0, 0);
}

void UIParamView::copyOrPaste(UIparamMultiList& list, bool paste, bool rightClick)
{
    if (paste)
        list.Paste();
    else if (rightClick)
        list.copymultiplerightclick();
    else
        list.Copy();
    paramsUpdatedM();
    DrawAllControls2();
}

void UIParamView::pagesInto(PopupscRA& popup) const
{
    if (!params)
        return;
    popup.DeleteAllRows(true);
    // A missing page still gets a row, with empty text, which keeps row numbers equal to page
    // numbers.
    for (const Ref<UIParamList>& page : params->list)
        popup.AddRow(page ? page->label : QString(), true);
}

QString UIParamView::caption(const UIParamItem& item, bool pointerOver)
{
    if (item.disabled)
        return QStringLiteral("---");
    if (pointerOver)
        return twoDecimals(item.maxf == 1.0 ? item.valf * 100 : item.minf + (item.maxf - item.minf) * item.valf);
    return item.label.isEmpty() ? QStringLiteral(" ") : item.label;
}

Variant UIParamView::interfacEvents(const QString& name, const Variant& value, std::int64_t code,
                                    std::int64_t subindex, const Ref<sc>& control, bool isQuery, bool isPress)
{
    if (params) {
        const Ref<UIParamList> page = params->subparams();
        for (std::size_t i = 0; i < params->viewitem.size(); ++i) {
            // The item count is checked as well, because the page may hold fewer items than the
            // grid was built with.
            if (!page || i >= page->item.size() || !control || params->viewitem[i].get() != control.get())
                continue;
            const Ref<UIParamItem>& entry = page->item[i];
            if (!entry)
                continue;
            if (entry->type == 0) {
                if (code == 0)
                    return Variant(entry->valf);
                if (code == 2) {
                    // There is no return after a change: once the item is written and
                    // paramsUpdated has run, the event also reaches controlEvents. Only the
                    // answers to codes 0 and 31 stop here.
                    entry->valf = value.DoubleValue();
                    paramsUpdated();
                } else if (code == 31) {
                    return Variant(caption(*entry, control->mentered == 1));
                }
            } else if (entry->type == 1) {
                if (code == 0)
                    return Variant(entry->vali);
                if (code == 2) {
                    if (entry->rightclickalter && control->RightClick()) {
                        params->ClearIntValuesRightclick(page, std::int64_t(i));
                        // Set after the clearing call, so this item ends at 1 whatever that call
                        // did to it; the value sent with the event is not used.
                        entry->vali = 1;
                    } else {
                        entry->vali = value.BooleanValue() ? 1 : 0;
                    }
                    paramsUpdated();
                }
            }
        }
    }
    return controlEvents(name, value, code, subindex, control, isQuery, isPress);
}
