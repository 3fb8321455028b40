// Shared parts of the missing-files tests: the list-window fixture with one
// current library whose library playlist the tests fill, files made in a
// scratch folder, entries stored by file URL, and the chooser scripted.
#pragma once

#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "app/system/chooserservice.h"
#include "model/bridge/filemod.h"
#include "model/library/itunesrelocatemod.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "ui/library/missing/missingfilescheckwin.h"
#include "ui/library/missing/missingfileswin.h"
#include "ui/library/missing/missingrelocatewin.h"
#include "ui/library/missing/nomissingfileswin.h"
#include "ui/library/missing/singlerelocatewin.h"
#include "ui/library/missingfileschecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace missingtest {

// First argument of guitest::saveScreen in the tests that save a picture.
inline const QString label = QStringLiteral("ui-documents");

// Checker and windows work on process-wide state: the library list, its current index, the
// extension list and the relocation records. SetUp saves each and puts a small one in its place;
// TearDown puts the saved ones back, so a new global replaced here needs both halves.
class Fixture : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A copy of the list holding its own references, so clearing the global list below loses
        // no library.
        savedLibraries = tabmodule::libraries();
        savedCurrent = tabmodule::curlib;
        tabmodule::libraries().clear();
        tabmodule::libraries().append(platform::New<plitLibrary>());
        tabmodule::curlib = 0;
        savedExtensions = filemod::fileExtensionsmac;
        filemod::fileExtensionsmac = {QStringLiteral("wav")};
        savedRecords = itunesrelocatemod::dict();
        // A fresh dictionary rather than an emptied one, so the saved records are not written to.
        itunesrelocatemod::dict() = platform::New<platform::Dictionary>();
    }
    void TearDown() override
    {
        MissingFilesChecker::missfile = nullptr;
        // The unary plus turns each lambda into a plain function pointer. Without it the lambdas
        // have different types and the braced list has no common element type to loop over.
        for (auto close : {+[] {
                               if (MissingRelocateWin::exists()) {
                                   // The flag is cleared first so that a window left open by a
                                   // failed test, which may be refusing to close, still goes.
                                   MissingRelocateWin::instance()->window()->dontclose1 = false;
                                   MissingRelocateWin::instance()->Close();
                               }
                           },
                           +[] {
                               if (MissingFilesWin::exists())
                                   MissingFilesWin::instance()->Close();
                           },
                           +[] {
                               if (NoMissingFilesWin::exists())
                                   NoMissingFilesWin::instance()->Closewin();
                           },
                           +[] {
                               if (SingleRelocateWin::exists())
                                   SingleRelocateWin::instance()->CloseWindow();
                           }})
            close();
        // A scripted chooser may hold references to locals of the test body, which are gone by
        // now.
        FileBrowserModule::SetChooser({});
        itunesrelocatemod::dict() = savedRecords;
        filemod::fileExtensionsmac = savedExtensions;
        tabmodule::libraries() = savedLibraries;
        tabmodule::curlib = savedCurrent;
        listdialogs::Fixture::TearDown();
    }

    // An empty file at the path below the scratch folder, its folders made.
    QString makeFile(const QString& relative) const
    {
        const QString path = dir.filePath(relative);
        // QFile creates a file but not its folders, so they come first: for "new/x/a.wav" both new
        // and new/x. mkpath also succeeds when they already exist.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }
    // The URL a path below the scratch folder is stored as.
    QString url(const QString& relative) const { return QStringLiteral("file://") + dir.filePath(relative); }

    static platform::Ref<plit> entryAt(const QString& stored, const QString& title = QString())
    {
        auto song = platform::New<Song>();
        song->path(stored);
        song->titlevalue = title;
        return platform::New<plit>(song);
    }
    static platform::Ref<plitli> library() { return tabmodule::libraryPlaylist(); }

    // Deletes the folder with its files when the fixture is destroyed, which is after TearDown.
    QTemporaryDir dir;
    QList<platform::Ref<plitLibrary>> savedLibraries;
    qsizetype savedCurrent = 0;
    platform::Ref<platform::Dictionary> savedRecords;
    QStringList savedExtensions;
};

} // namespace missingtest
