// Custom control values: a mapping of the custom type turns each incoming
// value 0 to 127 into the entry of its table (hundredths), typed into the
// value list a key at a time; the table is copied, pasted, cleared and kept
// as one of three named presets of the set-up ("custompreset1" to 3).
#include "ui/dialogs/midi/midiwin.h"

#include "base/common/texthelpers.h"
#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "base/values/midiproperty.h"
#include "input/keytests.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"

#include <cmath>
#include <cstdlib>

using platform::New;
using platform::Ref;

namespace {

// The Type that the check box below stores and that copying, pasting and preset saving test for; 0
// takes its place when the box is unticked.
constexpr std::int64_t midiCustomType = 19;

// Looks preset k up without making it. The result is null when the dictionary or the key is
// absent, so the callers test it before use.
Ref<MidiProperty> midiPresetSlot(std::int64_t k)
{
    const platform::Variant key(QStringLiteral("custompreset") + QString::number(k));
    if (!Globals::MIDIDict || !Globals::MIDIDict->HasKey(key))
        return nullptr;
    return Globals::MIDIDict->Value(key).ObjectValue<MidiProperty>();
}

// A stored entry as shown: hundredths with up to two decimals, empty for 0.
QString hundredthsText(std::int64_t q)
{
    if (q == 0)
        return {};
    // The digits come from the magnitude and the sign is put back at the end. Dividing -50 itself
    // would give a whole part of 0 and lose the minus; this way it reads "-0.5".
    const std::int64_t a = q < 0 ? -q : q;
    const std::int64_t whole = a / 100;
    const std::int64_t fraction = a - 100 * whole;
    QString text = QString::number(whole);
    if (fraction != 0) {
        // Padding keeps 105 as "1.05" and not "1.5". The dropped zero turns 150 from "1.50" into
        // "1.5"; since the fraction is not 0 here, one digit remains.
        QString f = fraction < 10 ? QStringLiteral("0") + QString::number(fraction) : QString::number(fraction);
        if (f.endsWith(QLatin1Char('0')))
            f = f.left(1);
        text += QLatin1Char('.') + f;
    }
    return q < 0 ? QLatin1Char('-') + text : text;
}

// The typed text in hundredths.
std::int64_t typedHundredths(QString text)
{
    // The sign comes off first because whole part and decimals are added up: for "-1.5", -100 + 50
    // would give -50, while 100 + 50 negated gives -150.
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    std::int64_t value = 0;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        const QString decimals = text.mid(point + 1);
        value = std::int64_t(std::trunc(platform::Val(text.left(point)) * 100));
        // A single decimal counts tenths, two count hundredths: "2.5" gives 200 + 50, "2.05" gives
        // 200 + 5. Reading the two sides apart also avoids the rounding of 0.29 * 100, which
        // truncates to 28 in floating point.
        value += decimals.size() < 2 ? std::int64_t(std::trunc(platform::Val(decimals) * 10))
                                     : std::int64_t(std::trunc(platform::Val(decimals)));
    } else {
        value = std::int64_t(std::trunc(platform::Val(text) * 100));
    }
    return negative ? -value : value;
}

} // namespace

// Asks for the mapping list's current row anew on each call, so the handlers below act on the
// selection of that moment and have to allow for none.
Ref<MidiProperty> MidiWin::selectedProperty() const { return rowProperty(List->listn()); }

void MidiWin::customcontrolbox_ValueChanged(bool ticked)
{
    if (nocustomcontrolboxaction)
        return;
    const Ref<MidiProperty> property = selectedProperty();
    if (!property)
        return;
    // Unticking stores 0, not the type held before the tick. The table of values is left alone
    // here, so ticking again finds it as it was. The list and boxes are refreshed after the change
    // so that they can show it.
    property->Type = ticked ? midiCustomType : 0;
    LoadList();
    Updatecustombox();
}

void MidiWin::custombuttonbox_ValueChanged(bool ticked)
{
    if (nocustomcontrolboxaction)
        return;
    if (const Ref<MidiProperty> property = selectedProperty())
        property->CustomType = ticked ? 1 : 0;
}

// Column 0 shows the row number, which is the incoming value; the other column shows the entry it
// is turned into. The flag is up while the entry is read, and both box handlers ignore changes
// during that time.
QString MidiWin::CustomCellText(std::int64_t row, std::int64_t column)
{
    if (column == 0)
        return QString::number(row);
    nocustomcontrolboxaction = true;
    QString text;
    if (const Ref<MidiProperty> property = selectedProperty(); property && row >= 0 && row < 128)
        text = hundredthsText(property->CustomOutput[std::size_t(row)]);
    // The current row shows the raw typing, because the stored number cannot hold all of it: "1."
    // is stored as 100 and would read back as "1", and "0" would read back as an empty cell.
    if (row == Customlist->listn() && !CustomInput.isEmpty())
        text = CustomInput;
    nocustomcontrolboxaction = false;
    return text;
}

