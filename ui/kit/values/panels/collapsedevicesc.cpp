/*
 * Shows a device's bar and turns its button, arrows and double click into changes of the tab. The
 * bar's s_name is the key for the collapsed state, the place in the tab's order and the fade
 * level, so Title must have set it before a press can reach the right device. Each change is
 * written to the tab first and the main window updated after it, because the new layout is read
 * from there.
 */
#include "ui/kit/values/panels/collapsedevicesc.h"

#include "platform/dictionary.h"
#include "platform/text.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/collapsearrowssc.h"
#include "ui/kit/values/panels/collapsedragsc.h"
#include "ui/kit/values/panels/collapsefades.h"
#include "base/values/tabclass.h"
#include "ui/kit/windows/mainwindowview.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Variant;

void CollapseDevicesc::Open()
{
    BD(imageModul::giffe(QStringLiteral("dcollapsebk")));
    // The arrows are missing until adders has run, which sets the same picture itself.
    if (arrowbuttons)
        arrowbuttons->fadepic = imageModul::giffe(QStringLiteral("dcollapsearrowswhite"));
}

bool CollapseDevicesc::adders()
{
    CollapseButton = New<fourmodebuttonRA>();
    CollapseButton->s_name = QStringLiteral("collapse");
    CollapseButton->wid = 27;
    CollapseButton->hei = 18;
    CollapseButton->picFromName(QStringLiteral("dcollapsebutton"));
    adder(0, CollapseButton, 0, 0, false);

    titletext = New<labelsc>();
    titletext->s_name = QStringLiteral("title");
    titletext->wid = 240;
    titletext->hei = 15;
    titletext->TextSize = 10;
    titletext->UseSystemFont = true;
    titletext->iconcolori = 2;
    adder(0, titletext, 37, 3, false);

    arrowbuttons = New<collapsearrowssc>();
    arrowbuttons->s_name = QStringLiteral("arrows");
    arrowbuttons->wid = 32;
    arrowbuttons->hei = 18;
    arrowbuttons->pic = imageModul::giffe(QStringLiteral("dcollapsearrows"));
    arrowbuttons->fadepic = imageModul::giffe(QStringLiteral("dcollapsearrowswhite"));
    adder(0, arrowbuttons, 992, 0, false);
    return true;
}

void CollapseDevicesc::Title(const QString& text)
{
    // From here on, the collapsed state and the moves refer to the new device.
    s_name = text;
    if (titletext)
        titletext->Text(text);
    // The button's state belongs to the device named by s_name, so a new name can change its
    // picture.
    if (CollapseButton)
        CollapseButton->Draw(nullptr, false, false);
}

void CollapseDevicesc::Dirt()
{
    if (titletext)
        titletext->s_dirty = true;
}

bool CollapseDevicesc::DoubleClicke(std::int64_t, std::int64_t)
{
    toggleCollapsed();
    return true;
}

Variant CollapseDevicesc::interfacEvents(const QString& name, const Variant&, std::int64_t code, std::int64_t,
                                         const Ref<sc>&, bool, bool)
{
    if (name == QLatin1String("collapse")) {
        // Without a tab the button shows the device as not collapsed.
        if (code == 0)
            return Variant(tabval && tabval->DeviceCollapsed(s_name));
        if (code == 2)
            toggleCollapsed();
    } else if (name == QLatin1String("arrows") && (code == 14 || code == 23)) {
        move(code);
    }
    return {};
}

void CollapseDevicesc::toggleCollapsed()
{
    if (!tabval)
        return;
    tabval->DeviceCollapsed(s_name, !tabval->DeviceCollapsed(s_name));
    Globals::mainView().UpdUI(false);
}

void CollapseDevicesc::move(std::int64_t code)
{
    if (!tabval)
        return;
    QList<QString>& shown = tabval->Shown;
    const auto found = std::find_if(shown.begin(), shown.end(),
                                    [this](const QString& device) { return platform::TextEquals(device, s_name); });
    // A device that is not in the tab's order is left alone: no move, no fade, no update.
    if (found == shown.end())
        return;
    const qsizetype i = found - shown.begin();
    const QString device = shown.takeAt(i);
    // The device is already taken out, so the limits apply to the shorter list. In A, B, C, moving
    // B with code 23 inserts at 0 and gives B, A, C; code 14 inserts at 2 and gives A, C, B.
    // Moving C later is limited to 2 and leaves the order as it was.
    shown.insert(code == 23 ? std::max<qsizetype>(0, i - 1) : std::min<qsizetype>(i + 1, shown.size()), device);
    if (!tabmodule::CollapseDeviceFadeDict)
        tabmodule::CollapseDeviceFadeDict = New<platform::Dictionary>();
    // The fade starts at full level, even when the device stood at the end and kept its place.
    tabmodule::CollapseDeviceFadeDict->SetValue(Variant(s_name), Variant(1.0));
    Globals::mainView().UpdUI(false);
}
