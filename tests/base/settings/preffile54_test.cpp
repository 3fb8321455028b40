// MIDI set-up container files.
#include "base/settings/preffile54.h"

#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/prefmo.h"
#include "base/values/midiproperty.h"
#include "tests/app/recordtest.h"

#include <QDir>

using platform::New;
using platform::Ref;

namespace {

Ref<platform::FolderItem> setupFile(const QString& name)
{
    return prefmo::GetSettingsFolder(0)->Child(name + QStringLiteral(".zhc"));
}

} // namespace

TEST(MidiSetUpFile, PutWriteAndReadBack)
{
    pprefFile54 setup;
    auto play = New<MidiProperty>(New<MidiMessage>(176, 7, 1, 99), 4);
    play->devicestr = QStringLiteral("Controller");
    setup.PutMidiProperty(play, QStringLiteral("Play"));
    EXPECT_EQ(setup.GetMidiProperty(QStringLiteral("Play")), play); // the caller's object itself
    setup.pin(250, QStringLiteral("resumeaftersecs"));
    setup.pin(500, QStringLiteral("resumeaftersecs")); // the later one stays
    const Ref<platform::FolderItem> file = setupFile(QStringLiteral("put"));
    ASSERT_TRUE(setup.WritePref(QString(), file));

    pprefFile54 read;
    read.pin(1, QStringLiteral("already there"));
    read.ReadPref(file);
    EXPECT_EQ(read.vers, 740);
    EXPECT_EQ(read.ValueDict->Count(), 3);
    EXPECT_EQ(read.gin(QStringLiteral("already there")), 1);
    EXPECT_EQ(read.gin(QStringLiteral("resumeaftersecs")), 500);
    const Ref<MidiProperty> back = read.GetMidiProperty(QStringLiteral("Play"));
    EXPECT_EQ(back->Message->ControlID3, 1);
    EXPECT_EQ(back->Message->Value, 0); // the message's value is not stored
    EXPECT_EQ(back->devicestr, QStringLiteral("Controller"));

    // Missing keys: 0, and a new mapping of control type -1 at every call.
    EXPECT_EQ(read.gin(QStringLiteral("missing")), 0);
    const Ref<MidiProperty> a = read.GetMidiProperty(QStringLiteral("missing"));
    EXPECT_EQ(a->Type, -1);
    EXPECT_FALSE(a->Message);
    EXPECT_NE(a, read.GetMidiProperty(QStringLiteral("missing")));
    EXPECT_FALSE(read.GetMidiProperty(QStringLiteral("resumeaftersecs")));

    // A file that cannot be opened changes nothing.
    pprefFile54 untouched;
    untouched.ReadPref(setupFile(QStringLiteral("never written")));
    EXPECT_EQ(untouched.ValueDict->Count(), 0);
    EXPECT_EQ(untouched.vers, 0);
}

TEST(MidiSetUpFile, CodesWithoutAValueAndTheOlderLayout)
{
    // Items of codes outside the file's table carry no value: key and code
    // only, read back empty.
    pprefFile54 setup;
    for (const int code : {6, 8, 9, 42})
        setup.ValueDict->SetValue(QString::number(code), New<pprefItem>(code, QString::number(code), 5));
    const Ref<platform::FolderItem> file = setupFile(QStringLiteral("codes"));
    ASSERT_TRUE(setup.WritePref(QString(), file));
    EXPECT_EQ(fileBytes(file->NativePath()).size(), 8 + 4 * (4 + 1 + 2) + 1);
    pprefFile54 read;
    read.ReadPref(file);
    for (const int code : {6, 8, 9, 42})
        EXPECT_TRUE(read.GetVariant(QString::number(code)).IsNull()) << code;

    // Below format 740 mappings are in the older layout; an item index of -1
    // reads nothing of what follows.
    for (const int version : {739, 0, -5}) {
        SCOPED_TRACE(version);
        writeFile(file->NativePath(), RecordBytes()
                                          .i32(version).i32(0)
                                          .i32(4).raw("Play").i16(10)
                                          .i32(1).i32(2).i32(3).i32(4).i32(0).i32(0).i32(0).i32(0)
                                          .bytes);
        pprefFile54 older;
        older.ReadPref(file);
        EXPECT_EQ(older.vers, version);
        EXPECT_EQ(older.GetMidiProperty(QStringLiteral("Play"))->Type, 4);
    }
    writeFile(file->NativePath(), RecordBytes().i32(740).i32(-1).raw("trailing junk").bytes);
    pprefFile54 empty;
    empty.ReadPref(file);
    EXPECT_EQ(empty.ValueDict->Count(), 0);
}

TEST(MidiSetUpFile, AFailedSaveKeepsTheOldFile)
{
    const Ref<platform::FolderItem> file = setupFile(QStringLiteral("kept"));
    pprefFile54 first;
    first.pin(1, QStringLiteral("a"));
    ASSERT_TRUE(first.WritePref(QString(), file));
    const QByteArray old = fileBytes(file->NativePath());

    // A mapping item without a mapping cannot be written: the save fails
    // before anything replaces the old file.
    pprefFile54 broken;
    broken.pin(2, QStringLiteral("a"));
    broken.ValueDict->SetValue(QStringLiteral("Play"), New<pprefItem>(prefcode::Midi, QStringLiteral("Play"), platform::Variant()));
    EXPECT_THROW(broken.WritePref(QString(), file), platform::MissingObjectException);
    EXPECT_EQ(fileBytes(file->NativePath()), old);
    EXPECT_TRUE(QDir(prefmo::GetSettingsFolder(0)->NativePath())
                    .entryList({QStringLiteral(".ptempfile*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    // A file in a folder that does not exist cannot be written.
    EXPECT_FALSE(first.WritePref(QString(), New<platform::FolderItem>(QStringLiteral("/nonexistent folder/x.zhc"))));
}
