// What the composition document tests share: a fresh settings object, the
// scripted windows, a chooser that answers from a queue (and records what it
// was asked), a temporary folder, and documents built in memory with layers
// on generated WAV files.
#pragma once

#include "app/system/chooserservice.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "model/bridge/filemod.h"
#include "model/library/lookupstart.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/songfromfile.h"
#include "platform/dictionary.h"
#include "tests/platform/qstring_printer.h"
#include "base/settings/prefs.h"
#include "base/undo/undomodule.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/lists/clstreaminfo.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "tests/support/wavefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace comptest {

using platform::FolderItem;
using platform::New;
using platform::Ref;

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        keptPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        // The library's lookups, which reading entries and songs uses.
        lookupstart::MakeLookupDictionaries();
        dcst::Init();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        filemod::fileExtensionsmac = {"wav"};
        Globals::PlaylistTrackDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
        keptWindows = SetWindows(&windows);
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            asked.push_back(request);
            if (answers.empty())
                return Ref<FolderItem>();
            const Ref<FolderItem> answer = answers.front();
            answers.pop_front();
            return answer;
        });
        complayermod::defaultopendir = item(QString());
        complayermod::comprecent.clear();
        UndoModule::undoar_reset();
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        SetWindows(keptWindows);
        Globals::Prefs = keptPrefs;
        Globals::PlaylistTrackDict = nullptr;
        tabmodule::libraries().clear();
        filemod::fileExtensionsmac.clear();
        UndoModule::undoar_reset();
        complayermod::defaultopendir = nullptr;
        complayermod::comprecent.clear();
    }

    Ref<FolderItem> item(const QString& name) const
    {
        return New<FolderItem>(name.isEmpty() ? dir.path() : dir.filePath(name));
    }
    QByteArray bytes(const QString& name) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The folder's files, sorted by name as bytes.
    QStringList files() const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort(Qt::CaseSensitive);
        return names;
    }
    // The texts of the message windows shown, in order.
    QStringList messages() const
    {
        QStringList texts;
        for (const Ref<MessageWindow>& window : windows.messages)
            texts.append(window->text);
        return texts;
    }

    // An entry on a generated WAV file of the folder.
    Ref<plit> wavEntry(const QString& name) const
    {
        const QString path = dir.filePath(name);
        writeWave16(path.toStdString(), 4800, 48000, [](std::uint32_t i) {
            const auto s = std::int16_t((i % 100) * 100);
            return std::pair{s, s};
        });
        return entryOn(path);
    }
    // An entry on the audio file. A song of the file's stored path alone:
    // what reading a document gives back (the library's song also holds
    // what it read of the file).
    static Ref<plit> entryOn(const QString& path)
    {
        const Ref<Song> read = Globals::FileToSong(New<FolderItem>(path), false);
        EXPECT_TRUE(read) << path.toStdString();
        auto song = New<Song>();
        if (read)
            song->path(read->path());
        auto entry = New<plit>(song);
        entry->pstCreateIf();
        return entry;
    }
    // A part of the name with layers on the named WAV files.
    Ref<compLayerPart> part(const QString& name, const QStringList& wavs = {}) const
    {
        auto made = New<compLayerPart>();
        made->name = name;
        for (const QString& wav : wavs)
            made->addLayer(wavEntry(wav));
        return made;
    }
    // A document of the parts in its first folder, the first current, its
    // layers in the engine composition as opening a document's file puts
    // them.
    Ref<compLayer> document(const std::vector<Ref<compLayerPart>>& parts) const
    {
        const Ref<compLayer> d = New<compLayer>();
        for (const Ref<compLayerPart>& p : parts) {
            p->clp = d.get();
            d->fold[0]->part.push_back(p);
        }
        d->updateLists();
        d->cp_updateLayers(0);
        d->list(0)->listn(0, true);
        return d;
    }
    // Folders A (a0, a1) and C (c0), each part with a layer on its own WAV.
    Ref<compLayer> twoFolders() const
    {
        auto d = New<compLayer>();
        d->fold[0]->name = QStringLiteral("A");
        for (const char* name : {"a0", "a1"}) {
            d->fold[0]->part.push_back(part(QString::fromLatin1(name), {QString::fromLatin1(name) + ".wav"}));
            d->fold[0]->part.back()->clp = d.get();
        }
        auto c = New<clFolder>();
        c->name = QStringLiteral("C");
        c->part.push_back(part(QStringLiteral("c0"), {QStringLiteral("c0.wav")}));
        c->part.back()->clp = d.get();
        d->fold.push_back(c);
        return d;
    }

    QTemporaryDir dir;
    ScriptedWindows windows;
    std::deque<Ref<FolderItem>> answers;
    std::vector<FileBrowserModule::ChooserRequest> asked;

private:
    Ref<pprefs> keptPrefs;
    DialogWindows* keptWindows = nullptr;
};

// The document as its file holds it.
inline QByteArray documentBytes(compLayer& d)
{
    const Ref<platform::MemoryBlock> block = d.snapshot();
    return block->StringValue(0, block->Size());
}

// The first offset at which the two differ (the shorter one's length when
// one begins the other), -1 when they are equal.
inline qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : common;
}

// Binds the engine library of the folder for the test's lifetime.
class BoundEngine {
public:
    explicit BoundEngine(const char* bin) { platform::SetExecutableDirectory(bin); }
    ~BoundEngine() { platform::SetExecutableDirectory({}); }
    BoundEngine(const BoundEngine&) = delete;
    BoundEngine& operator=(const BoundEngine&) = delete;
};

template <class T>
T* fakeHandle(std::uintptr_t n)
{
    return reinterpret_cast<T*>(n);
}

// The calls the recording stand-in library logged since the last read, one
// line each; reading empties the log.
inline QStringList recordedCalls()
{
    const char* log = platform::engineLibrary().function<const char* (*)()>("recordingengine_log")();
    QStringList lines = QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    platform::engineLibrary().function<void (*)()>("recordingengine_clear")();
    return lines;
}

// A layer on an entry with a deck state and a stream object, no file.
inline Ref<complayerLayer> streamLayer()
{
    auto entry = New<plit>(New<Song>());
    entry->pstCreateIf()->clstreaminfop = New<clStreamInfo>();
    auto layer = New<complayerLayer>();
    layer->item = entry;
    return layer;
}

// What the stand-in's composition getters answer for the selector.
inline void engineAnswers(int selector, double value)
{
    platform::engineLibrary().function<void (*)(int, double)>("recordingengine_answer")(selector, value);
}

} // namespace comptest
