// Reloading the songs on the two main decks with fresh decoder instances.
#include "model/bridge/amo.h"

#include "base/dialogs/messageboxes.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"

#include <array>

using platform::Ref;

namespace amo {

// Only the answer 1 starts the reload; any other answer leaves the decks as they are.
void refreshloadedsongs_ask()
{
    if (Globals::messAsker(QStringLiteral("Stop and reload songs?"), QString(), QString(), QString(), 0) == 1)
        refreshloadedsongs();
}

void refreshloadedsongs()
{
    // The mode, play states, positions and entries are all read before anything is stopped, since
    // the steps below can empty the decks.
    const std::int64_t mode = Globals::MixMode();
    std::array<bool, 2> playing{};
    std::array<double, 2> position{};
    std::array<Ref<plit>, 2> entry;
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> player = mawra::deckPlayer(deck))
            playing[std::size_t(deck)] = player->IsPlaying();
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> player = mawra::deckPlayer(deck))
            position[std::size_t(deck)] = player->Position(0);
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> player = mawra::deckPlayer(deck))
            entry[std::size_t(deck)] = player->TheItem;

    // The mix mode is held at 0 while the old decoders are cleared and filemod is set up again,
    // then put back before any song is loaded.
    Globals::SetMixMode(false, 0);
    mainwindow::requests().PreparetoCloseCleanAudio();
    filemod::ClearOld(-1);
    filemod::init();
    Globals::SetMixMode(false, mode);

    for (std::int64_t deck = 0; deck < 2; ++deck) {
        const Ref<ppla> player = mawra::deckPlayer(deck);
        // Loads only into a deck that had an entry and is now empty, so a deck that kept its song
        // is not loaded twice.
        if (player && entry[std::size_t(deck)] && !player->TheItem)
            mainwindow::requests().LoadTrackAsUser(deck, entry[std::size_t(deck)]);
    }
    for (std::int64_t deck = 0; deck < 2; ++deck) {
        const Ref<ppla> player = mawra::deckPlayer(deck);
        if (player && playing[std::size_t(deck)]) {
            // The position is set before Play so the deck resumes where it was. Only decks that
            // were playing get their position back and start.
            player->Position(false, false, 0, position[std::size_t(deck)]);
            player->Play();
        }
    }
}

} // namespace amo
