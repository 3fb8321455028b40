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

#include "tests/app/apptest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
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
