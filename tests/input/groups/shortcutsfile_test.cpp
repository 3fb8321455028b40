// The file "key shortcuts": reading it at start-up into the groups, which the
// registration then completes, and writing the groups' keyed shortcuts back.
#include "base/records/bmstream.h"
#include "base/records/keyrecords.h"
#include "base/records/records.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "shortcutstest.h"

#include <QDir>
#include <QFile>

#include <functional>

using platform::New;
using platform::Ref;

namespace {

const QString fileName = QStringLiteral("key shortcuts");
const QString bpmTap = QStringLiteral("BPM tap");
const QString stale = QStringLiteral("Old Action Of An Older Version");

QString settingsPath() { return prefmo::GetSettingsFolder(0)->NativePath(); }

// Writes the file's content as the body gives it.
void writeFile(const std::function<void(bmStream&)>& body)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), fileName, 0, 0);
    ASSERT_TRUE(file);
    body(*file->stbm());
    ASSERT_TRUE(file->Close());
}

// A shortcut record of an older version: 667 holds the key and modifiers only.
void writeVersion667(const Ref<bmStream>& stream, std::int64_t code, bool shift)
{
    const std::int64_t end = writers::writeheader(stream, 667);
    stream->WriteBoolean(false);
    stream->WriteBoolean(shift);
    stream->WriteBoolean(false);
    stream->WriteBoolean(false);
    stream->writeint32(code);
    writers::writenewPos(stream, end);
}

// A record of a version the reader does not accept.
void writeNewerVersion(const Ref<bmStream>& stream)
{
    const std::int64_t end = writers::writeheader(stream, 671);
    stream->writeint32(12345);
    writers::writenewPos(stream, end);
}

class ShortcutsFile : public ShortcutsTest {
protected:
    void SetUp() override
    {
        ShortcutsTest::SetUp();
        QDir(settingsPath()).removeRecursively();
        QDir().mkpath(settingsPath());
    }
    // The start-up with the small vocabulary in place of the program's,
    // through the same steps as GetKeyShortCuts, then the clean-up.
    void startUp()
    {
        resetShortcutState();
        prefs().readKeyShortcutGroups();
        prefs().tsd1 = New<platform::Dictionary>();
        registerSmallVocabulary(prefs());
        prefs().finishKeyShortcutGroups();
        prefs().kregclean();
    }
    // Every action of the vocabulary is in the group with its factory key.
    void expectFactoryGroup(qsizetype group)
    {
        for (const QString& name : smallVocabulary()) {
            SCOPED_TRACE(name.toStdString());
            const Ref<KeyShortcutContainer> key = entryOf(group, name);
            ASSERT_FALSE(key.IsNull());
            EXPECT_TRUE(sameKey(*key, *prefs().kregdef(name)));
        }
        EXPECT_EQ(keybmod::ksdi[group]->dic->Count(), smallVocabulary().size());
    }
};

} // namespace

