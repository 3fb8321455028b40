// What the set-up file and MIDI option tests share: a built-in and a user
// controller folder of their own below HOME, a fresh MIDI dictionary with
// one learned mapping, the MIDI options as a fresh run has them, the
// program's boxes answered from a script and a file chooser that answers
// what the test sets.
#pragma once

#include "app/system/chooserservice.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/preffile54.h"
#include "base/values/midiproperty.h"
#include "input/midi/midimod.h"
#include "model/bridge/pmidimodule.h"
#include "platform/dictionary.h"

#include "ui/kit/controls/sc.h"
#include "ui/kit/dialogs/drawndialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/windowm.h"

#include "tests/app/apptest.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QStringList>

#include <optional>

namespace midisetuptest {

inline const QString learned = QStringLiteral("Deck Left: play/pause");

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedDict = Globals::MIDIDict;
        Globals::MIDIDict = platform::New<platform::Dictionary>();
        auto mapping = platform::New<MidiProperty>(platform::New<MidiMessage>(60, 1, 0, 127), 5);
        Globals::MIDIDict->SetValue(platform::Variant(learned), platform::Variant(mapping));
        saved = {Globals::MIDIJogWheelAdjustmentPlaying, Globals::MIDIJogWheelAdjustmentPaused, midiMod::ledstatus,
                 midiMod::ledvalue};
        savedSecs = {midiMod::resumeaftersecs, midiMod::resumeaftersecspaused};
        builtIn = emptyFolder(QStringLiteral("midi-builtin/Controllers"));
        user = emptyFolder(QStringLiteral("midi-user/Controllers"));
        elsewhere = emptyFolder(QStringLiteral("midi-elsewhere"));
        previous = SetWindows(&windows);
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            requests.append(request);
            return chosen;
        });
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        SetWindows(previous);
        Globals::MIDIDict = savedDict;
        Globals::MIDIJogWheelAdjustmentPlaying = saved[0];
        Globals::MIDIJogWheelAdjustmentPaused = saved[1];
        midiMod::ledstatus = saved[2];
        midiMod::ledvalue = saved[3];
        midiMod::resumeaftersecs = savedSecs[0];
        midiMod::resumeaftersecspaused = savedSecs[1];
    }

    static platform::Ref<platform::FolderItem> make(const platform::Ref<platform::FolderItem>& folder,
                                                    const QString& name, const QByteArray& bytes = "x")
    {
        writeFile(folder->NativePath() + QLatin1Char('/') + name, bytes);
        return platform::New<platform::FolderItem>(folder->NativePath() + QLatin1Char('/') + name);
    }
    static QSet<QString> names(const platform::Ref<platform::FolderItem>& folder)
    {
        const QStringList entries = QDir(folder->NativePath()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden
                                                                         | QDir::NoDotAndDotDot);
        return {entries.begin(), entries.end()};
    }
    // The set-up file as the writer left it; nothing when it is no set-up.
    static std::optional<platform::Ref<pprefFile54>> written(const platform::Ref<platform::FolderItem>& file)
    {
        if (!file->Exists())
            return std::nullopt;
        auto stream = platform::New<pprefFile54>();
        stream->ReadPref(file);
        if (!stream->ValueDict->HasKey(platform::Variant(QStringLiteral("midijogwheeladjustmentplaying"))))
            return std::nullopt;
        return stream;
    }
    static bool holdsMapping(const platform::Ref<pprefFile54>& stream)
    {
        return stream->ValueDict->HasKey(platform::Variant(learned));
    }

    platform::Ref<platform::FolderItem> builtIn, user, elsewhere;
    ScriptedWindows windows;
    platform::Ref<platform::FolderItem> chosen;
    QList<FileBrowserModule::ChooserRequest> requests;

private:
    platform::Ref<platform::Dictionary> savedDict;
    std::array<std::int64_t, 4> saved{};
    std::array<double, 2> savedSecs{};
    DialogWindows* previous = nullptr;
};

} // namespace midisetuptest

namespace midisetuptest {

inline const QString screens = QStringLiteral("ui-midi-learn");

// The same with the generated skin, for the windows on real offscreen
// windows, and the clicks, keys and grabs on their canvas.
class WindowFixture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        imageModul::defaultColors(0);
        freshSettings();
    }
    void TearDown() override
    {
        Globals::Prefs = nullptr;
        QTest::qWait(1);
        Fixture::TearDown();
    }
    static void exposed(DrawnDialog& dialog) { ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.window())); }
    static void click(DrawnDialog& dialog, const platform::Ref<sc>& control,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, modifiers, at);
    }
    // The field takes the focus by a click, its text is erased from the end
    // and the new text typed.
    template <class Field>
    static void typeInto(DrawnDialog& dialog, const platform::Ref<Field>& field, const QString& text)
    {
        click(dialog, field);
        QTest::keyClick(dialog.Main->canvas(), Qt::Key_End);
        for (qsizetype i = field->Text().size(); i > 0; --i)
            QTest::keyClick(dialog.Main->canvas(), Qt::Key_Backspace);
        QTest::keyClicks(dialog.Main->canvas(), text);
    }
    static QImage grab(DrawnDialog& dialog, const QString& name)
    {
        const QImage image = dialog.window()->grab().toImage();
        guitest::saveScreen(screens, name, image);
        return image;
    }
};

} // namespace midisetuptest