// Edits CustomInput by one key, then stores the whole text again. Moving to another row empties
// CustomInput, so the first digit there replaces the old entry and does not extend it.
void MidiWin::Customlist_KeyDown(const QString& key)
{
    QString& t = CustomInput;
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const bool digit = key.size() == 1 && key.at(0).isDigit();
    if (key == QStringLiteral("-") && t.isEmpty()) {
        t = key;
    } else if (digit) {
        // Entries are hundredths, so a third decimal is refused: in "1.25" the point is at 1 and
        // the size is 4, which leaves 2.
        if (point >= 0 && t.size() - point - 1 == 2)
            return;
        // Stops runs of leading zeros. Other digits may follow a zero, and "05" still reads as 5.
        if ((t == QStringLiteral("0") || t == QStringLiteral("-0")) && key == QStringLiteral("0"))
            return;
        t += key;
    } else if (key == QStringLiteral(".") || key == QStringLiteral(",")) {
        if (point < 0)
            t += QLatin1Char('.');
    } else if (Globals::IsBackSpace(key)) {
        t.chop(1);
    }
    const Ref<MidiProperty> property = selectedProperty();
    const std::int64_t row = Customlist->listn();
    if (!property || row < 0 || row >= 128)
        return;
    // There is no confirming step: typing "2.5" stores 200, 200 and then 250 as the keys arrive.
    property->CustomOutput[std::size_t(row)] = typedHundredths(t);
    Customlist->Draw(-1);
}

void MidiWin::CustomClearButton_UpActionValid()
{
    if (Globals::messAsker(QStringLiteral("Are you sure you want to clear all custom set values?"),
                           QStringLiteral("No"), QStringLiteral("Yes"), QString(), 0) != 1)
        return;
    const Ref<MidiProperty> property = selectedProperty();
    if (!property)
        return;
    property->CustomOutput.fill(0);
    // Without this the current row would go on showing its typed text over an entry that is now 0.
    CustomInput.clear();
    Customlist->Draw(-1);
}

void MidiWin::CustomCopyButton_UpActionValid()
{
    const Ref<MidiProperty> property = selectedProperty();
    if (!property || property->Type != midiCustomType)
        return;
    for (std::size_t i = 0; i < 128; ++i)
        CopiedCustomvalues[i] = double(property->CustomOutput[i]);
}

void MidiWin::CustomPasteButton_MouseDown()
{
    const Ref<MidiProperty> property = selectedProperty();
    if (!property || property->Type != midiCustomType)
        return;
    auto menu = New<DMenu>();
    menu->AddItem(QStringLiteral("Paste Copied"), QString());
    for (std::int64_t k = 1; k <= 3; ++k) {
        const Ref<MidiProperty> slot = midiPresetSlot(k);
        if (!slot)
            continue;
        // The name is written into the stored preset, not just the menu, so the saving dialog
        // later offers "Empty" as its name too.
        if (slot->field1.isEmpty())
            slot->field1 = QStringLiteral("Empty");
        menu->AddItem(QStringLiteral("Paste Preset %1 (%2)").arg(k).arg(slot->field1), QString());
    }
    menu->addsep();
    for (std::int64_t k = 1; k <= 3; ++k)
        menu->AddItem(QStringLiteral("Save as Custom Preset %1...").arg(k), QString());
    menu->returnto(CustomPasteButton);
    // The button is not on the canvas: the menu opens at its own place.
    Main->ShowMenu(menu, CustomPasteButton->lef, CustomPasteButton->topp + CustomPasteButton->hei);
}

void MidiWin::CustomPasteButton_MenuSelectionev(const Ref<DMenu>& menu)
{
    const Ref<MidiProperty> property = selectedProperty();
    if (!property || !menu)
        return;
    const QString t = menu->text();
    if (property->Type == midiCustomType) {
        CustomInput.clear();
        if (t == QStringLiteral("Paste Copied")) {
            for (std::size_t i = 0; i < 128; ++i)
                property->CustomOutput[i] = std::int64_t(std::trunc(CopiedCustomvalues[i]));
            Customlist->Draw(-1);
        }
    }
    // The menu texts serve as identifiers, so they must match those built on the press. A save row
    // is compared whole, a paste row by its beginning, since the preset's name follows: "Paste
    // Preset 2 (Soft)" is found at k = 2.
    for (std::int64_t k = 1; k <= 3; ++k) {
        const Ref<MidiProperty> slot = midiPresetSlot(k);
        if (t == QStringLiteral("Save as Custom Preset %1...").arg(k)) {
            Globals::AskForName(QStringLiteral("save custom") + QString::number(k), CustomPasteButton,
                                slot ? slot->field1 : QString(), platform::Self(this));
        } else if (slot && MoreGlobals::leftIs(t, QStringLiteral("Paste Preset ") + QString::number(k))) {
            property->CustomOutput = slot->CustomOutput;
            Customlist->Draw(-1);
        }
    }
}

// Receives the name asked for by a save row; the tag "save custom2" leads to preset 2. Selection
// and type are tested again because they may differ by the time the name arrives. A preset the
// dictionary lacks is not created.
void MidiWin::CustomPasteButton_asknameevent(const QString& tag, const QString& name)
{
    const Ref<MidiProperty> property = selectedProperty();
    if (!property || property->Type != midiCustomType)
        return;
    for (std::int64_t k = 1; k <= 3; ++k) {
        if (tag != QStringLiteral("save custom") + QString::number(k))
            continue;
        const Ref<MidiProperty> slot = midiPresetSlot(k);
        if (!slot)
            return;
        // The preset gets a message of its own, so the mapping's binding is not carried into it
        // along with the values.
        auto placeholder = New<MidiMessage>();
        placeholder->ControlID = 1;
        slot->Message = placeholder;
        slot->CustomOutput = property->CustomOutput;
        slot->field1 = name;
        return;
    }
}
