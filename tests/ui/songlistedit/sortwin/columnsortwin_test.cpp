// The column sort window on a real offscreen window with the generated skin,
// driven by QTest clicks and keys on its host canvas: opened from the Edit
// menu, its places and lists, a main column showing its stored tie-breaks,
// picks stored at once, and the ways it closes; a grab of the window.
#include "tests/ui/kit/dialogs/listdialogstest.h"
#include "tests/ui/songlist/notiebreaks.h"
#include "tests/ui/songlist/painttest.h"

#include "base/globals/globalobjects.h"
#include "base/values/tagmo.h"
#include "platform/dictionary.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/lists/columnsort/columnsortwin.h"
#include "ui/lists/columnsort/sortcolumn.h"
#include "ui/main/maw.h"

#include <array>
#include <optional>

using platform::Dictionary;
using platform::New;
using platform::Ref;

namespace {

const QString label = QStringLiteral("ui-songlist-edit");

int id(const char* name) { return tagmo::TagStringToIndex(QString::fromLatin1(name)); }

class ColumnSortWindow : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        Colormods::LoadColors();
        tieBreaks.emplace();
    }
    void TearDown() override
    {
        if (columnsortwin::exists())
            columnsortwin::instance()->donebutton_UpActionValid();
        settle();
        tieBreaks.reset();
        listdialogs::Fixture::TearDown();
    }
    static Ref<columnsortwin> open() { return columnsortwin::Open(); }
    static Ref<columnsortwin> win() { return columnsortwin::instance(); }
    QWidget* canvas() { return win()->Main->canvas(); }
    // The middle of a row of list 0 (main), 1 (second) or 2 (third), as
    // the list is scrolled now.
    QPoint rowAt(int list, std::int64_t row)
    {
        const plister& l = list == 0 ? static_cast<plister&>(*win()->MainColumn)
                                     : static_cast<plister&>(*win()->SortColumn[std::size_t(list - 1)]);
        const int lefts[] = {16, 184, 352};
        return QPoint(lefts[list] + 60, int(50 + (row - l.ScrollPosition()) * 16 + 8));
    }
    std::int64_t row(const char* name) const { return win()->MainColumnRow.indexOf(QString::fromLatin1(name)); }
    void clickRow(int list, const char* name) { click(canvas(), rowAt(list, row(name))); }
    // What is stored for the main column at rank 0 or 1; -1 for nothing.
    static std::int64_t stored(std::size_t rank, int main)
    {
        return Globals::ColumnSortingDict[rank]->Lookup(std::int64_t(main), std::int64_t(-1)).IntegerValue();
    }
    static QString shown(std::size_t rank)
    {
        const std::int64_t r = win()->SortColumn[rank]->listn();
        return r >= 0 && r < win()->SortColumnRow.size() ? win()->SortColumnRow[r] : QStringLiteral("<none>");
    }

    std::optional<coretest::NoTieBreaks> tieBreaks;
};

} // namespace

