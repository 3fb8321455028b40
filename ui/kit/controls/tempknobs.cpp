/*
 * Binds controls to numbered slots and passes knob values on to them. tempKnobAssign shows a menu
 * that carries the control, tempKnobAssignB turns the chosen item into a setTempKnob call, and the
 * two knob functions look the slot up and call its control. The shared state is the list of weak
 * references.
 */
#include "ui/kit/controls/tempknobs.h"

#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace midiMod {

namespace {

bool validSlot(std::int64_t slot) { return slot >= 0 && slot < tempKnobSlots; }

Ref<sc> tempKnobControlOf(std::int64_t slot)
{
    return validSlot(slot) ? tempKnobList[std::size_t(slot)].Get() : nullptr;
}

} // namespace

void setTempKnob(std::int64_t slot, const Ref<sc>& control)
{
    if (!validSlot(slot))
        return;
    // A null control skips this clearing, so setting null only empties the given slot.
    for (platform::WeakRef<sc>& held : tempKnobList)
        if (control && held.Get() == control)
            held = nullptr;
    tempKnobList[std::size_t(slot)] = control;
}

Ref<DMenu> tempKnobMenu(const Ref<sc>& control)
{
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("tempknobAssign");
    for (std::int64_t slot = 0; slot < tempKnobSlots; ++slot) {
        const Ref<sc> held = tempKnobControlOf(slot);
        const QString text = QStringLiteral("Temp Knob ") + QString::number(slot + 1);
        // Items are added in slot order because tempKnobAssignB uses the chosen item's index
        // directly as the slot; slot 0 reads "Temp Knob 1".
        menu->AddItem(held ? text : QStringLiteral("--") + text, QString());
        menu->extra = platform::Variant(control);
        menu->LastChecked(held && held == control);
    }
    return menu;
}

void tempKnobAssign(const Ref<sc>& control)
{
    if (!control)
        return;
    if (const Ref<pgui> host = control->parentPGUi())
        host->ShowMenu(tempKnobMenu(control), control->RealLeft(), control->RealTop());
}

void tempKnobAssignB(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const Ref<platform::Object> held = menu->extra.ObjectValue();
    // An index outside 0 to 29 is turned away in setTempKnob.
    if (platform::IsA<sc>(held))
        setTempKnob(menu->SelectedItem(), platform::Cast<sc>(held));
}

void tempKnob(std::int64_t slot, double value)
{
    if (const Ref<sc> control = tempKnobControlOf(slot))
        control->MidiKnob(value);
}

void tempKnobadd(std::int64_t slot, double amount)
{
    if (const Ref<sc> control = tempKnobControlOf(slot))
        control->MidiKnobAdd(amount);
}

} // namespace midiMod
