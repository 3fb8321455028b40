// Helpers of the library record tests: a fresh library catalogue, string
// pools and playlist song table for each test, and the fixtures written by
// scripts/make-library-record-fixtures.
#pragma once

#include "base/globals/globalobjects.h"
#include "model/songs/dcst.h"
#include "platform/dictionary.h"
#include "tests/app/recordtest.h"
#include "model/library/groupingmodule.h"
#include "model/library/tabmodule.h"

class LibraryRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dcst::Init();
        tabmodule::libraries() = {platform::New<plitLibrary>(), platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::PlaylistTrackDict = platform::New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
        GroupingModule::LastUniqueID = 0;
    }
    void TearDown() override
    {
        tabmodule::libraries().clear();
        Globals::PlaylistTrackDict = nullptr;
    }
};

// The fixture of that name from scripts/make-library-record-fixtures.
inline QByteArray libraryFixture(const QString& name)
{
    const QString path = QStringLiteral(ZEMBRIO_LIBRARY_RECORD_FIXTURES "/") + name;
    const QByteArray bytes = fileBytes(path);
    EXPECT_FALSE(bytes.isEmpty()) << "missing fixture " << path.toStdString();
    return bytes;
}