TEST_F(ColumnSortWindow, OpensFromTheEditMenuWithItsControlsInPlaceAndStoresNothing)
{
    // "< Fold" sorts first; it has a second column stored, no third.
    Globals::ColumnSortingDict[0]->SetValue(std::int64_t(id("< Fold")), std::int64_t(id("Artist")));
    Globals::ColumnSortingDict[1]->SetValue(std::int64_t(id("Album")), std::int64_t(id("Track")));
    maw().MainMenuSelection(nullptr, QStringLiteral("Column Sorting..."));
    ASSERT_TRUE(columnsortwin::exists());
    const Ref<columnsortwin> w = win();
    ASSERT_TRUE(w->window()->isVisible());
    EXPECT_EQ(w->window()->size(), QSize(528, 690));
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("Column Sorting"));
    EXPECT_FALSE(w->window()->Resizable());
    EXPECT_EQ(w->window()->pos(), QPoint((1440 - 528) / 2, (900 - 690) / 2)) << "centred on the screen";
    EXPECT_EQ(QRect(int(w->donebutton->lef), int(w->donebutton->topp), int(w->donebutton->wid),
                    int(w->donebutton->hei)),
              QRect(386, 656, 126, 22));
    EXPECT_EQ(w->donebutton->Labeli, QStringLiteral("Done"));
    EXPECT_EQ(w->Bar->wid, 528);
    const struct {
        const labelsc& caption;
        const plistertsyd& view;
        const char* text;
        int left;
    } columns[] = {{*w->ColumnText, *w->MainColumnView, "Column", 16},
                   {*w->SecondSortText, *w->SortColumnView[0], "Second Sort", 184},
                   {*w->ThirdSortText, *w->SortColumnView[1], "Third Sort", 352}};
    for (const auto& c : columns) {
        EXPECT_EQ(c.caption.TextValue, QString::fromLatin1(c.text));
        EXPECT_EQ(QPoint(int(c.caption.lef), int(c.caption.topp)), QPoint(c.left, 32)) << c.text;
        // The list and its bar together span 160 x 582.
        EXPECT_EQ(QRect(int(c.view.ActualLeft()), int(c.view.ActualTop()), int(c.view.ActualWidth()),
                        int(c.view.ActualHeight())),
                  QRect(c.left, 50, 160, 582))
            << c.text;
    }
    EXPECT_EQ(w->SortColumnView[0]->Index, 0);
    EXPECT_EQ(w->SortColumnView[1]->Index, 1);
    EXPECT_EQ(w->SortColumn[1]->Index, 1);

    // The names of the named ids ascending, then the empty row, in all three.
    QStringList named;
    for (int i = 1; i < tagmo::TagCount(); ++i)
        if (!tagmo::TagIndexToString(i).isEmpty())
            named.append(tagmo::TagIndexToString(i));
    ASSERT_EQ(w->MainColumnRow.size(), named.size() + 1);
    EXPECT_EQ(w->MainColumnRow.size(), 39);
    EXPECT_TRUE(w->MainColumnRow.last().isEmpty());
    for (qsizetype i = 0; i + 2 < w->MainColumnRow.size(); ++i)
        EXPECT_LT(w->MainColumnRow[i].compare(w->MainColumnRow[i + 1], Qt::CaseInsensitive), 0)
            << w->MainColumnRow[i].toStdString();
    for (const QString& name : named)
        EXPECT_TRUE(w->MainColumnRow.contains(name)) << name.toStdString();
    EXPECT_EQ(w->SortColumnRow, w->MainColumnRow);
    EXPECT_EQ(w->MainColumn->ListCount(), 39);
    EXPECT_EQ(w->SortColumn[0]->ListCount(), 39);
    EXPECT_EQ(w->SortColumn[1]->ListCount(), 39);

    // The first name is current and shows its stored choices; the opening
    // wrote nothing, not even the 0s a user's pick of it would store.
    EXPECT_EQ(w->MainColumnRow[0], QStringLiteral("< Fold"));
    EXPECT_EQ(w->MainColumn->listn(), 0);
    EXPECT_EQ(shown(0), QStringLiteral("Artist"));
    EXPECT_EQ(shown(1), QString()) << "the empty row";
    EXPECT_EQ(Globals::ColumnSortingDict[0]->Count(), 1);
    EXPECT_EQ(Globals::ColumnSortingDict[1]->Count(), 1);
    EXPECT_FALSE(Globals::ColumnSortingDict[1]->HasKey(std::int64_t(id("< Fold"))));

    const QImage shot = grab(w->window());
    guitest::saveScreen(label, QStringLiteral("columnsorting"), shot);
    // The window's own dark background below the lists, the current rows
    // as bars of the selected-row colour.
    EXPECT_EQ(shot.pixelColor(8, 660), QColor(24, 24, 24));
    const platform::Color sel = imageModul::ListColor_BackSel();
    const auto nearSelected = [&](QPoint at) { return painttest::colourDistance(shot.pixelColor(at), sel) < 90; };
    EXPECT_TRUE(nearSelected(QPoint(16 + 100, 50 + 8))) << "main list's first row";
    // Other rows alternate: odd rows in the list background, even ones in
    // the other list colour. A point right of every name, clear of text.
    EXPECT_EQ(shot.pixelColor(16 + 120, 50 + 16 + 8), QColor(imageModul::ListColor_Back().red,
                                                             imageModul::ListColor_Back().green,
                                                             imageModul::ListColor_Back().blue));
    EXPECT_EQ(shot.pixelColor(16 + 120, 50 + 32 + 8), QColor(imageModul::ListColor_Mod().red,
                                                             imageModul::ListColor_Mod().green,
                                                             imageModul::ListColor_Mod().blue));
    EXPECT_FALSE(nearSelected(QPoint(16 + 100, 50 + 16 + 8))) << "main list's second row";
    EXPECT_TRUE(nearSelected(rowAt(1, row("Artist")) + QPoint(40, 0))) << "the stored second column";
    EXPECT_TRUE(nearSelected(rowAt(2, 38) + QPoint(40, 0)))
        << "the third list's empty row, scrolled into view";
}

