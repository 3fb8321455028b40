// The fixture of the canvas menus' and the action buffer's tests: the
// generated skin with a manual clock, fresh settings, a main window object
// (not constructed) with its own host canvas, offscreen, and a main
// playlist of five rows standing in mawra::sublist. Choices reach the
// window the way the canvas raises them: a menu is shown on the canvas, an
// item chosen and the menu stopped.
#pragma once

#include "tests/support/mainplaylist.h"
#include "tests/ui/kit/menus/menutest.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"
#include "ui/registry/mawra.h"

#include <vector>

namespace canvastest {

inline platform::Ref<plit> entry(const QString& title)
{
    auto song = platform::New<Song>();
    song->titlevalue = title;
    song->path(QStringLiteral("/nonexistent/") + title + QStringLiteral(".wav"));
    return platform::New<plit>(song);
}

class Fixture : public menutest::Fixture {
protected:
    void SetUp() override
    {
        menutest::Fixture::SetUp();
        savedWindow = Globals::mainWindow;
        window = platform::New<maw>();
        Globals::mainWindow = window;
        canvas = platform::New<mawcanvas>(window);
        canvas->canvas()->resize(800, 600);
        canvas->Construct();
        canvas->unlock();
        window->interf = canvas;
        savedSublist = mawra::sublist;
        std::vector<platform::Ref<plit>> rows;
        for (int n = 0; n < 5; ++n)
            rows.push_back(entry(QStringLiteral("row %1").arg(n)));
        mawra::sublist = guitest::mainPlaylistOf(rows);
    }
    void TearDown() override
    {
        mawra::sublist = savedSublist;
        window->interf = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
        Globals::mainWindow = savedWindow;
        window = nullptr;
        menutest::Fixture::TearDown();
    }

    // Only rows first .. first + count - 1 of the main playlist selected.
    static void select(std::int64_t first, std::int64_t count)
    {
        mawra::sublist->ClearSelection();
        mawra::sublist->SetSelection(first, count);
    }
    // Shows the menu on the canvas and stops it with item `index` chosen in
    // it, or in the submenu when one is given (as though the submenu were
    // open beside it).
    void choose(const platform::Ref<DMenu>& menu, std::int64_t index, const platform::Ref<DMenu>& submenu = nullptr)
    {
        canvas->ShowMenu(menu, 20, 20);
        if (submenu) {
            // The top menu's item that holds the submenu is the highlighted
            // one (the first item holds it when none does).
            std::size_t holder = 0;
            for (std::size_t i = 0; i < menu->Items.size(); ++i)
                if (menu->Items[i]->SubMenu == submenu)
                    holder = i;
            menu->Items[holder]->SubMenu = submenu;
            menu->SelectedItem(std::int64_t(holder));
            submenu->SelectedItem(index);
        } else {
            menu->SelectedItem(index);
        }
        canvas->StopMenu(false, false);
    }
    // Chooses the item of that text.
    void chooseText(const platform::Ref<DMenu>& menu, const QString& text,
                    const platform::Ref<DMenu>& submenu = nullptr)
    {
        const platform::Ref<DMenu>& in = submenu ? submenu : menu;
        for (std::size_t i = 0; i < in->Items.size(); ++i)
            if (in->Items[i]->text == text)
                return choose(menu, std::int64_t(i), submenu);
        ADD_FAILURE() << "no item " << text.toStdString();
    }

    platform::Ref<maw> window;
    platform::Ref<mawcanvas> canvas;
    platform::Ref<maw> savedWindow;
    platform::Ref<songListsc> savedSublist;
};

} // namespace canvastest
