// The printed list of keyboard shortcuts: the dialogs are answered by a test
// chooser that confirms into a PDF file (read back with pdftotext -layout)
// or a picture of the page. Two columns under "Action" and "Key", the later
// groups under their names after two blank lines, the banding, the page
// break at four top margins above the foot, and a page too short for the
// titles and one line refused.
#include "tests/ui/dialogs/shortcuts/shortwintest.h"

#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "ui/dialogs/shortcuts/keyshortcutprinter.h"
#include "ui/lists/printing/printchooser.h"
#include "ui/lists/printing/printersetup.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

using platform::Ref;

namespace {

class TestChooser : public PrintChooser {
public:
    bool PageSetup(PrinterSetup& setup) override
    {
        setup.Printer()->setPageSize(QPageSize(paper, QPageSize::Point));
        setup.Printer()->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
        return true;
    }
    Ref<platform::Graphics> Print(PrinterSetup& setup) override
    {
        if (page)
            return platform::Graphics::ForPicture(page);
        setup.Printer()->setOutputFormat(QPrinter::PdfFormat);
        setup.Printer()->setOutputFileName(pdfPath);
        return platform::Graphics::ForPrinter(setup.Printer());
    }
    QSizeF paper{612, 792};
    // The printable area's edge and the paper's edge beyond it count both:
    // margins of 18 give a left and top margin of 36.
    double margin = 18;
    QString pdfPath;
    Ref<platform::Picture> page;
};

class ShortcutPrinting : public shortwintest::Fixture {
protected:
    void SetUp() override
    {
        shortwintest::Fixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        chooser.pdfPath = dir.filePath(QStringLiteral("keys.pdf"));
        previousChooser = printing::SetChooser(&chooser);
    }
    void TearDown() override
    {
        printing::SetChooser(previousChooser);
        shortwintest::Fixture::TearDown();
    }
    // Groups with n keyed actions each ("<group> action k", key k + 1).
    void keyedGroups(const QStringList& names, int n)
    {
        for (const QString& name : names) {
            auto group = platform::New<ksdict>(name);
            for (int k = 0; k < n; ++k)
                group->dic->SetValue(QStringLiteral("%1 action %2").arg(name).arg(k, 3, 10, QLatin1Char('0')),
                                     shortwintest::key(k + 1));
            keybmod::ksdi.append(group);
        }
        keybmod::removeUnsetshortcutsUser();
        keybmod::curShGroupSet(0);
    }
    // The text of the pages, page by page, as pdftotext lays it out.
    QStringList pages() const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chooser.pdfPath, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QStringList split = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!split.isEmpty() && split.last().trimmed().isEmpty())
            split.removeLast();
        return split;
    }
    static QStringList lines(const QString& page)
    {
        QStringList kept;
        for (const QString& line : page.split(QLatin1Char('\n')))
            kept.append(line.trimmed());
        return kept;
    }

    QTemporaryDir dir;
    TestChooser chooser;
    PrintChooser* previousChooser = nullptr;
};

TEST_F(ShortcutPrinting, TwoColumnsUnderTheTitlesAndEachLaterGroupUnderItsName)
{
    keyedGroups({"Main", "Second"}, 2);
    // A record still in the keyed set whose key was cleared prints no row.
    keybmod::ksdi[1]->dic->Value(QStringLiteral("Second action 000")).ObjectValue<KeyShortcutContainer>()->KeyCode =
        -1;
    platform::New<KeyShortcutPrinter>()->Print();
    const QStringList text = pages();
    ASSERT_EQ(text.size(), 1);
    const QStringList l = lines(text[0]);
    const qsizetype caption = l.indexOf(QStringLiteral("Zembrio Keyboard Shortcuts"));
    ASSERT_GE(caption, 0) << text[0].toStdString();
    ASSERT_GT(l.size(), caption + 6);
    EXPECT_TRUE(l[caption + 1].startsWith(QStringLiteral("Action"))) << l[caption + 1].toStdString();
    EXPECT_TRUE(l[caption + 1].endsWith(QStringLiteral("Key")));
    EXPECT_TRUE(l[caption + 2].startsWith(QStringLiteral("Main action 000")));
    EXPECT_TRUE(l[caption + 2].endsWith(QStringLiteral("S"))) << "key code 1: S";
    EXPECT_TRUE(l[caption + 3].startsWith(QStringLiteral("Main action 001")));
    EXPECT_TRUE(l[caption + 4].isEmpty());
    EXPECT_TRUE(l[caption + 5].isEmpty()) << "two blank lines before a group's name";
    EXPECT_EQ(l[caption + 6], QStringLiteral("Second"));
    EXPECT_TRUE(l[caption + 7].startsWith(QStringLiteral("Second action 001")));
    EXPECT_FALSE(text[0].contains(QStringLiteral("Second action 000")));
}

