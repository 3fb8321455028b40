// The fade templates kept one per file in the settings folder's group
// "transitions", with the default template's position in "ppreffs".
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "sectiontest.h"

#include <algorithm>

using Globals::Prefs;
using platform::New;
using platform::Ref;

namespace {

const QString templatesGroup = QStringLiteral("transitions");

Ref<fadtem> templ(const QString& name, std::int64_t fadeOut)
{
    auto t = New<fadtem>();
    t->name = name;
    t->FadeOutMS = fadeOut;
    return t;
}

class FadeTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshSectionSettings();
        forget();
    }
    // The templates as a new start finds them: none.
    static void forget()
    {
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
    }
    // Saves the list with the default at `selected`, then reads it back as
    // a new start does, "ppreffs" included.
    static void save(const QList<Ref<fadtem>>& list, qsizetype selected)
    {
        MoreGlobals::fadtemlist = list;
        MoreGlobals::DefaultFadeval = selected >= 0 ? list[selected] : nullptr;
        Prefs->st = New<pprefFile>();
        Prefs->Putfadtems();
        Prefs->st->WritePref(QStringLiteral("ppreffs"));
    }
    static void load()
    {
        forget();
        Prefs->st = New<pprefFile>();
        Prefs->st->ReadPref(QStringLiteral("ppreffs"));
        Prefs->Getfadtems();
    }
    static QStringList names()
    {
        QStringList all;
        for (const Ref<fadtem>& t : MoreGlobals::fadtemlist)
            all << t->name + QLatin1Char('/') + QString::number(t->FadeOutMS);
        return all;
    }
};

TEST_F(FadeTemplates, WithoutStoredTemplatesOneNewTemplateIsTheDefault)
{
    Prefs->Getfadtems();
    ASSERT_EQ(MoreGlobals::fadtemlist.size(), 1);
    const Ref<fadtem>& only = MoreGlobals::fadtemlist.first();
    EXPECT_EQ(MoreGlobals::DefaultFade(), only);
    EXPECT_EQ(only->name, QString());
    EXPECT_DOUBLE_EQ(only->SampleGain, 0.33);
    EXPECT_DOUBLE_EQ(only->SamplePitch, 0.5);
    EXPECT_DOUBLE_EQ(only->SampleTempo, 0.5);
}

TEST_F(FadeTemplates, SavedListReadsBackWithItsDefault)
{
    // Two templates of one name, one of digits and signs alone.
    QDir().mkpath(settingsFile(templatesGroup));
    writeFile(settingsFile(templatesGroup) + QStringLiteral("/.hidden"), "x");
    save({templ(QStringLiteral("Long Fade 2"), 1), templ(QStringLiteral("Beta"), 2), templ(QStringLiteral("Beta"), 3),
          templ(QStringLiteral("12 / 3!"), 4), templ(QStringLiteral("K\u00e4se-\u00f6l"), 5)},
         2);
    EXPECT_EQ(groupFiles(templatesGroup), (QStringList{"000LongFade", "001Beta", "002Beta", "003", "004K\u00e4se\u00f6l"}));
    EXPECT_EQ(Prefs->st->gin(QStringLiteral("selectedfadtem"), -1), 2);

    load();
    // Sorted by name; the default is the template that was saved third.
    // (Templates of one name keep no particular order.)
    QStringList read = names();
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (QStringList{"12 / 3!/4", "Beta/2", "Beta/3", "K\u00e4se-\u00f6l/5", "Long Fade 2/1"}));
    EXPECT_EQ(MoreGlobals::fadtemlist.last()->name, QStringLiteral("Long Fade 2"));
    ASSERT_TRUE(MoreGlobals::DefaultFade());
    EXPECT_EQ(MoreGlobals::DefaultFade()->FadeOutMS, 3);
    EXPECT_TRUE(QFile::exists(settingsFile(templatesGroup) + QStringLiteral("/.hidden")));
}

TEST_F(FadeTemplates, SavingRemovesTheFilesOfDeletedAndRenamedTemplates)
{
    save({templ(QStringLiteral("A"), 1), templ(QStringLiteral("B"), 2), templ(QStringLiteral("C"), 3)}, 0);
    writeFile(settingsFile(templatesGroup) + QStringLiteral("/.hidden"), "x");
    save({templ(QStringLiteral("A"), 1), templ(QStringLiteral("Renamed"), 3)}, 1);
    EXPECT_EQ(groupFiles(templatesGroup), (QStringList{"000A", "001Renamed"}));
    EXPECT_TRUE(QFile::exists(settingsFile(templatesGroup) + QStringLiteral("/.hidden")));
    load();
    EXPECT_EQ(names(), (QStringList{"A/1", "Renamed/3"}));
    EXPECT_EQ(MoreGlobals::DefaultFade()->name, QStringLiteral("Renamed"));
}

TEST_F(FadeTemplates, ATemplateThatCannotBeWrittenKeepsItsOldFile)
{
    save({templ(QStringLiteral("A"), 1), templ(QStringLiteral("B"), 2)}, 0);
    // A is renamed, and its new file cannot be put in place.
    blockFile(settingsFile(templatesGroup) + QStringLiteral("/000Z"));
    save({templ(QStringLiteral("Z"), 9), templ(QStringLiteral("B"), 7)}, 0);
    // Nothing is removed while a template failed: A's old file is its only
    // copy. B's new version is in place; the failed default selects nothing.
    EXPECT_TRUE(QFile::exists(settingsFile(templatesGroup) + QStringLiteral("/000A")));
    EXPECT_EQ(Prefs->st->gin(QStringLiteral("selectedfadtem"), -1), 0);
    QDir(settingsFile(templatesGroup) + QStringLiteral("/000Z")).removeRecursively();
    load();
    EXPECT_EQ(names(), (QStringList{"A/1", "B/7"}));
}

TEST_F(FadeTemplates, UnreadableFilesAndAStoredPositionOutsideTheListAreSkipped)
{
    save({templ(QStringLiteral("A"), 1), templ(QStringLiteral("B"), 2), templ(QStringLiteral("C"), 3)}, 2);
    // B's file holds a record of a version the reader refuses; the stored
    // default, position 2, is then past the shortened list.
    ASSERT_TRUE(sectionfiles::write(templatesGroup, QStringLiteral("001B"), [](const Ref<bmStream>& s) {
        const std::int64_t end = writers::writeheader(s, 669);
        writers::writenewPos(s, end);
    }));
    load();
    EXPECT_EQ(names(), (QStringList{"A/1", "C/3"}));
    EXPECT_EQ(MoreGlobals::DefaultFade()->name, QStringLiteral("A"));
}

} // namespace
