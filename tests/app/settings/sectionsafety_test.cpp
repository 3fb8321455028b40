// What the settings sections kept in files of their own do with files they
// cannot write or cannot read whole: an old file stays as it was, and a
// damaged file costs neither its own readable part nor the other sections.
#include "base/files/foitem.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "model/songs/notes.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "sectiontest.h"
#include "model/wording/wordreplacementlist.h"
#include "model/wording/wordreplacements.h"
#include "ui/kit/wording/wordusagemod.h"
#include "model/decks/mainadjustmodule.h"
#include "base/files/fomodule.h"
#include "base/values/tabclass.h"

#include <QDirIterator>
#include <QMap>

using Globals::Prefs;
using platform::New;
using platform::Ref;

namespace {

// Every file below the settings folder with its bytes.
QMap<QString, QByteArray> snapshot()
{
    // The keys are paths below the settings folder and begin with "/", as only the folder's own
    // length is cut off. Hidden files are included, so a temporary file left behind would show as
    // a difference.
    QMap<QString, QByteArray> files;
    QDirIterator it(settingsFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(settingsFolder().size()), fileBytes(path));
    }
    return files;
}

Ref<effepres> preset(const QString& name)
{
    auto p = New<effepres>(effepres::kindChain);
    p->nname = name;
    return p;
}

// Each test starts with one object named "A" in the sections and a tempo of 1.05. A test then
// writes, changes or clears them, and reads back to see what survived.
class SectionSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshSectionSettings();
        Module2::tempomodedefinep = New<tempoModeDefine>();
        fill(QStringLiteral("A"), 1.05);
    }
    void TearDown() override
    {
        prefmo::prefFiletemp = nullptr;
        Module2::tempomodedefinep = nullptr;
    }

    // Every section's objects, told apart by the name and the number.
    static void fill(const QString& name, double tempo)
    {
        auto t = New<fadtem>();
        t->name = name;
        // The list and the default share one object.
        MoreGlobals::fadtemlist = {t};
        MoreGlobals::DefaultFadeval = t;
        auto userTab = New<TabClass>();
        userTab->Constructor(false);
        // The name is given after Constructor() has set the tab up.
        userTab->Name = name;
        Globals::MainTabs = {userTab};
        effm::Presets = {preset(name)};
        auto setup = New<tempoModeSetup>();
        setup->type_set(1);
        setup->name = name;
        Module2::tempoModePreset = {setup};
        // A tempo has no name, so the number marks which fill it came from: 1.05 for "A", 0.5 for
        // "B".
        mainadjustmodule::tempov = tempo;
        wordUsageMod::WordReplacementsp = New<wordReplacements>();
        wordUsageMod::WordReplacementsp->theLists[0]->add(name, name);
    }
    static void clearAll()
    {
        // Nothing of the last fill may stay in these globals, or a section that was not read would
        // look as if it had been.
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        Globals::MainTabs.clear();
        effm::Presets.clear();
        Module2::tempoModePreset.clear();
        mainadjustmodule::tempov = 1;
        wordUsageMod::WordReplacementsp = nullptr;
        Module2::tempoModeDefaultv = {};
        Globals::DefaultTabsCreated = false;
        prefmo::groupingTypesp = {};
        prefmo::applaunchp = {};
    }
    static void writeAll()
    {
        // The calls match those in readAll() one for one; a section added to one has to be added
        // to the other.
        Prefs->Putfadtems();
        Prefs->PutTabs();
        Prefs->putEff();
        Prefs->putprefs68u();
        Prefs->putMisc();
        Prefs->putMiscObjects();
        Prefs->putMainAdjust();
    }
    static void readAll()
    {
        Prefs->Getfadtems();
        Prefs->GetTabs();
        Prefs->getEff();
        Prefs->getprefs68u();
        Prefs->getMisc();
        Prefs->getMiscObjects();
        Prefs->getMainAdjust();
    }
};

TEST_F(SectionSafety, WhileAFactorySetIsInForceNoFileIsWritten)
{
    writeAll();
    const QMap<QString, QByteArray> before = snapshot();
    // Two empty snapshots would also be equal, so this makes sure that the first write did leave
    // files to protect.
    ASSERT_GE(before.size(), 8);
    // A value here means that a factory set is in force. It points at the settings folder itself,
    // so the user's own files are the ones at risk.
    prefmo::prefFiletemp = fomodule::newfoitem(New<platform::FolderItem>(settingsFolder()));
    // The objects now differ from what the files hold, so any section written after this would
    // change the snapshot.
    fill(QStringLiteral("B"), 0.5);
    writeAll();
    EXPECT_EQ(snapshot(), before);
}

