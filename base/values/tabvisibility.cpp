// Which panels and panel features a tab shows, and showing, hiding,
// collapsing and removing panels.
#include "base/values/tabclass.h"

#include "base/common/texthelpers.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "platform/checked.h"
#include "platform/text.h"

#include <algorithm>
#include <initializer_list>

using platform::Ref;

namespace {

// The names under which the two panels themselves stand in Shown, hidden and CollapsedDevices,
// next to the devices.
const QString subTabsA = QStringLiteral("Sub-Tabs A");
const QString subTabsB = QStringLiteral("Sub-Tabs B");

bool holdsName(const QList<QString>& names, const QString& name)
{
    return std::any_of(names.cbegin(), names.cend(), [&](const QString& held) { return platform::TextEquals(held, name); });
}

// Removes the first entry of each name, in the order given, from each list.
void removeNames(std::initializer_list<const char*> names, std::initializer_list<QList<QString>*> lists)
{
    for (QList<QString>* list : lists) {
        for (const char* name : names)
            Globals::removeIf(*list, QString::fromLatin1(name));
    }
}

// Indexes count from 0 and panel names from 1: "Effects " with index 0 gives "Effects 1".
QString numbered(const char* name, std::int64_t index) { return QString::fromLatin1(name) + QString::number(index + 1); }

// The current sub-tab of the panel as visibility reads it: an index past
// the last sub-tab is the last one; a negative index, or a panel without
// sub-tabs, gives none.
Ref<TabClass> currentSubTab(const TabClass& tab, std::int64_t panel)
{
    // The panel is not checked here, so callers must pass 0 or 1.
    const Ref<tabdevtab>& devtab = tab.devtabs[std::size_t(panel)];
    const std::int64_t index = tab.currentdevicetabv[std::size_t(panel)];
    // Unlike GetCurrentDeviceTab, which raises a negative index to 0 and throws on an empty panel,
    // this answers nothing in both cases, and callers have to test the result.
    if (index < 0 || devtab->ubo() < 0)
        return nullptr;
    return devtab->item[qsizetype(std::min(index, devtab->ubo()))];
}

} // namespace

bool TabClass::DeviceCollapsed(const QString& name) const { return holdsName(CollapsedDevices, name); }

void TabClass::DeviceCollapsed(const QString& name, bool collapsed)
{
    // A name is added once at most, so the single removal on expanding is enough to clear it.
    if (!collapsed)
        Globals::removeIf(CollapsedDevices, name);
    else if (!holdsName(CollapsedDevices, name))
        CollapsedDevices.append(name);
}

// Looks through the sub-tabs that are not selected too, and does not ask whether the panel or the
// device is hidden or collapsed.
bool TabClass::hasdeviceindevicetabs(const QString& name) const
{
    for (const Ref<tabdevtab>& devtab : devtabs) {
        for (const Ref<TabClass>& sub : devtab->item) {
            if (holdsName(sub->Shown, name))
                return true;
        }
    }
    return false;
}

bool TabClass::hasdeviceindevicetabsShown(const QString& name) const
{
    for (std::int64_t panel = 0; panel < 2; ++panel) {
        const QString& panelName = panel == 0 ? subTabsA : subTabsB;
        if (!holdsName(Shown, panelName) || holdsName(hidden, panelName) || holdsName(CollapsedDevices, panelName))
            continue;
        // The first panel shown decides.
        const Ref<TabClass> sub = currentSubTab(*this, panel);
        // Returns whatever the answer is: when "Sub-Tabs A" is showing without the device,
        // "Sub-Tabs B" is not asked, even if its current sub-tab has it.
        return sub && holdsName(sub->Shown, name) && !holdsName(sub->CollapsedDevices, name);
    }
    return false;
}

// Reads the tab in Globals::ctab and not this one, so the answer does not depend on the tab asked.
bool TabClass::hidecollapsers() const { return Globals::ctab->boolv[10]; }

