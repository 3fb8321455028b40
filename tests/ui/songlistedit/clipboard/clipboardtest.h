// The clipboard tests' fixture: the editing fixture's list showing "Rock",
// a second list showing another playlist, an empty list clipboard and an
// empty system clipboard; helpers for entries with an artist and for the
// selection as the list's summary sees it.
#pragma once

#include "tests/ui/songlist/edittest.h"

#include "base/globals/globalobjects.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace clipboardtest {

class Fixture : public edittest::EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        Globals::songlistCopy.clear();
        QGuiApplication::clipboard()->clear();
        otherPlaylist = Module2::NewEditPlaylist();
        otherPlaylist->Name(QStringLiteral("Other"));
        other = platform::New<edittest::EditList>();
        other->Construct();
    }
    void TearDown() override
    {
        Globals::songlistCopy.clear();
        QGuiApplication::clipboard()->clear();
        EditFixture::TearDown();
    }

    // The other list shows a playlist of these titles.
    void showOther(const QStringList& names)
    {
        otherPlaylist->itemvalue.clear();
        for (const QString& name : names)
            otherPlaylist->itemvalue.append(edittest::entry(name));
        other->LoadPlaylist(platform::New<plitlivie>(otherPlaylist), -1);
    }
    // The rows of the list are selected, as a click leaves them.
    static void selectRows(songListsc& on, const std::vector<std::int64_t>& rowsToSelect)
    {
        edittest::pick(on, rowsToSelect);
        on.restoreViewState();
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // Raw data of a type on the system clipboard, as another program puts
    // it there.
    static void offerRawData(const QString& type, const QByteArray& data)
    {
        auto* mime = new QMimeData;
        mime->setData(type, data);
        QGuiApplication::clipboard()->setMimeData(mime);
    }

    platform::Ref<plitli> otherPlaylist;
    platform::Ref<edittest::EditList> other;
};

} // namespace clipboardtest