TEST_F(ShortcutPrinting, RowsOneThreeAndSoOnLieOnTheBand)
{
    keyedGroups({"Main", "Second"}, 3);
    chooser.page = platform::New<platform::Picture>(612, 792);
    {
        const Ref<platform::Graphics> white = platform::Graphics::ForPicture(chooser.page);
        white->SetForeColor(platform::Color{255, 255, 255});
        white->FillRect(0, 0, 612, 792);
    }
    platform::New<KeyShortcutPrinter>()->Print();
    // The baselines as the printer advances them.
    const Ref<platform::Graphics> measure = platform::Graphics::ForPicture(platform::New<platform::Picture>(8, 8));
    measure->SetTextFont(QStringLiteral("geneva"));
    measure->SetTextSize(14);
    const std::int64_t caption = measure->TextHeight();
    measure->SetTextSize(12);
    const std::int64_t line = measure->TextHeight();
    const std::int64_t first = 36 + caption + line;
    // Group 0's rows 0 to 2, then two blank lines and the name, group 1's.
    const std::vector<std::int64_t> baselines = {first, first + line, first + 2 * line, first + 6 * line,
                                                 first + 7 * line};
    const std::vector<bool> banded = {true, false, true, false, true};
    for (std::size_t i = 0; i < baselines.size(); ++i) {
        const platform::Color c = chooser.page->Pixel(36 + 360, baselines[i] + 4 + line / 2);
        EXPECT_EQ(c == (platform::Color{239, 239, 239}), banded[i]) << "row " << i << ": " << int(c.red);
    }
    // The key column begins 380 points right of the margin: ink there on the
    // first row, none between the action's name and it.
    const auto inked = [&](std::int64_t from, std::int64_t to, std::int64_t baseline) {
        for (std::int64_t x = from; x < to; ++x)
            for (std::int64_t y = baseline - line / 2; y < baseline; ++y)
                if (chooser.page->Pixel(x, y).red < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(36 + 380, 36 + 400, first));
    EXPECT_FALSE(inked(36 + 200, 36 + 378, first));
    EXPECT_TRUE(inked(36, 36 + 100, first));
    guitest::saveScreen(shortwintest::label, QStringLiteral("printed"), chooser.page->image());
}

TEST_F(ShortcutPrinting, ALineReachingTheBottomLimitStartsASheetWithTheTitlesAtTheTop)
{
    keyedGroups({"Main"}, 60);
    platform::New<KeyShortcutPrinter>()->Print();
    const QStringList text = pages();
    ASSERT_EQ(text.size(), 2);
    const Ref<platform::Graphics> measure = platform::Graphics::ForPicture(platform::New<platform::Picture>(8, 8));
    measure->SetTextFont(QStringLiteral("geneva"));
    measure->SetTextSize(14);
    const std::int64_t caption = measure->TextHeight();
    measure->SetTextSize(12);
    const std::int64_t line = measure->TextHeight();
    // Rows go on page 1 while their baseline is above 648 (792 - 4 x 36).
    int expected = 0;
    for (std::int64_t b = 36 + caption + line; b < 648; b += line)
        ++expected;
    EXPECT_EQ(text[0].count(QStringLiteral("Main action")), expected);
    const QStringList second = lines(text[1]);
    qsizetype firstText = 0;
    while (firstText < second.size() && second[firstText].isEmpty())
        ++firstText;
    ASSERT_LT(firstText + 1, second.size());
    EXPECT_TRUE(second[firstText].startsWith(QStringLiteral("Action"))) << "the new sheet begins with the titles";
    EXPECT_FALSE(text[1].contains(QStringLiteral("Zembrio Keyboard Shortcuts")));
    EXPECT_TRUE(second[firstText + 1].startsWith(QStringLiteral("Main action")));
    EXPECT_EQ(text[0].count(QStringLiteral("Main action")) + text[1].count(QStringLiteral("Main action")), 60);
}

TEST_F(ShortcutPrinting, APageTooShortForTheTitlesAndOneLineIsRefused)
{
    keyedGroups({"Main"}, 3);
    chooser.paper = QSizeF(612, 200);
    chooser.margin = 18; // top 36, bottom limit 56: no room for the titles
    platform::New<KeyShortcutPrinter>()->Print();
    EXPECT_FALSE(QFile::exists(chooser.pdfPath)) << "nothing printed";
}

} // namespace
