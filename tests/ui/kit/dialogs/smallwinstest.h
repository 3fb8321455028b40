// The small windows on real offscreen windows with the generated skin: a
// fresh settings object, and the answers they post caught on their way to
// the main window. Grabs to build/screens/ui-preferences/.
#pragma once

#include "base/dialogs/actioncontainer.h"
#include "base/settings/prefs.h"
#include "platform/softlib.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/dialogs/drawndialog.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windows/windowm.h"

#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace smallwinstest {

inline const QString label = QStringLiteral("ui-preferences");

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        skintest::freshSkin();
        imageModul::UpdateSkin();
        // The skin set's colours, as the program has them.
        imageModul::defaultColors(0);
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        windows.actionBuffer = [this](const ActionContainer& action) { posted.append(action); };
        previous = SetWindows(&windows);
    }
    void TearDown() override
    {
        SetWindows(previous);
        Globals::Prefs = nullptr;
        QTest::qWait(1);
    }

    // The window shown and exposed.
    static void exposed(DrawnDialog& dialog) { ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.window())); }
    // A click in the middle of the control on the dialog's canvas.
    static void click(DrawnDialog& dialog, const platform::Ref<sc>& control)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, at);
    }
    // The control takes the focus by a click, its text is selected whole
    // and typed over.
    static void typeInto(DrawnDialog& dialog, const platform::Ref<sc>& field, const QString& text)
    {
        click(dialog, field);
        QTest::keyClick(dialog.Main->canvas(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.Main->canvas(), Qt::Key_Backspace);
        QTest::keyClicks(dialog.Main->canvas(), text);
    }
    static QImage grab(DrawnDialog& dialog, const QString& name)
    {
        const QImage image = dialog.window()->grab().toImage();
        guitest::saveScreen(label, name, image);
        return image;
    }

    DrawnWindows windows;
    DialogWindows* previous = nullptr;
    QList<ActionContainer> posted;
};

// A bundle of its own holding the resource texts given (name without
// ".txt"); the build's bundle again when it goes.
class TextsBundle {
public:
    explicit TextsBundle(const QMap<QString, QByteArray>& texts)
    {
        QDir().mkpath(folder.path() + "/Zembrio/bin");
        QDir().mkpath(folder.path() + "/Zembrio/Resources/texts");
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            QFile file(folder.path() + "/Zembrio/Resources/texts/" + it.key() + ".txt");
            file.open(QIODevice::WriteOnly);
            file.write(it.value());
        }
        platform::SetExecutableDirectory((folder.path() + "/Zembrio/bin").toStdString());
    }
    ~TextsBundle() { platform::SetExecutableDirectory(skintest::bundleBin.toStdString()); }

private:
    QTemporaryDir folder;
};

} // namespace smallwinstest