TEST_F(ShortcutsFile, WithoutStoredGroupsTheStartHasOneGroupOfFactoryKeys)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"no file", [] {}},
        {"a group count of 0", [] { writeFile([](bmStream& st) { st.writeint32(0); }); }},
        {"a negative group count", [] { writeFile([](bmStream& st) { st.writeint32(-3); }); }},
        {"an empty file", [] { writeFile([](bmStream&) {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(settingsPath() + QLatin1Char('/') + fileName);
        c.prepare();
        startUp();
        ASSERT_EQ(keybmod::ksdi.size(), 1);
        EXPECT_EQ(keybmod::ksdi[0]->na, QStringLiteral("Group 1"));
        expectFactoryGroup(0);
        // Registered as the vocabulary spells the names, sorted by name.
        QStringList sorted = smallVocabulary();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        EXPECT_EQ(namesOf(keybmod::ksdi[0]->dic), sorted);
        EXPECT_EQ(keybmod::curShGroup, 0);
        EXPECT_EQ(keybmod::ksd1, keybmod::ksdi[0]->dic);
        EXPECT_EQ(keybmod::ksdi_user.size(), 1);
        ASSERT_FALSE(prefs().tsd2.IsNull());
        EXPECT_EQ(prefs().tsd2->Count(), smallVocabulary().size());
        // The registration's adjustments are on the group's entries.
        EXPECT_EQ(entryOf(0, QStringLiteral("Record to New File: Close"))->notJustMaw, 1);
        EXPECT_EQ(entryOf(0, addSelected)->grouping, 13);
        EXPECT_DOUBLE_EQ(entryOf(0, QStringLiteral("main fade in/out fast"))->fval[0], 3);
    }
}

TEST_F(ShortcutsFile, StoredGroupsSurviveAStartAndAWrite)
{
    writeFile([](bmStream& st) {
        const Ref<bmStream> stream = platform::Self(&st);
        st.writeint32(2);
        st.WriteString(QStringLiteral("Main"));
        st.writeint32(3);
        // The user's key for an action, stored under another letter case.
        st.WriteString(QStringLiteral("lists: ADD selected to main playlist"));
        auto user = shortcut(99, false, false, false, true);
        user->repeat = 4;
        user->grouping = 2;
        user->fval[0] = 0.1;
        writers::WKeys(stream, user);
        st.WriteString(stale);
        writers::WKeys(stream, shortcut(5));
        st.WriteString(bpmTap);
        writeVersion667(stream, 11, true);
        st.WriteString(QStringLiteral("Second"));
        st.writeint32(0);
    });
    startUp();

    ASSERT_EQ(keybmod::ksdi.size(), 2);
    EXPECT_EQ(keybmod::ksdi[0]->na, QStringLiteral("Main"));
    EXPECT_EQ(keybmod::ksdi[1]->na, QStringLiteral("Second"));
    for (qsizetype g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(entryOf(g, stale).IsNull());
        // Nor is it among the keyed shortcuts, which the poller walks and
        // the file keeps.
        EXPECT_FALSE(keybmod::ksdi_user[g]->HasKey(stale));
        const QStringList names = namesOf(keybmod::ksdi[g]->dic);
        for (qsizetype i = 1; i < names.size(); ++i)
            EXPECT_LT(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0) << names[i - 1].toStdString() << " before " << names[i].toStdString();
    }
    // The user's key is kept, with what the record stored; the older record
    // gives its key and ind(0), ind(1) -1.
    const Ref<KeyShortcutContainer> user = entryOf(0, addSelected);
    EXPECT_EQ(user->KeyCode, 99);
    EXPECT_TRUE(user->isCommandKey);
    EXPECT_EQ(user->repeat, 4);
    EXPECT_EQ(user->grouping, 13);
    EXPECT_FLOAT_EQ(float(user->fval[0]), 0.1f);
    const Ref<KeyShortcutContainer> tap = entryOf(0, bpmTap);
    EXPECT_EQ(tap->KeyCode, 11);
    EXPECT_TRUE(tap->isShiftKey);
    EXPECT_EQ(tap->ind[0], -1);
    EXPECT_EQ(tap->ind[1], -1);
    EXPECT_EQ(tap->ind[2], 0);
    EXPECT_EQ(tap->repeat, 0);
    EXPECT_EQ(tap->maingroup, 1);
    // The empty second group holds every action with its factory key.
    expectFactoryGroup(1);

    // Written and read back: the same groups with the same keyed shortcuts.
    auto keyedState = [] {
        QStringList state;
        for (qsizetype g = 0; g < keybmod::ksdi.size(); ++g) {
            state.append(QStringLiteral("group ") + keybmod::ksdi[g]->na);
            const Ref<platform::Dictionary>& keyed = keybmod::ksdi_user[g];
            for (const platform::Variant& name : keyed->Keys()) {
                const auto key = keyed->Value(name).ObjectValue<KeyShortcutContainer>();
                state.append(QStringLiteral("%1 %2 %3%4%5%6 r%7 g%8 i%9 n%10 f%11 %12")
                                 .arg(name.StringValue())
                                 .arg(key->KeyCode)
                                 .arg(int(key->IsAltKey))
                                 .arg(int(key->isShiftKey))
                                 .arg(int(key->IsControlkey))
                                 .arg(int(key->isCommandKey))
                                 .arg(key->repeat)
                                 .arg(key->grouping)
                                 .arg(key->ind[0])
                                 .arg(key->notJustMaw)
                                 .arg(key->fval[0])
                                 .arg(key->fvaltypestr[0]));
            }
        }
        return state;
    };
    const QStringList before = keyedState();
    prefs().PutKeyShortcuts();
    const QByteArray written = [] {
        QFile file(settingsPath() + QLatin1Char('/') + fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_FALSE(written.isEmpty());
    EXPECT_FALSE(written.contains(stale.toUtf8()));
    startUp();
    EXPECT_EQ(keyedState(), before);
    ASSERT_EQ(keybmod::ksdi.size(), 2);
    EXPECT_EQ(keybmod::ksdi[1]->na, QStringLiteral("Second"));

    // Only keyed shortcuts are written: a cleared key is absent from the file
    // and comes back with the factory key at the next start.
    entryOf(0, addSelected)->KeyCode = -1;
    keybmod::removeUnsetshortcutsUser();
    prefs().PutKeyShortcuts();
    startUp();
    EXPECT_TRUE(sameKey(*entryOf(0, addSelected), *prefs().kregdef(addSelected)));
    EXPECT_EQ(entryOf(0, addSelected)->repeat, 0);
}

TEST_F(ShortcutsFile, DamagedOrCutFilesKeepWhatCouldBeRead)
{
    writeFile([](bmStream& st) {
        const Ref<bmStream> stream = platform::Self(&st);
        // Three groups announced, two written, the second cut short.
        st.writeint32(3);
        st.WriteString(QStringLiteral("Main"));
        st.writeint32(2);
        st.WriteString(addSelected);
        writeNewerVersion(stream);
        st.WriteString(bpmTap);
        writers::WKeys(stream, shortcut(11));
        st.WriteString(QStringLiteral("Two"));
        // A huge entry count with nothing after it.
        st.writeint32(2'000'000'000);
    });
    startUp();
    ASSERT_EQ(keybmod::ksdi.size(), 2);
    EXPECT_EQ(keybmod::ksdi[0]->na, QStringLiteral("Main"));
    EXPECT_EQ(keybmod::ksdi[1]->na, QStringLiteral("Two"));
    // The unreadable record left its action out, so the registration gave
    // it a fresh factory shortcut; the record after it was read.
    ASSERT_FALSE(entryOf(0, addSelected).IsNull());
    EXPECT_TRUE(sameKey(*entryOf(0, addSelected), *prefs().kregdef(addSelected)));
    EXPECT_EQ(entryOf(0, bpmTap)->KeyCode, 11);
    expectFactoryGroup(1);
}

TEST_F(ShortcutsFile, ReadingRegistersTheProgramsVocabularyIntoEveryGroup)
{
    writeFile([](bmStream& st) {
        const Ref<bmStream> stream = platform::Self(&st);
        st.writeint32(2);
        for (const char* group : {"Main", "Main"}) {
            st.WriteString(QString::fromUtf8(group));
            st.writeint32(1);
            st.WriteString(stale);
            writers::WKeys(stream, shortcut(5));
        }
    });
    prefs().GetKeyShortCuts(nullptr);
    // Two groups of the same name; each holds every registered name with
    // the factory key, and the stored one until the clean-up.
    ASSERT_EQ(keybmod::ksdi.size(), 2);
    EXPECT_EQ(keybmod::ksdi[1]->na, QStringLiteral("Main"));
    ASSERT_FALSE(prefs().tsd1.IsNull());
    for (qsizetype g = 0; g < 2; ++g) {
        EXPECT_EQ(keybmod::ksdi[g]->dic->Count(), prefs().tsd1->Count() + 1);
        EXPECT_FALSE(entryOf(g, stale).IsNull());
        for (const platform::Variant& name : prefs().tsd1->Keys()) {
            const Ref<KeyShortcutContainer> key = entryOf(g, name.StringValue());
            ASSERT_FALSE(key.IsNull()) << name.StringValue().toStdString();
            EXPECT_TRUE(sameKey(*key, *prefs().kregdef(name.StringValue()))) << name.StringValue().toStdString();
        }
        // The keyed set: the stored key and the factory keys.
        qsizetype keyed = 0;
        for (const platform::Variant& value : keybmod::ksdi[g]->dic->Values())
            keyed += value.ObjectValue<KeyShortcutContainer>()->KeyCode != -1;
        EXPECT_EQ(keybmod::ksdi_user[g]->Count(), keyed);
        EXPECT_TRUE(keybmod::ksdi_user[g]->HasKey(stale));
    }
    EXPECT_EQ(keybmod::curShGroup, 0);
    EXPECT_EQ(keybmod::ksd1, keybmod::ksdi[0]->dic);
    prefs().kregclean();
    EXPECT_TRUE(entryOf(0, stale).IsNull());
    EXPECT_TRUE(entryOf(1, stale).IsNull());
}
