// A fresh wording state for each test: settings with their defaults, an
// empty current table, no collecting pass or record, the question and
// message windows scripted, and one empty library.
#pragma once

#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "platform/dictionary.h"
#include "ui/kit/wording/textreplace.h"
#include "model/wording/wordreplacementlist.h"
#include "model/wording/wordreplacements.h"
#include "ui/kit/wording/wordusagemod.h"
#include "model/library/tabmodule.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace wordingtest {

// Swaps the global state that the wording code reads for throwaway objects before each test and
// clears it afterwards. Settings and the library list are saved and given back; the current table,
// the obtaining flag, the editor callback and the record are reset instead. textReplace::initB()
// comes last in the set-up because replacement works from data built out of the table and
// settings, so a test that changes either calls it again before its pairs apply.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedLibraries = tabmodule::libraries();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        SetWindows(&windows);
        wordUsageMod::WordReplacementsp = platform::New<wordReplacements>();
        wordUsageMod::obtaining = 0;
        wordUsageMod::showEditorAgain = nullptr;
        textReplace::tempdict = nullptr;
        textReplace::initB();
    }
    void TearDown() override
    {
        // The scripted windows are a member of this fixture, so the global pointer to them has to
        // go before the fixture does.
        SetWindows(nullptr);
        wordUsageMod::WordReplacementsp = nullptr;
        wordUsageMod::obtaining = 0;
        wordUsageMod::showEditorAgain = nullptr;
        textReplace::tempdict = nullptr;
        // Rebuilt while no table is set, so that no pair of this test stays in force for the next.
        textReplace::initB();
        tabmodule::libraries() = savedLibraries;
        Globals::Prefs = savedPrefs;
    }

    // The reference points into the current table, so fetch it again after assigning another
    // WordReplacementsp.
    wordReplacementList& phrases() { return *wordUsageMod::WordReplacementsp->theLists[0]; }
    wordReplacementList& words() { return *wordUsageMod::WordReplacementsp->theLists[1]; }

    // The list's entries as "typed=replacement".
    static QStringList entries(const wordReplacementList& list)
    {
        QStringList out;
        for (qsizetype i = 0; i < list.typedWhenTyped.size(); ++i)
            out.append(list.typedWhenTyped[i] + QLatin1Char('=') + list.secondOpinion[i]);
        return out;
    }
    static platform::Ref<platform::Dictionary> record(const QStringList& texts)
    {
        auto dictionary = platform::New<platform::Dictionary>();
        for (const QString& text : texts)
            dictionary->SetValue(text, true);
        return dictionary;
    }

    ScriptedWindows windows;

private:
    platform::Ref<pprefs> savedPrefs;
    QList<platform::Ref<plitLibrary>> savedLibraries;
};

} // namespace wordingtest
