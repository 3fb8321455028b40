// The source list's rows and their loading.
#include "ui/lists/sourcelistbox.h"

#include "model/lists/plitli.h"
#include "ui/library/tabmodule.h"
#include "ui/lists/plitlivie.h"

using platform::Ref;

SourceListbox::SourceListbox() = default;

SourceListbox::~SourceListbox() = default;

void SourceListbox::AddRow(const Ref<plitlivie>& view, const Ref<Pocture>& picture, std::int64_t depth, bool folder)
{
    SpecialRowPocture(ListCount(), depth, folder, picture);
    Cell.append(view->playlist->Name());
    CellTag.append(view);
    plits.append(view);
    plister::AddRow(false);
}

void SourceListbox::AddRow(bool) {}

void SourceListbox::DeleteAllRows(bool redraw)
{
    Cell.clear();
    CellTag.clear();
    MyRowPocture.clear();
    plister::DeleteAllRows(redraw);
}

void SourceListbox::LoadList(std::int64_t row, bool noRedraw)
{
    (void)noRedraw;
    DeleteAllRows(false);
    plits.clear();
    AddRow(tabmodule::libraryPlaylistView(), nullptr, 0, true);
    const Ref<plitLibrary>& library = tabmodule::curlibp();
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        Ref<plitlivie> view = i < library->playlistviewvalue.size() ? library->playlistviewvalue[i] : nullptr;
        if (!view)
            view = platform::New<plitlivie>(tabmodule::playlist(i));
        AddRow(view, nullptr, 0, false);
    }
    if (row != -1)
        listn(false, row);
    ++loads;
}