// A file cut inside a record is read up to the cut, and the other sections
// are read whole.
TEST_F(SectionSafety, ADamagedFileCostsOnlyWhatIsDamaged)
{
    const QString files[] = {"transitions/000A", "tabs/00A", "effect chains_", "681u", "misc_", "miscs_",
                             "mainadjust prefs"};
    writeAll();
    const QMap<QString, QByteArray> whole = snapshot();
    for (const QString& damaged : files) {
        SCOPED_TRACE(damaged.toStdString());
        // The files are put back whole on every round, so exactly one is damaged at a time.
        for (auto it = whole.begin(); it != whole.end(); ++it)
            writeFile(settingsFolder() + it.key(), it.value());
        // A name that is not in the snapshot gives empty bytes, which the next check catches, so a
        // misspelled entry cannot pass unnoticed.
        const QByteArray bytes = whole.value(QLatin1Char('/') + damaged);
        ASSERT_GT(bytes.size(), 12);
        // Twelve bytes end inside the content. In "misc_", for example, they are the two leading
        // bytes, the four of the section number and the first six of the first list.
        writeFile(settingsFile(damaged), bytes.left(12));
        clearAll();
        // The damage has to be dealt with inside each section's read: an exception that got out
        // would keep the sections after it from being read.
        EXPECT_NO_THROW(readAll());
        if (damaged != QStringLiteral("transitions/000A"))
            EXPECT_EQ(MoreGlobals::fadtemlist.first()->name, QStringLiteral("A"));
        if (damaged != QStringLiteral("tabs/00A"))
            EXPECT_EQ(Globals::MainTabs.first()->Name, QStringLiteral("A"));
        if (damaged != QStringLiteral("effect chains_")) {
            ASSERT_EQ(effm::Presets.size(), 1u);
            EXPECT_EQ(effm::Presets[0]->nname, QStringLiteral("A"));
        }
        if (damaged != QStringLiteral("681u")) {
            ASSERT_EQ(Module2::tempoModePreset.size(), 1);
            EXPECT_EQ(Module2::tempoModePreset[0]->name, QStringLiteral("A"));
        }
        // The damaged "miscs_" may lose its words, but a set has to exist afterwards, because it
        // is used without a check for null.
        if (damaged != QStringLiteral("miscs_"))
            EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[0]->Count(), 1);
        else
            EXPECT_TRUE(wordUsageMod::WordReplacementsp);
        // The 1.05 is compared exactly, so the file has to keep the number in full. The 1.0 is the
        // value clearAll() set.
        EXPECT_EQ(mainadjustmodule::tempov, damaged == QStringLiteral("mainadjust prefs") ? 1.0 : 1.05);
        // The lists "misc_" keeps exist whatever it held.
        EXPECT_TRUE(prefmo::groupingTypesp[0] && prefmo::groupingTypesp[1] && prefmo::applaunchp[0]);
    }
}

TEST_F(SectionSafety, WithoutFilesEverySectionHasItsDefaults)
{
    clearAll();
    // A store of the test's own, so that the check below can tell whether the read kept this
    // object or put another in its place.
    const Ref<effectdefaultstore> effectDefaults = New<effectdefaultstore>();
    Globals::effectdefaultstorep = effectDefaults;
    readAll();
    ASSERT_EQ(MoreGlobals::fadtemlist.size(), 1);
    // The single transition made for the empty list is also the default one, the same object and
    // not a copy.
    EXPECT_EQ(MoreGlobals::DefaultFade(), MoreGlobals::fadtemlist.first());
    ASSERT_EQ(Globals::MainTabs.size(), 1);
    // One tab exists after the read, yet the flag stays false as clearAll() left it.
    EXPECT_FALSE(Globals::DefaultTabsCreated);
    EXPECT_TRUE(effm::Presets.empty());
    for (const Ref<tempoModeSetup>& slot : Module2::tempoModeDefaultv)
        EXPECT_FALSE(slot);
    EXPECT_TRUE(Module2::tempoModePreset.isEmpty());
    EXPECT_EQ(mainadjustmodule::tempov, 1);
    EXPECT_EQ(Globals::effectdefaultstorep, effectDefaults);
    ASSERT_TRUE(wordUsageMod::WordReplacementsp);
    EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[0]->Count(), 0);
    // clearAll() set these three to null, so the read has made them, although there was no "misc_"
    // to read.
    for (const Ref<groupingTypeS>& list : {prefmo::groupingTypesp[0], prefmo::groupingTypesp[1], prefmo::applaunchp[0]}) {
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Count(), 0);
    }
}

} // namespace
