// The list key actions over the libraries: the switch between the iTunes
// library and the first own library, and the steps through the libraries,
// which stay on the first and the last.
#include "tests/ui/commands/listkeys/listkeystest.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/library/tabmodule.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Swaps the global settings and library list for ones a test can shape, and puts them back
// afterwards. A test lays out libraries by kind with librariesOfKinds, then presses() repeats an
// action and collects the current library's index after each press, so the expected values read as
// a path through the list.
class LibrariesKeys : public listkeystest::Fixture {
protected:
    void SetUp() override
    {
        listkeystest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        // Set after InitPrefs, so that this value is the one that stands.
        Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
        // A copy of the list, so replacing the shared one leaves the saved entries as they were.
        savedLibraries = tabmodule::libraries();
        savedCurrent = tabmodule::curlib;
        savedUseItunes = Globals::useituneslibrary;
    }
    void TearDown() override
    {
        tabmodule::libraries() = savedLibraries;
        // The index belongs to the saved list, so the two are restored together.
        tabmodule::curlib = savedCurrent;
        Globals::useituneslibrary = savedUseItunes;
        Globals::Prefs = savedPrefs;
        listkeystest::Fixture::TearDown();
    }
    // Libraries of those kinds (0 own, 1 iTunes), the first one current.
    static void librariesOfKinds(std::initializer_list<std::int64_t> kinds)
    {
        QList<Ref<plitLibrary>> all;
        for (const std::int64_t kind : kinds) {
            all.append(New<plitLibrary>());
            all.back()->tmode = kind;
        }
        tabmodule::libraries() = all;
        // An index left from a longer list could point past the end of the new one.
        tabmodule::curlib = 0;
    }
    // The current library after each press of the name.
    static std::vector<qsizetype> presses(const char* name, int count)
    {
        // The current library is not reset between presses: each starts where the one before
        // ended.
        std::vector<qsizetype> current;
        for (int i = 0; i < count; ++i) {
            press(QString::fromLatin1(name));
            current.push_back(tabmodule::curlib);
        }
        return current;
    }

    Ref<pprefs> savedPrefs;
    QList<Ref<plitLibrary>> savedLibraries;
    qsizetype savedCurrent = 0;
    bool savedUseItunes = false;
};

TEST_F(LibrariesKeys, ItunesOrOtherAlternatesWhileTheItunesLibraryIsInUse)
{
    librariesOfKinds({1, 0, 0});
    Globals::useituneslibrary = true;
    // Starting on the second own library shows what "Other" means: the first press goes from 2 to
    // the iTunes library at 0, and the next goes to 1, the first own library, not back to 2.
    tabmodule::curlib = 2;
    EXPECT_EQ(presses("Lists: iTunes Library/Other", 3), (std::vector<qsizetype>{0, 1, 0}));

    Globals::useituneslibrary = false;
    tabmodule::curlib = 0;
    EXPECT_EQ(presses("Lists: iTunes Library/Other", 2), (std::vector<qsizetype>{1, 1}))
        << "not in use: the first own library";
    // The presses before left library 1 current, and it stays current.
    EXPECT_EQ(presses("Lists: iTunes Library", 1), (std::vector<qsizetype>{1})) << "not in use: nothing";
}

TEST_F(LibrariesKeys, LibraryStepsStayOnTheFirstAndTheLast)
{
    librariesOfKinds({1, 0, 0});
    EXPECT_EQ(presses("Lists: Multiple Libraries Next", 3), (std::vector<qsizetype>{1, 2, 2}));
    // Goes on from library 2, where the steps forward ended: 1, then 0, then 0 again. The last
    // check therefore starts on 0.
    EXPECT_EQ(presses("Lists: Multiple Libraries Previous", 3), (std::vector<qsizetype>{1, 0, 0}));
    EXPECT_EQ(presses("Lists: Multiple Libraries Other", 1), (std::vector<qsizetype>{1}))
        << "the first own library";
}

} // namespace
