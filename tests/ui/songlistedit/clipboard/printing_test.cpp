// Printing a song list: the page set-up and print dialogs are answered by a
// test chooser that confirms into a PDF file (or a picture of the page) or
// cancels. The caption stands bold at the top-left of the margins; the
// lines after it are scaled by the page's width over the list's; pages
// break at four top margins above the page's foot, and a page too short for
// one line ends the pagination instead of asking for pages without end.
#include "tests/ui/songlist/edittest.h"

#include "platform/date.h"
#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "tests/support/guiapp.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/printing/listboxprinter.h"
#include "ui/lists/printing/printchooser.h"
#include "ui/lists/printing/printersetup.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using platform::Ref;

namespace {

// Answers the dialogs: the page set-up chooses a paper and margins in
// points, the print dialog a PDF file or a picture of the page.
class TestChooser : public PrintChooser {
public:
    bool PageSetup(PrinterSetup& setup) override
    {
        ++setups;
        widthsSeen.push_back(setup.PageWidth());
        if (!confirmSetup)
            return false;
        setup.Printer()->setPageSize(QPageSize(paper, QPageSize::Point));
        setup.Printer()->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
        return true;
    }
    Ref<platform::Graphics> Print(PrinterSetup& setup) override
    {
        ++prints;
        if (!confirmPrint)
            return nullptr;
        if (page) {
            given = platform::Graphics::ForPicture(page);
        } else {
            setup.Printer()->setOutputFormat(QPrinter::PdfFormat);
            setup.Printer()->setOutputFileName(pdfPath);
            given = platform::Graphics::ForPrinter(setup.Printer());
        }
        return given;
    }

    bool confirmSetup = true;
    bool confirmPrint = true;
    QSizeF paper{540, 720};
    double margin = 18;
    QString pdfPath;
    // When set, the job draws into this picture instead.
    Ref<platform::Picture> page;
    int setups = 0;
    int prints = 0;
    // The page width of each set-up as the dialog got it.
    std::vector<std::int64_t> widthsSeen;
    Ref<platform::Graphics> given;
};

// A printer whose rows are a number of lines, each baseline written down.
class RowsPrinter : public ListboxPrinter {
public:
    void Draw() override
    {
        for (int i = 0; i < rows; ++i) {
            NextLine();
            baselines.push_back(writetop);
        }
        lineHeight = g->TextHeight();
    }
    int rows = 0;
    std::vector<std::int64_t> baselines;
    std::int64_t lineHeight = 0;
};

int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

class ListPrinting : public edittest::EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        chooser.pdfPath = folder.filePath(QStringLiteral("list.pdf"));
        previous = printing::SetChooser(&chooser);
        host = platform::New<plistertsyd>();
        host->SetItem(list);
        host->wid = 600;
        show({"A", "B"});
    }
    void TearDown() override
    {
        printing::SetChooser(previous);
        host->SetItem(nullptr);
        EditFixture::TearDown();
    }
    Ref<platform::Picture> whitePage(int width, int height)
    {
        auto picture = platform::New<platform::Picture>(width, height);
        const Ref<platform::Graphics> g = platform::Graphics::ForPicture(picture);
        g->SetForeColor(platform::Color::FromInteger(0xFFFFFF));
        g->FillRect(0, 0, width, height);
        return picture;
    }

    QTemporaryDir folder;
    TestChooser chooser;
    PrintChooser* previous = nullptr;
    Ref<plistertsyd> host;
};

