// The fixture of the chooser's tests: a temporary folder, the built-in
// chooser installed with "file dialogs" 0, empty locations, history and
// remembered folders, and helpers to open a chooser for a named action and
// to answer its questions.
#pragma once

#include "tests/ui/kit/dialogs/dialogtest.h"

#include "app/system/chooserservice.h"
#include "base/settings/prefs.h"
#include "model/bridge/filemod.h"
#include "model/library/filebrowserstate.h"
#include "platform/volumes.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filechooser/builtinchooser.h"
#include "ui/library/filechooser/chooserlists.h"
#include "ui/library/filechooser/choosermemory.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Isolates each chooser test by resetting the static state the chooser works on, then putting back
// or clearing most of it afterwards. Paths given to make and folder are relative to one temporary
// folder, so files a test makes turn up as rows in the chooser that openFor opens there. A test
// then drives the chooser through the singleton or the returned reference, and answer clicks a
// button in a question raised on the way.
class Chooser : public dialogtest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The extension list is static and outlives the test, so TearDown needs this copy to
        // restore it.
        savedTypes = filemod::fileExtensionsmac;
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        FileBrowserModule::SetChooser({});
        InstallBuiltInChooser();
        Globals::Prefs->SetInt(QStringLiteral("file dialogs"), 0);
        FileBrowserModule::Locations.clear();
        FileBrowserModule::LastSingleLocation = nullptr;
        FileBrowserModule::SingleLocation = nullptr;
        FileBrowserModule::lastfolderbrowsesel = {};
        FileBrowserModule::historyp = platform::New<filebrowserhistorylist>();
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave its chooser open. The exists check comes
        // first because instance would make a new chooser when there is none.
        if (SingleFileBrowserWin::exists())
            SingleFileBrowserWin::instance()->Closewin();
        FileBrowserModule::SetBuiltInChooser({});
        FileBrowserModule::historyp = nullptr;
        FileBrowserModule::Locations.clear();
        filemod::fileExtensionsmac = savedTypes;
        Fixture::TearDown();
    }
    QString make(const QString& name, const QByteArray& content = "x")
    {
        const QString path = dir.filePath(name);
        // QFile does not create parent folders, so "A/B/C/song.wav" needs A/B/C made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    platform::Ref<platform::FolderItem> folder(const QString& name = {}) const
    {
        return platform::New<platform::FolderItem>(name.isEmpty() ? dir.path() : dir.filePath(name));
    }
    // A chooser for a named action, shown without waiting, on the folder.
    platform::Ref<SingleFileBrowserWin> openFor(const QString& action, std::int64_t mode, const QString& start = {})
    {
        // Set before Construct and Show, since this is the folder the chooser opens on; an empty
        // start gives the temporary root.
        FileBrowserModule::LastSingleLocation = folder(start);
        const platform::Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
        chooser->action = action;
        chooser->Construct(mode);
        chooser->Show();
        return chooser;
    }
    static QStringList rows(const SingleFileBrowserWin& chooser) { return chooser.FolderitemName; }
    static void save(const QString& name, windowm& window)
    {
        EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-file-browser"), name, drawnCanvas(window)));
    }
public:
    // Clicks the question's button with the caption.
    void answer(windowm& w, const QString& caption)
    {
        for (const platform::Ref<sc>& c : w.pg()->Controls)
            if (const auto* button = dynamic_cast<genbutsc*>(c.get()); button && button->Labeli == caption) {
                // Clicks the button's centre: lef 100 and wid 80 give x 140. The return follows at
                // once because the click can close the window whose Controls the loop is walking.
                clickAt(w, int(c->lef + c->wid / 2), int(c->topp + c->hei / 2));
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }

protected:
    // Deletes the folder and its contents when the fixture is destroyed, which is after TearDown
    // has closed the chooser.
    QTemporaryDir dir;
    QStringList savedTypes;
};