TEST_F(ColumnSortWindow, AMainColumnShowsItsStoredChoicesAndTheEmptyRowWhereNoneIs)
{
    // Artist: both ranks stored. Title: only the third, with an id that has
    // no name. Genre: nothing.
    Globals::ColumnSortingDict[0]->SetValue(std::int64_t(id("Artist")), std::int64_t(id("Album")));
    Globals::ColumnSortingDict[1]->SetValue(std::int64_t(id("Artist")), std::int64_t(id("Track")));
    Globals::ColumnSortingDict[1]->SetValue(std::int64_t(id("Title")), std::int64_t(25));
    open();
    const struct {
        const char* main;
        const char* second;
        const char* third;
        std::int64_t storedSecond;
        std::int64_t storedThird;
    } cases[] = {
        {"Artist", "Album", "Track", id("Album"), id("Track")},
        {"Title", "", "", 0, 0},  // unnamed id 25 is shown, and stored, as none
        {"Genre", "", "", 0, 0},  // nothing stored: picking it stores 0 at both ranks
        {"Artist", "Album", "Track", id("Album"), id("Track")},
    };
    for (const auto& c : cases) {
        clickRow(0, c.main);
        EXPECT_EQ(win()->MainColumnRow[win()->MainColumn->listn()], QString::fromLatin1(c.main));
        EXPECT_EQ(shown(0), QString::fromLatin1(c.second)) << c.main;
        EXPECT_EQ(shown(1), QString::fromLatin1(c.third)) << c.main;
        EXPECT_EQ(stored(0, id(c.main)), c.storedSecond) << c.main;
        EXPECT_EQ(stored(1, id(c.main)), c.storedThird) << c.main;
    }
    EXPECT_FALSE(Globals::ColumnSortingDict[0]->HasKey(std::int64_t(0)));

    // The main list's empty last row leaves the sort lists as they are; a
    // pick made then is stored under main id 0.
    win()->MainColumn->ScrollPosition(true, 3);
    click(canvas(), rowAt(0, 38));
    EXPECT_EQ(win()->MainColumn->listn(), 38);
    EXPECT_EQ(shown(0), QStringLiteral("Album"));
    EXPECT_EQ(shown(1), QStringLiteral("Track"));
    clickRow(1, "BPM");
    EXPECT_EQ(stored(0, 0), id("BPM"));

    // No main row current (a press below the rows clears it): a sort pick
    // stores nothing.
    win()->MainColumn->listn(true, -1);
    clickRow(2, "Year");
    EXPECT_EQ(shown(1), QStringLiteral("Year"));
    EXPECT_EQ(Globals::ColumnSortingDict[1]->Lookup(std::int64_t(0), std::int64_t(-1)).IntegerValue(), -1);
}

