// Shared pieces of the developer tools' tests: the recording stand-in engine
// bound before anything else, scripted dialog windows, and a bundle below
// HOME whose folder beside it a test fills ("Terminal.txt").
#pragma once

#include "tests/platform/qstring_printer.h"
#include "tests/platform/scratch.h"
#include "tests/support/vorta_standin.h"

#include "base/dialogs/scriptedwindows.h"
#include "platform/softlib.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace developertest {

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program keeps the engine library it binds first: the stand-in.
        VortaStandin::calls();
        VortaStandin::clear();
        previousWindows = SetWindows(&windows);
    }
    void TearDown() override
    {
        SetWindows(previousWindows);
        platform::SetExecutableDirectory(VORTA_STANDIN_BIN);
    }

    // A bundle "<root>/Zembrio/bin" as the executable's folder; the folder
    // beside the bundle, where "Terminal.txt" belongs, is returned.
    QString makeBundle()
    {
        const QString root = scratchFolder("devbundle").NativePath();
        QDir().mkpath(root + QStringLiteral("/Zembrio/bin"));
        platform::SetExecutableDirectory((root + QStringLiteral("/Zembrio/bin")).toStdString());
        return root;
    }

    VortaStandin standin;
    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
};

} // namespace developertest
