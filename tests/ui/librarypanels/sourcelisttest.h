// Shared pieces of the source list tests: a source list that writes down
// what it raises to its owner, and a fixture with a fresh library, the
// program's special lists and their views, the top-folder controller, and
// the list hosted on an offscreen canvas for QTest input.
#pragma once

#include "tests/ui/kit/lists/listtest.h"
#include "tests/ui/librarypanels/speciallists.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "platform/dictionary.h"
#include "model/lists/plit.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/folderstructure.h"
#include "model/lists/sourceplaylists.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/logmodule.h"
#include "ui/library/panels/playlistviews.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <QList>
#include <QString>

#include <optional>

namespace sourcelisttest {

// Records every Load and answers OpenIntlist for one view.
class RecordingList : public SourceListbox {
public:
    void Load(const platform::Ref<plitlivie>& view) override { loaded.append(view); }
    bool OpenIntlist(const platform::Ref<plitlivie>& view) override
    {
        ++openIntlistAsked;
        return view && view == shownInTlist;
    }

    QList<platform::Ref<plitlivie>> loaded;
    platform::Ref<plitlivie> shownInTlist;
    int openIntlistAsked = 0;
};

class Fixture : public listtest::Fixture {
protected:
    void SetUp() override
    {
        listtest::Fixture::SetUp();
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::ShowiTunesPlaylistsValue = false;
        Globals::useituneslibrary = false;
        specials.emplace();
        mawra::sourcesextp = platform::New<sourcesext>();
        sources = platform::New<RecordingList>();
    }
    void TearDown() override
    {
        if (sources)
            sources->preparetoClose();
        sources = nullptr;
        list = nullptr;
        mawra::sourcesextp = nullptr;
        specials.reset();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::Prefs = nullptr;
        listtest::Fixture::TearDown();
    }

    // A playlist of the current library; a folder when folder is set.
    static platform::Ref<plitli> addPlaylist(const QString& name, bool folder = false, std::int64_t parent = 0)
    {
        auto p = platform::New<plitli>();
        p->Name(name);
        p->IsFolder = folder;
        p->ParentFolderID = parent;
        tabmodule::curlibp()->playlist.append(p);
        return p;
    }

    // The rows as "name/depth" texts.
    QList<QString> rows() const
    {
        QList<QString> out;
        for (qsizetype r = 0; r < sources->CellTag.size(); ++r)
            out.append(sources->Cell[r] + QLatin1Char('/') + QString::number(sources->MyRowPocture[r]->Depth));
        return out;
    }
    // The row whose view shows the playlist, -1 when none.
    qsizetype rowOf(const platform::Ref<plitli>& playlist) const
    {
        for (qsizetype r = 0; r < sources->CellTag.size(); ++r)
            if (sources->CellTag[r]->playlist == playlist)
                return r;
        return -1;
    }

    // The source list in a host on the canvas, rows 16 high, one column;
    // the host takes drops when asked, as the sources panel's does.
    void hostSources(std::int64_t width = 180, std::int64_t height = 200, bool takesDrops = false)
    {
        makeCanvas(int(width + 40), int(height + 40));
        host = platform::New<plistertsyd>();
        host->s_name = QStringLiteral("sources");
        host->s_AcceptDragAndDrop = takesDrops;
        host->bounder(10, 10, width, height);
        host->AddTo(canvas, 10, 10);
        sources->DefaultRowHeight(-1, 16);
        sources->DefaultTextSize = 12;
        sources->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(sources);
        sources->UpdateColumns(listtest::columns({int(width)}), 1);
    }

    platform::Ref<RecordingList> sources;
    std::optional<SpecialLists> specials;
};

} // namespace sourcelisttest
