// The started program's own requests reach the program's chooser while
// "file dialogs" is 0: "Export Play Log as Text..." from the main window's
// File menu opens it in save mode with the dated name, and Return there
// writes the play log into the folder shown.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QTemporaryDir>

using platform::Ref;

namespace {

class ProgramChooser : public roadtest::StartedProgram {};

TEST_F(ProgramChooser, ThePlayLogSaveGoesThroughTheProgramsChooser)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(Globals::Prefs->Int(QStringLiteral("file dialogs"), 0), 0);
    bool shown = false;
    QString named;
    // The chooser runs modally inside the menu command: it is answered from
    // the event loop once it shows.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!SingleFileBrowserWin::exists())
            return;
        const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
        if (!chooser->IsVisible())
            return;
        poll.stop();
        shown = true;
        named = chooser->namfie->textwext();
        EXPECT_EQ(chooser->modeset, 2);
        chooser->LoadFolder(platform::New<platform::FolderItem>(dir.path()), false, 0);
        guitest::saveScreen(QStringLiteral("ui-file-browser"), QStringLiteral("chooser-play-log"),
                            chooser->Main->canvas()->grab().toImage());
        QTest::keyClick(chooser->Main->canvas(), Qt::Key_Return);
    });
    poll.start();
    main()->window->BringToFront();
    main()->interf->CallShortcutMainMenuSelection(QStringLiteral("__File Menu: Export Play Log as Text..."));
    QCoreApplication::processEvents();
    poll.stop();
    ASSERT_TRUE(shown) << "the program's chooser did not show";
    EXPECT_TRUE(named.startsWith(QStringLiteral("Zembrio Play Log "))) << named.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(named))) << "the play log was written where the chooser was";
    EXPECT_FALSE(SingleFileBrowserWin::exists());
}

} // namespace
