// The list key tests' fixture: the library panel on an offscreen canvas
// with the generated skin, its library list showing eight generated songs,
// a main playlist beside it, and a main window object whose canvas is the
// panel's, so that the list key handler finds the focused song list there.
// Actions go in the way keys and MIDI buttons hand them over.
#pragma once

#include "tests/ui/librarypanels/librarypaneltest.h"

#include "ui/main/keys/listkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "ui/main/maw.h"

#include <initializer_list>

namespace listkeystest {

class Fixture : public librarypaneltest::Fixture {
protected:
    void SetUp() override
    {
        librarypaneltest::Fixture::SetUp();
        build(1000, 700, 8);
        layout(0, 0, 900, 600);
        savedWindow = Globals::mainWindow;
        window = platform::New<maw>();
        window->interf = canvas;
        Globals::mainWindow = window;
    }
    void TearDown() override
    {
        Globals::mainWindow = savedWindow;
        window->interf = nullptr;
        window = nullptr;
        librarypaneltest::Fixture::TearDown();
    }

    // The action handed over as a shortcut of the group with the indexes.
    static void press(const QString& name, std::int64_t grouping = 13, std::initializer_list<std::int64_t> ind = {})
    {
        auto key = platform::New<KeyShortcutContainer>();
        key->grouping = grouping;
        std::size_t i = 0;
        for (const std::int64_t value : ind)
            key->ind[i++] = value;
        keybmod::listkeyb(name, key);
    }
    // The library list's host takes the canvas focus: the library list is
    // the current song list.
    void focusLibrary() { canvas->SetFocusedControl(panel->tlistviewp); }
    // The rows given are selected, the first one current.
    void selectRows(std::initializer_list<std::int64_t> rows)
    {
        const platform::Ref<songListsc> list = panel->tlistp;
        list->listn(false, *rows.begin());
        for (const std::int64_t row : rows)
            list->Selected(row, true, true);
    }

    platform::Ref<maw> window;
    platform::Ref<maw> savedWindow;
};

} // namespace listkeystest
