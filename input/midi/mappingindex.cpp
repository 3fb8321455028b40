// The rebuild of the active mapping index and the several-slot test.
#include "input/midi/mappingindex.h"

#include "base/globals/globalobjects.h"
#include "base/values/midiproperty.h"
#include "platform/variant.h"

using platform::Ref;

namespace midiMod {

namespace {

bool beginsWith(const QString& name, const char* start) { return name.startsWith(QLatin1String(start), Qt::CaseInsensitive); }

} // namespace

void removeunsetuser()
{
    // New dictionaries: a reader still holding an old one keeps its contents.
    mididict_user = platform::New<platform::Dictionary>();
    midiDict_Leds = platform::New<platform::Dictionary>();
    deckselectkeybactivemidi = 0;
    tempknobenabled = 0;
    severalub.fill(-1);
    severaldisplist.fill(QString());
    const Ref<platform::Dictionary> all = Globals::MIDIDict;
    if (!all)
        return;
    for (qsizetype i = 0; i < all->Count(); ++i) {
        const platform::Variant key = all->Key(i);
        const Ref<MidiProperty> mapping = all->Value(key).ObjectValue<MidiProperty>();
        if (!mapping || mapping->ControlIndex() == 0)
            continue;
        const QString name = key.StringValue();
        mididict_user->SetValue(key, platform::Variant(mapping));
        if (beginsWith(name, "Led:")) {
            midiDict_Leds->SetValue(key, platform::Variant(mapping));
            continue;
        }
        // A slot read from a file may lie outside 0 to 39: it has no entry
        // in the tables, and severalindtest never lets it act.
        if (mapping->several >= 0 && mapping->several < severalSlots) {
            std::int64_t group = 0;
            std::int64_t position = 0;
            severalset(mapping->several, group, position);
            QString& shown = severaldisplist[std::size_t(mapping->several)];
            shown = shown.isEmpty() ? name : shown + QLatin1Char('\n') + name;
            if (severalub[std::size_t(group)] < position)
                severalub[std::size_t(group)] = position;
        }
        if (beginsWith(name, "Deck Selected"))
            deckselectkeybactivemidi = 1;
        if (beginsWith(name, "Temp Knob"))
            tempknobenabled = 1;
    }
}

bool severalindtest(std::int64_t several)
{
    if (several < 0 || several >= severalSlots)
        return false;
    std::int64_t group = 0;
    std::int64_t position = 0;
    severalset(several, group, position);
    return severalind[std::size_t(group)] == position;
}

} // namespace midiMod
