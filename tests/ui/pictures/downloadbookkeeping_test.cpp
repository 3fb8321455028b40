// The web downloads' bookkeeping: the addresses of earlier runs read back
// from the name files under "img download" on the desktop, found whatever
// their letter case, and a saved page's picture sources rewritten to the
// local names without touching the text around them.
#include "ui/pictures/wapic.h"
#include "ui/pictures/web/httpdownmod.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Every test starts and ends with an empty alr and without the "img download" folder, because both
// outlive a single test. nameFile lays out the files that alreadyThisFileT reads into alr, where
// alreadyThisFileN looks an address up. saved makes the picture records whose names updateSources
// looks for in a page.
class DownloadBookkeeping : public ::testing::Test {
protected:
    void SetUp() override
    {
        httpdownmod::alr.clear();
        root = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/img download");
        // Clearing before the test as well as after it means a run that was broken off leaves no
        // name files for the next one to read.
        QDir(root).removeRecursively();
    }
    void TearDown() override
    {
        QDir(root).removeRecursively();
        httpdownmod::alr.clear();
    }
    void nameFile(const QString& folder, const QString& name, const QByteArray& lines)
    {
        // QFile makes no folders, so the path has to exist before the file is opened; mkpath also
        // succeeds when it is already there.
        QDir().mkpath(root + "/" + folder);
        QFile file(root + "/" + folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
    static Ref<wapic> saved(const QString& name, std::int64_t sma)
    {
        auto picture = New<wapic>();
        picture->pn = name;
        picture->sma = sma;
        return picture;
    }
    QString root;
};

TEST_F(DownloadBookkeeping, EarlierDownloadsAreReadFromEveryNameFileAtAnyDepth)
{
    httpdownmod::alr = {QStringLiteral("kept")};
    httpdownmod::alreadyThisFileT();
    EXPECT_EQ(httpdownmod::alr, QStringList{"kept"}) << "no download folder leaves the list";

    // A name file holds pairs of lines, the picture's name and then its address; just the address
    // goes into the list.
    nameFile("2026-12-31/site.org", "name_url.txt", "a.jpg\nhttp://site.org/1/a.jpg\nb.jpg\nhttp://site.org/2/b.jpg\n");
    // The file name counts in capitals too, and the last "d.jpg" has no address line after it, so
    // it adds nothing.
    nameFile("2026-12-31/site.org/sma", "NAME_URL.TXT", "c.jpg\nhttp://site.org/3/c.jpg\nd.jpg\n");
    nameFile("2026-12-31", "other.txt", "x\nhttp://not/read\n");
    httpdownmod::alreadyThisFileT();
    QStringList found = httpdownmod::alr;
    // Sorted because the order in which the folders are walked is not part of what is checked.
    found.sort();
    // "kept" is gone: once the folder exists, the list is replaced and not added to.
    EXPECT_EQ(found, (QStringList{"http://site.org/1/a.jpg", "http://site.org/2/b.jpg", "http://site.org/3/c.jpg"}));
    EXPECT_TRUE(httpdownmod::alreadyThisFileN(QStringLiteral("HTTP://SITE.ORG/1/A.JPG")));
    EXPECT_FALSE(httpdownmod::alreadyThisFileN(QStringLiteral("http://site.org/9/a.jpg")));
}

TEST_F(DownloadBookkeeping, SourcesBecomeTheLocalNamesAndNothingElseChanges)
{
    struct Case {
        const char* what;
        QString page;
        std::int64_t sma;
        QString expected;
    };
    const Case cases[] = {
        {"double quotes", R"(<p>x</p><img src="http://h/p/a.jpg" alt="a">)", 0, R"(<p>x</p><img src="a.jpg" alt="a">)"},
        {"into sma", R"(<img src="http://h/p/a.jpg">)", 1, R"(<img src="sma/a.jpg">)"},
        {"single quotes keep the text before them", R"(<a href="k.html">keep</a><img src='http://h/a.jpg'>)", 0,
         R"(<a href="k.html">keep</a><img src='a.jpg'>)"},
        {"unquoted", R"(<b title="t">t</b> <img src=http://h/a.jpg border=0>)", 1,
         R"(<b title="t">t</b> <img src=sma/a.jpg border=0>)"},
        {"every source of the name", R"(<img src="http://h/a.jpg"><img src="/x/A.JPG">)", 0,
         R"(<img src="a.jpg"><img src="a.jpg">)"},
        {"a longer name is another picture", R"(<img src="http://h/a.jpg.png">)", 0, R"(<img src="http://h/a.jpg.png">)"},
    };
    for (const Case& c : cases) {
        const QString once = httpdownmod::updateSources(c.page, {saved(QStringLiteral("a.jpg"), c.sma)});
        EXPECT_EQ(once, c.expected) << c.what;
        // A rewritten "sma/a.jpg" still ends in the picture's name and matches again, so it must
        // come out as itself and not as "sma/sma/a.jpg".
        EXPECT_EQ(httpdownmod::updateSources(once, {saved(QStringLiteral("a.jpg"), c.sma)}), once)
            << c.what << ": a second rewrite changes nothing";
    }
    EXPECT_EQ(httpdownmod::updateSources(QStringLiteral("<img src=\"x\">"), {}), QStringLiteral("<img src=\"x\">"));
}

} // namespace
