// The user tabs kept one per file in the settings folder's group "tabs", the
// older tabs kept in "ppreffs", and the factory tab sets.
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/records/records.h"
#include "app/records/tabrecords.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "sectiontest.h"
#include "base/values/tabclass.h"

using Globals::Prefs;
using platform::New;
using platform::Ref;

namespace {

const QString tabsGroup = QStringLiteral("tabs");

// Constructor is called explicitly after New, and the name is assigned after it.
Ref<TabClass> tab(const QString& name)
{
    auto t = New<TabClass>();
    t->Constructor(false);
    t->Name = name;
    return t;
}

QStringList tabNames()
{
    QStringList names;
    for (const Ref<TabClass>& t : Globals::MainTabs)
        names << t->Name;
    return names;
}

class UserTabs : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshSectionSettings();
        forget();
    }
    void TearDown() override { prefmo::defprefreader(false, QString()); }
    // Clears the tabs in memory but leaves the files alone, so tabs seen after a following GetTabs
    // cannot be leftovers of an earlier save.
    static void forget()
    {
        Globals::MainTabs.clear();
        Globals::ctab = nullptr;
        Globals::Currenttabval = 0;
        Globals::DefaultTabsCreated = false;
    }
    // The saved tabs remain in MainTabs afterwards, so a test that wants to read them from disk
    // calls forget first.
    static void save(const QStringList& names)
    {
        Globals::MainTabs.clear();
        for (const QString& name : names)
            Globals::MainTabs.append(tab(name));
        Prefs->PutTabs();
    }
};

TEST_F(UserTabs, SavedTabsReadBackInOrderAndStaleFilesGo)
{
    QDir().mkpath(settingsFile(tabsGroup));
    // Number 05 lies beyond the three tabs saved next, so no new file overwrites it and PutTabs
    // has to remove it. The hidden file must survive the same clean-up.
    writeFile(settingsFile(tabsGroup) + QStringLiteral("/05Deleted"), "x");
    writeFile(settingsFile(tabsGroup) + QStringLiteral("/.hidden"), "x");
    save({QStringLiteral("Library"), QStringLiteral("My Tab 2"), QStringLiteral("Mix & Cue")});
    // A file name is the two-digit position followed by the letters of the tab's name: "My Tab 2"
    // at index 1 becomes "01MyTab". The full name has to come from the record, as the read below
    // returns it with its spaces and digit.
    EXPECT_EQ(groupFiles(tabsGroup), (QStringList{"00Library", "01MyTab", "02MixCue"}));
    EXPECT_TRUE(QFile::exists(settingsFile(tabsGroup) + QStringLiteral("/.hidden")));

    forget();
    // Index 5 is past the three tabs, so the read brings it down to the last one, 2, and ctab must
    // follow.
    Globals::Currenttabval = 5;
    Prefs->GetTabs();
    EXPECT_EQ(tabNames(), (QStringList{"Library", "My Tab 2", "Mix & Cue"}));
    EXPECT_TRUE(Globals::DefaultTabsCreated);
    EXPECT_EQ(Globals::Currenttabval, 2);
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[2]);
}

TEST_F(UserTabs, WithoutStoredTabsOneNewTabIsCurrent)
{
    struct Case {
        const char* what;
        std::int64_t stored;
        std::int64_t current;
    };
    // With a single new tab, 0 is the only valid index, so 3 comes down to it and -4 comes up to
    // it.
    const Case cases[] = {{"index 0", 0, 0}, {"index past the tabs", 3, 0}, {"negative index", -4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left its new tab in MainTabs; without this the next one would not
        // start empty.
        forget();
        Globals::Currenttabval = c.stored;
        Prefs->GetTabs();
        ASSERT_EQ(Globals::MainTabs.size(), 1);
        EXPECT_EQ(Globals::Currenttabval, c.current);
        EXPECT_EQ(Globals::ctab, Globals::MainTabs[0]);
        EXPECT_FALSE(Globals::DefaultTabsCreated);
    }
}

TEST_F(UserTabs, UnreadableTabFilesAreSkipped)
{
    save({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Replaces the middle file with a record that ends right after its header. The write is
    // asserted because a failure would leave the good "01B" in place and test nothing.
    ASSERT_TRUE(sectionfiles::write(tabsGroup, QStringLiteral("01B"), [](const Ref<bmStream>& s) {
        const std::int64_t end = writers::writeheader(s, 689);
        writers::writenewPos(s, end);
    }));
    forget();
    Prefs->GetTabs();
    EXPECT_EQ(tabNames(), (QStringList{"A", "C"}));
}

TEST_F(UserTabs, ATabThatCannotBeWrittenKeepsItsOldFile)
{
    save({QStringLiteral("A"), QStringLiteral("B")});
    // Z will take position 0, so its file would be "00Z"; blocking that path makes just this tab's
    // write fail. "00A" would otherwise be removed as stale, but is now the only stored copy for
    // that position.
    blockFile(settingsFile(tabsGroup) + QStringLiteral("/00Z"));
    save({QStringLiteral("Z"), QStringLiteral("B")});
    EXPECT_TRUE(QFile::exists(settingsFile(tabsGroup) + QStringLiteral("/00A")));
    EXPECT_TRUE(QFile::exists(settingsFile(tabsGroup) + QStringLiteral("/01B")));
}

TEST_F(UserTabs, FactoryTabsReplaceTheTabsWithoutWritingAnything)
{
    TestBundle bundle;
    const QString set = bundle.resources() + QStringLiteral("/defaults/main/set");
    QDir().mkpath(set + QStringLiteral("/tabs"));
    // The factory set's tab files, written as the settings folder's are.
    save({QStringLiteral("Factory One"), QStringLiteral("Factory Two")});
    for (const QString& name : groupFiles(tabsGroup))
        QFile::copy(settingsFile(tabsGroup) + QLatin1Char('/') + name, set + QStringLiteral("/tabs/") + name);
    // Saving again removes the factory files from the settings folder, so the names expected below
    // can only come from the copies in the bundle.
    save({QStringLiteral("Mine")});
    const QStringList before = groupFiles(tabsGroup);

    Globals::MainTabs = {tab(QStringLiteral("Mine"))};
    // A leftover count of 3 disagrees with the two factory tabs; the read must neither follow it
    // nor leave the key behind.
    Prefs->st->pin(3, QStringLiteral("maintabcount"));
    Prefs->ReadTabsOnly(QString());
    EXPECT_EQ(tabNames(), (QStringList{"Factory One", "Factory Two"}));
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[0]);
    EXPECT_EQ(Prefs->skiptabread, 1);
    EXPECT_FALSE(prefmo::prefFiletemp);
    EXPECT_FALSE(Prefs->st->ValueDict->HasKey(QStringLiteral("maintabcount")));
    EXPECT_EQ(groupFiles(tabsGroup), before);
}

} // namespace
