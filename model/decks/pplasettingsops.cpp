// The deck's numbered engine settings and the registration of its engine
// setting block in its mixer slot.
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "vorta.h"

namespace {

// The mixer slot of a deck family's setting block; -1 for a family that has
// none.
std::int64_t settingsSlot(const QString& connector, std::int64_t index)
{
    if (platform::TextEquals(connector, QStringLiteral("main")))
        return index;
    if (platform::TextEquals(connector, QStringLiteral("deckalt")))
        return index + 15;
    if (platform::TextEquals(connector, QStringLiteral("deckalt cue")))
        return index + 20;
    if (platform::TextEquals(connector, QStringLiteral("deckalt transitionsampleprelisten")))
        return index + 30;
    return -1;
}

} // namespace

void ppla::updateSettings()
{
    const std::int64_t slot = settingsSlot(connector, connectorInd);
    if (slot < 0 || !Settingsp)
        return;
    for (SC* system : amo::syshap) {
        if (system != nullptr)
            VORTA(SC_setpplaSetting)(system, int(slot), Settingsp->p);
    }
}

void ppla::BC_Setfval(std::int64_t index, float value)
{
    eachPlayer([&](BC* player) { VORTA(BC_setfval)(player, int(index), value); });
}

void ppla::BC_setIVal(std::int64_t setting, std::int64_t index, std::int64_t value)
{
    eachPlayer([&](BC* player) { VORTA(BC_setIVal)(player, int(setting), int(index), int(value)); });
}