// Works as a toggle in which the first matching case wins: a device in Shown is expanded, else
// unhidden, else hidden; one collapsed on a current sub-tab is expanded there; any other is added
// to Shown. A device both collapsed and hidden therefore needs two calls to show: the first
// expands it, the second unhides it.
void TabClass::setShowHide1(const QString& name, std::int64_t mode)
{
    if (mode == 2) {
        // The deck panels that cannot show together.
        const auto is = [&](const char* deck) { return platform::TextEquals(name, QString::fromLatin1(deck)); };
        // "Deck A" and "Deck B" may stand together, so neither removes the other. Clearing all
        // three lists keeps a removed panel from coming back later with an old hidden or collapsed
        // mark.
        if (is("Deck A") || is("Deck B")) {
            removeNames({"Decks", "Decks AB Alternative", "Decks AB Alternative Buttons", "Decks AB Alternative Times"},
                        {&Shown, &hidden, &CollapsedDevices});
        } else if (is("Decks AB Alternative Buttons") || is("Decks AB Alternative Times")) {
            // The buttons and the times may also stand together; they give way to the full deck
            // panels and the single decks.
            removeNames({"Decks", "Decks AB Alternative", "Deck A", "Deck B"}, {&Shown, &hidden, &CollapsedDevices});
        } else if (is("Decks") || is("Decks AB Alternative")) {
            for (const char* other : {"Deck A", "Deck B", "Decks", "Decks AB Alternative", "Decks AB Alternative Buttons",
                                      "Decks AB Alternative Times"}) {
                // The named panel keeps its own entries, because the toggle below needs them to
                // choose between expanding, unhiding and hiding.
                if (!is(other))
                    removeNames({other}, {&Shown, &hidden, &CollapsedDevices});
            }
        }
    }

    if (holdsName(Shown, name)) {
        if (holdsName(CollapsedDevices, name))
            Globals::removeIf(CollapsedDevices, name);
        else if (holdsName(hidden, name))
            Globals::removeIf(hidden, name);
        else
            hidden.append(name);
        return;
    }
    // Both panels are tried here, and a collapsed panel counts as well, unlike in
    // hasdeviceindevicetabsShown. A device that the sub-tab shows expanded does not end the
    // search, so it can still be added to the tab itself.
    for (std::int64_t panel = 0; panel < 2; ++panel) {
        const QString& panelName = panel == 0 ? subTabsA : subTabsB;
        const Ref<TabClass> sub = currentSubTab(*this, panel);
        if (!holdsName(Shown, panelName) || holdsName(hidden, panelName) || !sub)
            continue;
        if (holdsName(sub->Shown, name) && holdsName(sub->CollapsedDevices, name)) {
            Globals::removeIf(sub->CollapsedDevices, name);
            return;
        }
    }
    Shown.append(name);
    // shownremove leaves the hidden mark behind; without this line a device added again would be
    // in Shown and still count as hidden.
    Globals::removeIf(hidden, name);
}

void TabClass::shownremove(const QString& name) { Globals::removeIf(Shown, name); }

void TabClass::Clean()
{
    // Runs from the end, since removing an entry moves the later ones down and a forward loop
    // would skip the next name.
    for (qsizetype i = Shown.size() - 1; i >= 0; --i) {
        if (hasdeviceindevicetabsShown(Shown[i]))
            Shown.removeAt(i);
    }
}

bool TabClass::showSources() const
{
    // With the library on, the sources switch decides alone; with it off, prefmo::setpguiPosIs(0)
    // must hold as well.
    if (showlibraryval)
        return ShowSourcesVal;
    return prefmo::setpguiPosIs(0) && ShowSourcesVal;
}

// Membership alone counts: a mixer that is hidden or collapsed, or on a sub-tab not selected,
// still answers true.
bool TabClass::ShowMixer() const { return holdsName(Shown, QStringLiteral("Mixer")) || hasdeviceindevicetabs(QStringLiteral("Mixer")); }

bool TabClass::ShowSmallMixer() const
{
    return holdsName(Shown, QStringLiteral("Main Adjust")) || hasdeviceindevicetabs(QStringLiteral("Main Adjust"));
}

bool TabClass::ShowAutomixDisplay() const
{
    return holdsName(Shown, QStringLiteral("Current Song")) || hasdeviceindevicetabs(QStringLiteral("Current Song"));
}

bool TabClass::ShowEffects(std::int64_t index) const
{
    const QString name = numbered("Effects ", index);
    return holdsName(Shown, name) || hasdeviceindevicetabs(name);
}

bool TabClass::ShowSpectrum() const { return holdsName(Shown, QStringLiteral("Spectrum")); }

namespace {

// Shown on the tab itself and not collapsed there, or on the current sub-tab
// of its first shown device-tab panel.
bool visible(const TabClass& tab, const QString& name)
{
    return (holdsName(tab.Shown, name) && !holdsName(tab.CollapsedDevices, name))
           || tab.hasdeviceindevicetabsShown(name);
}

} // namespace

bool TabClass::ShowOffsetplay() const { return visible(*this, QStringLiteral("Offset Play")); }

bool TabClass::ShowTransitionEditor() const { return visible(*this, QStringLiteral("Transition Editor")); }

bool TabClass::ShowSampler(std::int64_t index) const
{
    // The first sampler has no number: index 0 is "Samples", index 1 is "Samples 2".
    const QString name = index == 0 ? QStringLiteral("Samples") : numbered("Samples ", index);
    // The tab's own hidden mark wins, even when a current sub-tab shows the sampler.
    if (holdsName(hidden, name))
        return false;
    return holdsName(Shown, name) || hasdeviceindevicetabsShown(name);
}

bool TabClass::ShowsDeckEffects() const
{
    for (std::int64_t i = 0; i < 3; ++i) {
        // An effects panel counts while slot 0 is its selected slot; i = 2 asks for slot entry 2
        // and the panel "Effects 3".
        if (platform::At(EffectSlot, i) == 0 && visible(*this, numbered("Effects ", i)))
            return true;
    }
    return false;
}
