// The list host tests' fixture: the picture library's song list in a list
// host that writes down the menus it passes to its owner, on an offscreen
// canvas with the generated skin; the entries name real files of a
// temporary folder; questions, name windows and messages are answered by
// scripted windows and the folder chooser by the test.
#pragma once

#include "tests/platform/scratch.h"
#include "tests/ui/kit/menus/menurows.h"
#include "tests/ui/songlist/painttest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefmo.h"
#include "model/songs/notes.h"
#include "ui/dialogs/picwin.h"
#include "platform/folderitem.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/lists/piclistsc.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace listhosttest {

// A host whose owner writes down each menu the host hands on.
class RecordingHost : public plistertsyd {
public:
    void menuselectionev(const platform::Ref<DMenu>& menu) override { told << menu->name; }
    QStringList told;
};

// A song list that writes down the requests its host passes on.
class ActionList : public painttest::RecordingList {
public:
    void actionevente(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                      const platform::Variant&, const platform::Variant&) override
    {
        requests << QStringLiteral("%1:%2:%3").arg(code).arg(v1.StringValue(), v2.StringValue());
    }
    QStringList requests;
};

class Fixture : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        temp.setPath(scratchFolder("listhost").NativePath());
        previousWindows = SetWindows(&windows);
        savedGrouping = prefmo::groupingTypesp;
        prefmo::groupingTypesp = {platform::New<groupingTypeS>(), platform::New<groupingTypeS>()};
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            chooserRequests.push_back(request);
            return chosenFolder;
        });
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        picwin::imglib = nullptr;
        picwin::bookmarks = nullptr;
        prefmo::groupingTypesp = savedGrouping;
        SetWindows(previousWindows);
        painttest::Fixture::TearDown();
    }

    // A folder of the temporary folder, made when missing.
    platform::Ref<platform::FolderItem> folder(const QString& name)
    {
        QDir(temp.path()).mkpath(name);
        return platform::New<platform::FolderItem>(temp.filePath(name));
    }
    // A file "folder/name" holding that content, by default its own name.
    QString makeFile(const QString& folderName, const QString& name, const QString& content = {})
    {
        const QString path = QDir(folder(folderName)->NativePath()).filePath(name);
        writeFile(path, (content.isEmpty() ? name : content).toUtf8());
        return path;
    }
    // The names in a folder, in the folder's order.
    QStringList namesIn(const QString& folderName) const
    {
        return QDir(temp.filePath(folderName)).entryList(QDir::Files, QDir::Name);
    }
    // Empty for a missing file.
    static QString contentOf(const QString& path) { return QString::fromUtf8(fileBytes(path)); }
    // An entry of a picture song for the path (file URL unless given raw).
    static platform::Ref<plit> entryFor(const QString& path, bool raw = false)
    {
        auto song = platform::New<Song>();
        song->titlevalue = QFileInfo(path).fileName();
        song->path1 = raw ? path : platform::FolderItem(path).URLPath();
        return platform::New<plit>(song);
    }
    // The file names of the entries' locations, in playlist order.
    QStringList entryNames() const
    {
        QStringList out;
        for (const platform::Ref<plit>& e : playlist->itemvalue)
            out << QUrl(e->oso->path1).fileName();
        return out;
    }

    // The picture library list (panel mode 2) showing a playlist of these
    // entries in a recording host on a 600 x 300 canvas.
    void makePictureList(const QList<platform::Ref<plit>>& entries)
    {
        makeCanvas(600, 300);
        recorder = platform::New<RecordingHost>();
        host = recorder;
        host->s_name = QStringLiteral("img lib");
        host->bounder(10, 10, 540, 260);
        host->AddTo(canvas, 10, 10);
        actions = platform::New<ActionList>();
        list = actions;
        list->Construct();
        list->DefaultRowHeight(lineHeight, lineHeight);
        list->DefaultTextSize = 12;
        list->DefaultFont = QStringLiteral("Geneva");
        list->picmode = 1;
        list->id_ = QStringLiteral("img lib");
        panel = platform::New<piclistsc>();
        panel->tmode = 2;
        panel->list = list;
        list->weblist = panel;
        picwin::imglib = panel;
        host->SetItem(list);
        list->UpdateColumns(columns({{{"Title"}, 300}}), 1);
        playlist = Module2::NewEditPlaylist();
        for (const platform::Ref<plit>& e : entries)
            playlist->itemvalue.append(e);
        view = platform::New<plitlivie>(playlist);
        list->LoadPlaylist(view, -1);
    }
    // A playlist of files "<folder>/<name>" made on disk.
    void makePictureList(const QString& folderName, const QStringList& names)
    {
        QList<platform::Ref<plit>> entries;
        for (const QString& name : names)
            entries << entryFor(makeFile(folderName, name));
        makePictureList(entries);
    }

    void select(std::initializer_list<std::int64_t> rows)
    {
        list->UnSelectAll();
        for (const std::int64_t row : rows)
            list->Selected(row, true, true);
    }

    // A right click on a row opens the picture list's menu.
    platform::Ref<DMenu> rightClick(std::int64_t row)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(40, row * lineHeight + 6));
        return canvas->CurrentMenu;
    }
    // Opens the menu on the row (keeping the selection) and clicks the item
    // of that text with the mouse.
    void choose(const QString& text, std::int64_t row = 0)
    {
        const platform::Ref<DMenu> menu = rightClick(row);
        ASSERT_TRUE(menu) << "no menu for " << text.toStdString();
        SCOPED_TRACE(text.toStdString());
        menurows::clickRow(canvas->canvas(), clock, menu, menurows::rowOf(menu, text));
        EXPECT_FALSE(canvas->CurrentMenu) << "the click on " << text.toStdString() << " closes the menu";
    }
    // The texts of the message windows opened so far.
    QStringList messages() const
    {
        QStringList out;
        for (const platform::Ref<MessageWindow>& m : windows.messages)
            out << m->text;
        return out;
    }
    QStringList questions() const
    {
        QStringList out;
        for (const QuestionWindow& q : windows.questions)
            out << q.message;
        return out;
    }
    void answerYes() { windows.Script(ScriptedWindows::PressButton(2)); }
    void answerNo() { windows.Script(ScriptedWindows::PressButton(1)); }

    QDir temp; // the test's own folder, made anew
    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    std::array<platform::Ref<groupingTypeS>, 2> savedGrouping;
    platform::Ref<platform::FolderItem> chosenFolder;
    std::vector<FileBrowserModule::ChooserRequest> chooserRequests;
    platform::Ref<RecordingHost> recorder;
    platform::Ref<ActionList> actions;
    platform::Ref<piclistsc> panel;
    platform::Ref<plitli> playlist;
};

} // namespace listhosttest