TEST_F(ColumnSortWindow, APickInASortListIsStoredAtOnceForTheCurrentMainColumn)
{
    open();
    clickRow(0, "BPM");
    const struct {
        int list;
        std::int64_t row;  // -1: the empty last row
        const char* name;
        std::size_t rank;
        std::int64_t value;
    } picks[] = {
        {1, 0, "Album", 0, id("Album")},
        {2, 0, "Year", 1, id("Year")},
        {1, 0, "BPM", 0, id("BPM")},  // the main column itself: nothing refuses it
        {2, 0, "BPM", 1, id("BPM")},  // and the same at the other rank
        {2, -1, "", 1, 0},            // the empty row: no column
    };
    for (const auto& p : picks) {
        const std::size_t sortList = std::size_t(p.list - 1);
        std::int64_t r = p.row < 0 ? 38 : row(p.name);
        if (r >= 36)
            win()->SortColumn[sortList]->ScrollPosition(true, 3);
        else
            win()->SortColumn[sortList]->ScrollPosition(true, 0);
        click(canvas(), rowAt(p.list, r));
        EXPECT_EQ(win()->SortColumn[sortList]->listn(), r) << p.name;
        EXPECT_EQ(stored(p.rank, id("BPM")), p.value) << p.name;
    }
    EXPECT_EQ(stored(0, id("BPM")), id("BPM")) << "the other rank keeps its pick";

    // Keys move the current row and store as clicks do.
    win()->SortColumn[0]->ScrollPosition(true, 0);
    clickRow(1, "Album");
    QTest::keyClick(canvas(), Qt::Key_Down);
    EXPECT_EQ(stored(0, id("BPM")), id(win()->SortColumnRow[row("Album") + 1].toLatin1().constData()));
}

TEST_F(ColumnSortWindow, DoneReturnAndEnterCloseKeepingThePicksEscapeDoesNot)
{
    enum class Way { Done, Return, Enter, WindowReturn };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::Done, "Done"}, {Way::Return, "Return"}, {Way::Enter, "Enter"},
                {Way::WindowReturn, "Return to the window"}};
    for (const auto& w : ways) {
        open();
        clickRow(0, "Genre");
        clickRow(1, "Year");
        QTest::keyClick(canvas(), Qt::Key_Escape);
        ASSERT_TRUE(columnsortwin::exists()) << w.name << ": Escape leaves it open";
        EXPECT_TRUE(win()->window()->isVisible());
        const QPointer<QWidget> frame = win()->window();
        switch (w.way) {
        case Way::Done:
            click(canvas(), *win()->donebutton);
            break;
        case Way::Return:
            QTest::keyClick(canvas(), Qt::Key_Return);
            break;
        case Way::Enter:
            QTest::keyClick(canvas(), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Way::WindowReturn:
            win()->Event_keyDown(QString(QChar(13)));
            break;
        }
        EXPECT_FALSE(columnsortwin::exists()) << w.name;
        settle();
        EXPECT_TRUE(frame.isNull()) << w.name << ": the window is gone";
        EXPECT_EQ(stored(0, id("Genre")), id("Year")) << w.name;
        EXPECT_EQ(stored(1, id("Genre")), 0) << w.name;
    }

    // Enter reaching the window rather than the canvas does not close it.
    open();
    win()->Event_keyDown(QString(QChar(3)));
    EXPECT_TRUE(columnsortwin::exists());

    // The program closing the window keeps the picks too; the next opening
    // builds its lists anew and shows them.
    clickRow(0, "Year");
    clickRow(2, "Genre");
    win()->window()->close();
    EXPECT_FALSE(columnsortwin::exists());
    settle();
    open();
    EXPECT_EQ(win()->MainColumn->ListCount(), 39);
    EXPECT_EQ(win()->SortColumn[1]->ListCount(), 39);
    EXPECT_EQ(win()->MainColumnRow.size(), 39);
    clickRow(0, "Year");
    EXPECT_EQ(shown(0), QString());
    EXPECT_EQ(shown(1), QStringLiteral("Genre"));
}
