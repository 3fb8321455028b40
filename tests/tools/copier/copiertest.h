// Shared parts of the copier and folder window tests: the list-window
// fixture (generated skin, manual clock, one injected screen, scripted
// dialog windows), a fresh interface update queue and one empty current
// library.
#pragma once

#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "base/globals/globalobjects.h"
#include "tests/platform/scratch.h"
#include "app/system/threadsuiclass.h"
#include "model/library/tabmodule.h"

namespace copiertest {

inline const QString label = QStringLiteral("tools-wording");

class Fixture : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        savedQueue = Globals::threadsuip;
        Globals::threadsuip = platform::New<threadsuiclass>();
        savedLibraries = tabmodule::libraries();
        savedCurrent = tabmodule::curlib;
        tabmodule::libraries().clear();
        tabmodule::libraries().append(platform::New<plitLibrary>());
        tabmodule::curlib = 0;
    }
    void TearDown() override
    {
        Globals::threadsuip->timed();
        Globals::threadsuip = savedQueue;
        tabmodule::libraries() = savedLibraries;
        tabmodule::curlib = savedCurrent;
        listdialogs::Fixture::TearDown();
    }

    platform::Ref<threadsuiclass> savedQueue;
    QList<platform::Ref<plitLibrary>> savedLibraries;
    qsizetype savedCurrent = 0;
};

} // namespace copiertest