TEST_F(ListPrinting, AListWiderThanThePageIsScaledToItAndWritesAPdf)
{
    auto printer = platform::New<ListboxPrinter>();
    printer->Print(list);
    EXPECT_EQ(printer->pagewidth, 540);
    EXPECT_EQ(printer->pageheight, 720);
    EXPECT_EQ(printer->pageleft, 36) << "the paper's edge and the margin, each 18 points";
    EXPECT_EQ(printer->pagetop, 36);
    EXPECT_DOUBLE_EQ(printer->proportion, 0.9);
    ASSERT_TRUE(chooser.given);
    EXPECT_FLOAT_EQ(chooser.given->TextSize(), 10.8f);
    EXPECT_FALSE(chooser.given->Bold());
    EXPECT_EQ(chooser.given->TextFont(), QStringLiteral("geneva"));
    EXPECT_FALSE(printer->g) << "the job's graphics goes when the job ends";
    EXPECT_EQ(pdfPages(chooser.pdfPath), 1);
    QFile pdf(chooser.pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // The print command, as the list's host passes it on, does the same,
    // with a fresh set-up at every command.
    QFile::remove(chooser.pdfPath);
    host->FilePrint();
    ASSERT_EQ(pdfPages(chooser.pdfPath), 1);
    list->AFilePrint();
    EXPECT_EQ(chooser.setups, 3);
    EXPECT_EQ(chooser.prints, 3);
    for (const std::int64_t width : chooser.widthsSeen)
        EXPECT_NE(width, 540) << "each command starts from the printer's own paper";
    EXPECT_EQ(pdfPages(chooser.pdfPath), 1);
}

TEST_F(ListPrinting, CancellingEitherDialogPrintsNothing)
{
    struct Case {
        const char* what;
        bool confirmSetup;
        int prints;
    };
    const std::vector<Case> cases = {
        {"page set-up cancelled: no print dialog", false, 0},
        {"print dialog cancelled", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooser.prints = 0;
        chooser.confirmSetup = c.confirmSetup;
        chooser.confirmPrint = false;
        auto printer = platform::New<ListboxPrinter>();
        printer->Print(list);
        EXPECT_EQ(chooser.prints, c.prints);
        EXPECT_FALSE(printer->g);
        EXPECT_DOUBLE_EQ(printer->proportion, 0.0) << "nothing printed, nothing measured";
        list->AFilePrint();
        EXPECT_EQ(chooser.prints, 2 * c.prints) << "the menu's print asks the same way and prints nothing";
    }
}

TEST_F(ListPrinting, TheCaptionStandsBoldAtTheMarginsAndThePngShowsIt)
{
    chooser.page = whitePage(540, 720);
    list->AFilePrint();
    const QImage image = chooser.page->image();
    ASSERT_TRUE(guitest::saveScreen(QStringLiteral("ui-songlist-edit"), QStringLiteral("print"), image));
    // Ink only in the caption's line: right of the margin, above its
    // baseline at 36.
    int inkInCaption = 0;
    int inkElsewhere = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 100)
                continue;
            if (x >= 36 && y >= 36 - 16 && y <= 36 + 4)
                ++inkInCaption;
            else
                ++inkElsewhere;
        }
    EXPECT_GT(inkInCaption, 200);
    EXPECT_EQ(inkElsewhere, 0);
    // The caption runs wider than the words alone: the date follows them.
    int right = 0;
    for (int y = 20; y <= 40; ++y)
        for (int x = 36; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) <= 100)
                right = std::max(right, x);
    auto measure = platform::New<platform::Picture>(1, 1);
    const Ref<platform::Graphics> m = platform::Graphics::ForPicture(measure);
    m->SetTextFont(QStringLiteral("geneva"));
    m->SetTextSize(14);
    m->SetBold(true);
    EXPECT_GT(right, 36 + m->StringWidth(QStringLiteral("Zembrio Play Log ")) + 10);
}

TEST_F(ListPrinting, PagesBreakAtFourTopMarginsAboveTheFoot)
{
    auto printer = platform::New<RowsPrinter>();
    printer->rows = 120;
    printer->Print(list);
    ASSERT_GT(printer->lineHeight, 0);
    const std::int64_t limit = 720 - 4 * 36;
    int breaks = 0;
    for (std::size_t i = 0; i < printer->baselines.size(); ++i) {
        const std::int64_t baseline = printer->baselines[i];
        EXPECT_LT(baseline, limit) << "line " << i;
        const std::int64_t before = i == 0 ? baseline - printer->lineHeight : printer->baselines[i - 1];
        if (baseline != before + printer->lineHeight) {
            // A new page: its title line stands one line below the top.
            EXPECT_EQ(baseline, 36 + printer->lineHeight) << "line " << i;
            EXPECT_GE(before + printer->lineHeight, limit) << "line " << i;
            ++breaks;
        }
    }
    EXPECT_GE(breaks, 2);
    EXPECT_FALSE(printer->paginationStopped);
    EXPECT_EQ(pdfPages(chooser.pdfPath), 1 + breaks);
}

TEST_F(ListPrinting, APageTooShortForOneLineStopsPaginatingAndAZeroWidthListPrintsAtFullSize)
{
    struct Case {
        const char* what;
        QSizeF paper;
        double margin;
        int pages;
        bool stopped;
    };
    const std::vector<Case> cases = {
        {"the foot above the top margin", {540, 100}, 18, 1, true},
        {"the foot five points below the top margin", {540, 105}, 10, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooser.paper = c.paper;
        chooser.margin = c.margin;
        auto printer = platform::New<RowsPrinter>();
        printer->rows = 20;
        printer->Print(list);
        EXPECT_EQ(printer->paginationStopped, c.stopped);
        EXPECT_EQ(pdfPages(chooser.pdfPath), c.pages) << "no new page for any of the rows";
    }

    host->wid = 0;
    chooser.paper = QSizeF(540, 720);
    chooser.margin = 18;
    auto printer = platform::New<ListboxPrinter>();
    printer->Print(list);
    EXPECT_DOUBLE_EQ(printer->proportion, 1.0);
    EXPECT_FLOAT_EQ(chooser.given->TextSize(), 12.0f);
}

} // namespace
