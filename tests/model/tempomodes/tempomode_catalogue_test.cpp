// The catalogue of factory presets: read type by type from the resources,
// offered in menus, looked up by display name and saved to the desktop; and
// the presets the bundle ships.

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/files/foitem.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "model/tempomodes/tempomodefactorypresets.h"
#include "tests/app/apptest.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// The display names of the type's presets, as its menu offers them.
QStringList menuOf(const tempomodefactorypresets& catalogue, std::int64_t type)
{
    QStringList texts;
    if (const Ref<tempomodefactorypresetsbytype> list = catalogue.listOf(type)) {
        for (const Ref<tempomodefactorypreset>& preset : list->item)
            texts.append(preset->displayname);
    }
    return texts;
}

// Writes a preset of the type at its defaults, with its first value set.
void writePreset(const QString& path, std::int64_t type, double firstValue)
{
    auto define = New<tempoModeDefine>();
    define->Load(type);
    define->params0()->itemlist_float[0]->fval = firstValue;
    tempomodefactorypreset preset;
    preset.td = define;
    preset.file = New<platform::FolderItem>(path);
    preset.writefile();
}

class TempoModeCatalogue : public ::testing::Test {
protected:
    QString typeFolder(const QString& type)
    {
        const QString path = bundle.resources() + QStringLiteral("/tempomode_fpresets/") + type;
        QDir().mkpath(path);
        return path + QLatin1Char('/');
    }

    TestBundle bundle;
};

} // namespace

TEST_F(TempoModeCatalogue, WithoutTheResourceNothingIsOffered)
{
    tempomodefactorypresets catalogue;
    catalogue.readAll();
    EXPECT_TRUE(catalogue.bytype.isEmpty());
    for (std::int64_t type : {-1, 0, 6, 20}) {
        EXPECT_TRUE(menuOf(catalogue, type).isEmpty());
        EXPECT_EQ(catalogue.presetbytypeandname(type, QStringLiteral("Default")), nullptr);
    }
}

TEST_F(TempoModeCatalogue, ReadsEachTypesFolder)
{
    const QString omitpo = typeFolder(QStringLiteral("Omitpo"));
    writePreset(omitpo + QStringLiteral("02_Warm"), 7, 0.3);
    writePreset(omitpo + QStringLiteral("01_Tight"), 7, 0.1);
    writeFile(omitpo + QStringLiteral("03_Broken"), QByteArrayLiteral("ZM-TM-FX\x65\0\0\0"));
    // Filed under another type than its own: its values would not fit.
    writePreset(omitpo + QStringLiteral("04_Stray"), 2, 0.5);
    writePreset(typeFolder(QStringLiteral("Peaker (FX)")) + QStringLiteral("Loud"), 9, 0.9);
    typeFolder(QStringLiteral("Houg TD"));

    tempomodefactorypresets catalogue;
    catalogue.readAll();
    catalogue.readAll();
    ASSERT_EQ(catalogue.bytype.size(), 10);
    EXPECT_EQ(catalogue.bytype[0], nullptr);
    ASSERT_NE(catalogue.bytype[2], nullptr);
    EXPECT_EQ(catalogue.bytype[2]->Count(), 0);
    ASSERT_EQ(catalogue.bytype[7]->Count(), 2) << "read twice, not doubled";
    EXPECT_EQ(menuOf(catalogue, 7), QStringList({"Tight", "Warm"}));
    EXPECT_EQ(menuOf(catalogue, 9), QStringList({"Loud"}));
    EXPECT_TRUE(menuOf(catalogue, 3).isEmpty());
    EXPECT_TRUE(menuOf(catalogue, 11).isEmpty());

    const Ref<tempomodefactorypreset> warm = catalogue.presetbytypeandname(7, QStringLiteral("WARM"));
    ASSERT_NE(warm, nullptr);
    EXPECT_EQ(warm->namejoo, "02_Warm");
    EXPECT_EQ(catalogue.presetbytypeandname(7, QStringLiteral("Stray")), nullptr);
    EXPECT_EQ(catalogue.presetbytypeandname(9, QStringLiteral("Warm")), nullptr);
    EXPECT_EQ(catalogue.presetbytypeandname(-1, QStringLiteral("Warm")), nullptr);

    // Applied to a deck's definition of the type.
    auto deck = New<tempoModeDefine>();
    deck->Load(7);
    warm->applyto(*deck);
    EXPECT_EQ(deck->params0()->itemlist_float[0]->fval, 0.3);
    EXPECT_EQ(deck->lastfactorypresetname, "Warm");
}

