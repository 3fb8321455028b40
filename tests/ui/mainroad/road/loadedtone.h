// The started program with a tone to play: written into a folder of the test
// home, dropped on the library list and loaded on a main deck.
#pragma once

#include "tests/ui/mainroad/road/startedprogram.h"

#include "model/decks/ppla.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

namespace roadtest {

class ToneProgram : public StartedProgram {
protected:
    // The deck holding the tone, or null when a step did not come about in
    // time.
    static platform::Ref<ppla> loadToneOnDeck(std::int64_t deck, const QString& folderName)
    {
        const QString folder = homeFolder(folderName);
        writeTone(folder + QStringLiteral("/1 one.wav"), 20, 440);
        const platform::Ref<songListsc> library = mawra::tlist;
        if (!library)
            return nullptr;
        const QPoint middle(int(library->Left() + library->Width() / 2),
                            int(library->Top() + library->Height() / 2));
        if (!dropFiles({folder}, middle) || !guitest::waitUntil([&] { return library->ListCount() >= 1; }, 10000) ||
            !folderAddEnded())
            return nullptr;
        const platform::Ref<ppla> player = mawra::GuiPlayer(deck);
        library->UnSelectAll();
        library->Selected(0, true, true);
        main()->MenuLoadSong(deck, library);
        return guitest::waitUntil([&] { return player->HasContent(); }, 20000) ? player : nullptr;
    }
    // The main window in front, the focus on its canvas.
    static void mainWindowToFront()
    {
        main()->window->raise();
        main()->window->activateWindow();
        guitest::waitUntil([] { return Globals::fwindow(0) == main()->window.get(); }, 2000);
        view()->setFocus();
    }
};

} // namespace roadtest