// Saving goes to the desktop folder, named "suntitled" when the name window
// is cancelled, and replaces a file of that name; the catalogue stays as the
// resources give it.
TEST_F(TempoModeCatalogue, WriteSavesToTheDesktop)
{
    ScriptedWindows windows;
    SetWindows(&windows);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(desktop);
    auto define = New<tempoModeDefine>();
    define->Load(6);
    define->params0()->itemlist_float[2]->fval = 0.4;

    tempomodefactorypresets catalogue;
    catalogue.write(define);
    const QString saved = desktop + QStringLiteral("/tempomode_fpresets/Pvvppvvp2/suntitled");
    const Ref<tempomodefactorypreset> first = New<tempomodefactorypreset>();
    first->f = New<foitem>(New<platform::FolderItem>(saved));
    ASSERT_TRUE(first->read());
    EXPECT_EQ(first->td->params0()->itemlist_float[2]->fval, 0.4);
    ASSERT_EQ(windows.nameWindows.size(), 1);
    EXPECT_EQ(windows.nameWindows[0]->text, "suntitled");

    define->params0()->itemlist_float[2]->fval = 0.6;
    catalogue.write(define);
    ASSERT_TRUE(first->read());
    EXPECT_EQ(first->td->params0()->itemlist_float[2]->fval, 0.6);

    windows.Script(ScriptedWindows::Type(QStringLiteral("05_Glass")));
    catalogue.write(define);
    EXPECT_TRUE(QFile::exists(desktop + QStringLiteral("/tempomode_fpresets/Pvvppvvp2/05_Glass")));
    // A name no file can have writes nothing.
    windows.Script(ScriptedWindows::Type(QStringLiteral("../escape")));
    catalogue.write(define);
    EXPECT_FALSE(QFile::exists(desktop + QStringLiteral("/tempomode_fpresets/escape")));
    EXPECT_TRUE(catalogue.bytype.isEmpty());
    SetWindows(nullptr);
}

// The bundle's presets: every type has its presets, each read as a preset of
// its folder's type; "Default" holds the factory values and every other
// preset differs from them.
TEST(TempoModeBundledPresets, EveryTypeHasItsPresets)
{
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    tempomodefactorypresets catalogue;
    catalogue.readAll();
    platform::SetExecutableDirectory({});
    ASSERT_EQ(catalogue.bytype.size(), 10);
    for (std::int64_t type = 0; type < 10; ++type) {
        auto factory = New<tempoModeDefine>();
        factory->Load(type);
        factory->factoryreset();
        SCOPED_TRACE(factory->typeStr(-1).toStdString());
        ASSERT_NE(catalogue.bytype[type], nullptr);
        EXPECT_GE(catalogue.bytype[type]->Count(), type == 0 ? 1 : 2);
        for (const Ref<tempomodefactorypreset>& preset : catalogue.bytype[type]->item) {
            EXPECT_EQ(preset->td->type(), type);
            const QList<Ref<tempomodedefineitem>>& values = preset->td->params0()->item;
            ASSERT_EQ(values.size(), factory->params0()->paramCount());
            bool same = true;
            for (qsizetype i = 0; i < values.size(); ++i) {
                same = same && values[i]->fval == factory->params0()->item[i]->fval &&
                       values[i]->ival == factory->params0()->item[i]->ival;
            }
            if (preset->displayname == "Default" || preset->displayname == "Even Bands")
                EXPECT_TRUE(same) << preset->displayname.toStdString();
            else
                EXPECT_FALSE(same) << preset->displayname.toStdString();
        }
    }
    EXPECT_NE(catalogue.presetbytypeandname(6, QStringLiteral("Fine Hop")), nullptr);
}
