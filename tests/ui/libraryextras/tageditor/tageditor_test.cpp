// The tag editor opened by the main window's tag-edit command on the
// library panel's list (offscreen, generated skin, injected screen and
// scripted dialog windows), driven by QTest clicks and keys on its canvas:
// single and multi mode with their controls, where the first opening stands,
// what the fields show and what a save stores, Previous and Next, the ways
// it closes, and the audio file left untouched. Grabs to
// build/screens/ui-library-extras/.
#include "tests/support/wavefile.h"
#include "base/files/filelistmbsv.h"
#include "tests/ui/libraryextras/extrasscreens.h"
#include "tests/ui/librarypanels/librarypaneltest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "base/common/messagetable.h"
#include "platform/dictionary.h"
#include "base/system/systemqueries.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/checks/justacheckboxsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/tageditor/tageditcanvas.h"
#include "ui/library/tageditor/tageditwin.h"
#include "ui/library/tageditor/tagvalues.h"
#include "model/library/tabmodule.h"
#include "ui/kit/lists/plistertsyd.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace librarypaneltest;

namespace {

// Size in pixels of the one screen that the fixture reports. The lowest top that the placement
// tests expect follows from the height: 900 - 468 (window height) - 80 = 352.
constexpr int screenWidth = 1440;
constexpr int screenHeight = 900;

// Fixture that swaps the program's globals for known values, runs the tag-edit command on chosen
// rows and drives the window it opens with clicks and keys. The swapped globals are the screens,
// dialog windows, message tables, stored window place, main window and prelisten; TearDown puts
// the old ones back, so a global added to SetUp needs its counterpart there. The library list has
// eight rows, 0 to 7, and the tests rely on 7 being the last.
class TagEditor : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // One fixed screen at the origin makes the expected window positions independent of the
        // desktop the tests run on.
        windowmod::SetScreenSource([] {
            return std::vector<windowmod::Screen>{
                {0, 0, screenWidth, screenHeight, 0, 0, screenWidth, screenHeight}};
        });
        // SetWindows hands back the previous windows. They must be restored in TearDown, because
        // scripted is a member and dies with the fixture object.
        previousWindows = SetWindows(&scripted);
        // The help text of the tag editor in the once-table, not shown yet.
        savedMessages = Globals::messDict;
        savedShown = Globals::messShownDict;
        // New dictionaries take the place of the old ones instead of being emptied, so the saved
        // references still hold the original contents for TearDown.
        Globals::messDict = {New<platform::Dictionary>(), New<platform::Dictionary>()};
        Globals::messDict[Globals::OnceTexts]->SetValue(QStringLiteral("tag edit"), QStringLiteral("Tag help"));
        Globals::messShownDict = New<platform::Dictionary>();
        // The order is left, top, decimals. TearDown reads the values back by index, so both
        // places must change together.
        saved = {Globals::tageditwinleft, Globals::tageditwintop, Globals::BPMDetectionDecimal};
        // A place of 0, 0 counts as nothing stored, so the first opening in a test centres the
        // window over the library list.
        Globals::tageditwinleft = 0;
        Globals::tageditwintop = 0;
        // The BPM texts that the tests expect depend on this: 133 shows as "133.00" and 120.456 as
        // "120.46".
        Globals::BPMDetectionDecimal = 2;
        savedMain = Globals::mainWindow;
        savedPreview = maw::PreviewPlayer;
        main = New<maw>();
        main->window = New<windowm>();
        // The 100 and 30 here return in the expected positions, and 1200 by 780 sets the limits
        // for a stored place.
        main->window->setGeometry(100, 30, 1200, 780);
        Globals::mainWindow = main;

        build(1000, 700, 8);
        flags({3, 6});
        layout(10, 10, 900, 600);
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        // Some tests end with the editor still open, and a failed assertion can leave it open too.
        // It has to go while the main window and the other replaced globals still stand, and
        // before the next test asks for current().
        if (const Ref<TagEditWin> open = TagEditWin::current())
            open->DestructAndClose();
        settle();
        maw::PreviewPlayer = savedPreview;
        Globals::mainWindow = savedMain;
        Globals::tageditwinleft = saved[0];
        Globals::tageditwintop = saved[1];
        Globals::BPMDetectionDecimal = saved[2];
        // The base fixture comes down before the message tables and dialog windows are put back,
        // so whatever it does still meets the test's own.
        Fixture::TearDown();
        Globals::messDict = savedMessages;
        Globals::messShownDict = savedShown;
        SetWindows(previousWindows);
        windowmod::SetScreenSource({});
    }
    // Delivers the pending deleteLater() requests of all objects and no other posted events. The
    // tests run no event loop that would do it, so they call this after closing a window and
    // before opening the next or checking what is left.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Every file under the home folder: its bytes and its modification time.
    static std::map<QString, std::pair<QByteArray, QDateTime>> homeFiles()
    {
        // Keyed by path, so two snapshots compare with == whatever order the folder walk returns
        // the files in.
        std::map<QString, std::pair<QByteArray, QDateTime>> files;
        // Hidden files and subfolders are included, so a settings file written on the side would
        // show up as a difference too.
        QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // A file that cannot be opened is left out without an error. A caller therefore has to
            // check that the file it cares about is in the map before it compares snapshots.
            if (file.open(QIODevice::ReadOnly))
                files[path] = {file.readAll(), QFileInfo(path).lastModified()};
        }
        return files;
    }

    // Selects the rows of the library list and runs the tag-edit command.
    Ref<TagEditWin> open(std::initializer_list<std::int64_t> rows)
    {
        songListsc& list = *panel->tlistp;
        // Drops what an earlier open() selected; otherwise a second call in the same test could
        // open multi mode.
        list.UnSelectAll();
        bool first = true;
        // The first row is set as the list's current row and the later ones are added to the
        // selection. For {0, 2, 5} that is listn(true, 0), then Selected for 2 and 5, which leaves
        // three rows selected.
        for (std::int64_t row : rows) {
            if (first)
                list.listn(true, row);
            else
                list.Selected(row, true, true);
            first = false;
        }
        maw::EditTags(false);
        // Null when the command opened no window, so callers assert the result before they use it.
        return TagEditWin::current();
    }
    // Hands out the list's own entry object, the same one the window holds as its Item, so changes
    // made by a save can be read here directly.
    Ref<plit> entry(std::int64_t row) const { return library->itemvalue[row]; }

    static QWidget* surface(const TagEditWin& w) { return w.Main->canvas(); }
    void clickOn(const TagEditWin& w, const sc& control)
    {
        // Keeps successive clicks at least 60 ticks apart on the test's clock, which moves on only
        // when told to.
        clock.advanceTicks(60);
        // Aims at the control's centre in canvas coordinates, which is why the click goes to the
        // canvas and not to the window, where things appear 3 pixels further left. Done, with left
        // 577 and width 106, is hit at x = 630.
        QTest::mouseClick(surface(w), Qt::LeftButton, {},
                          QPoint(int(control.lef + control.wid / 2), int(control.topp + control.hei / 2)));
    }
    // Clicks into the field and replaces its text by typing.
    void typeInto(const TagEditWin& w, editfieldsc& field, const QString& text)
    {
        // Keys are sent to the canvas, not to a field, so the click must first give the field the
        // focus. Selecting everything then makes the first key replace the old text.
        clickOn(w, field);
        field.SelectAll();
        // An empty string would send no key at all and leave the old text standing; Backspace
        // deletes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(surface(w), Qt::Key_Backspace);
        else
            QTest::keyClicks(surface(w), text);
    }
    // Looks in the canvas's control list, since a control can exist without being placed there: in
    // single mode the multi boxes do.
    static bool onCanvas(const TagEditWin& w, const Ref<sc>& control)
    {
        return std::find(w.Main->Controls.begin(), w.Main->Controls.end(), control) != w.Main->Controls.end();
    }
    // Counts the close messages posted since the test began. Tests with several closings take the
    // number first and compare against it plus the closings since.
    int closesPosted() const
    {
        return int(std::count_if(scripted.actions.begin(), scripted.actions.end(), [](const ActionContainer& a) {
            return a.Action == QStringLiteral("tageditwin close");
        }));
    }
    // How often the help text was asked for in this test. The once-table starts empty, so the
    // first opening brings it to 1.
    int tagEditHelp() const
    {
        return int(std::count_if(scripted.messages.begin(), scripted.messages.end(),
                                 [](const Ref<MessageWindow>& m) { return m->id == QStringLiteral("tag edit"); }));
    }
    // Paints the canvas afresh before grabbing, so the image shows the current state. It is in
    // window coordinates: canvas x 20 lies at image x 17.
    static QImage windowImage(const TagEditWin& w)
    {
        w.Main->DrawAll(nullptr, false, 0);
        return w.window()->grab().toImage();
    }

    // GoogleTest builds a new fixture object for each test, so the recorded actions and messages
    // start empty.
    ScriptedWindows scripted;
    // Borrowed, not owned: held just to be handed back to SetWindows.
    DialogWindows* previousWindows = nullptr;
    std::array<Ref<platform::Dictionary>, 2> savedMessages;
    Ref<platform::Dictionary> savedShown;
    Ref<maw> savedMain;
    Ref<maw> main;
    Ref<ppla> savedPreview;
    std::array<std::int64_t, 3> saved{};
};

// A field's left, top and width on the canvas.
struct Geometry {
    std::int64_t left;
    std::int64_t top;
    std::int64_t width;
    // Lets EXPECT_EQ compare a control's place as one value.
    bool operator==(const Geometry&) const = default;
};
Geometry geometry(const sc& c) { return {c.lef, c.topp, c.wid}; }
// Makes a failed comparison print as "20,82 w556" instead of raw bytes. It must stay in the same
// namespace as Geometry, or GoogleTest will not find it.
std::ostream& operator<<(std::ostream& out, const Geometry& g)
{
    return out << g.left << "," << g.top << " w" << g.width;
}

} // namespace

// Opens one row and checks the window's place, the layout of single mode, the texts in the fields
// and finally the painted pixels.
TEST_F(TagEditor, OneRowOpensSingleModeCentredOverTheLibraryListAndIsGrabbed)
{
    const Ref<plit> shown = entry(1);
    // A real year next to a zero track and a zero BPM: the first must show as a number, the other
    // two as empty fields.
    shown->oso->year = 1999;
    shown->oso->track = 0;
    shown->oso->bpm = 0;
    const Ref<TagEditWin> w = open({1});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->window()->isVisible());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("Edit Info"));
    EXPECT_EQ(w->window()->size(), QSize(699, 468));
    EXPECT_FALSE(w->window()->Resizable());
    EXPECT_EQ(w->Main->canvas()->pos(), QPoint(-3, 0)) << "the canvas stands 3 pixels left of the window";
    EXPECT_EQ(tagEditHelp(), 1);

    // Centred over the library list's host on the main window.
    const plistertsyd& host = *panel->tlistviewp;
    // The host's left and top are relative to the main window, whose own place (100, 30) is added.
    // The top is capped at 352 so that 80 pixels stay free below the window.
    const int left = int(100 + host.lef + (host.wid - 699) / 2);
    const int top = int(std::min<std::int64_t>(screenHeight - 468 - 80, 30 + host.topp + (host.hei - 468) / 2));
    EXPECT_EQ(w->window()->pos(), QPoint(left, top));
    // Opening also writes the chosen place back to the globals, where the next opening finds it as
    // the stored place.
    EXPECT_EQ(Globals::tageditwinleft, left);
    EXPECT_EQ(Globals::tageditwintop, top);

    // Single mode: Previous and Next, no boxes; the year, track and disc
    // fields in the rows of the comment, composer and grouping.
    EXPECT_TRUE(onCanvas(*w, w->PrevButton));
    EXPECT_TRUE(onCanvas(*w, w->NextButton));
    for (const auto& pair : w->multiBoxes())
        EXPECT_FALSE(onCanvas(*w, pair.box)) << pair.box->s_name;
    // Expected left, top and width on the canvas. The two track fields together span the BPM field
    // above them: 586 + 41, a gap of 5, then 632 + 41 = 673, the same right edge as 586 + 87. The
    // disc fields do the same.
    const struct {
        const sc& control;
        Geometry at;
    } places[] = {
        {*w->TitleField, {20, 82, 556}},       {*w->BPMField, {586, 82, 87}},
        {*w->ArtistField, {20, 132, 556}},     {*w->AlbumField, {20, 182, 556}},
        {*w->YearField, {586, 282, 87}},       {*w->TrackNumberField, {586, 332, 41}},
        {*w->TrackCountField, {632, 332, 41}}, {*w->DiscNumberField, {586, 382, 41}},
        {*w->DiscCountField, {632, 382, 41}},  {*w->donebutton, {577, 434, 106}},
        {*w->cancelbutton, {465, 434, 106}},   {*w->PrevButton, {16, 434, 106}},
        {*w->NextButton, {128, 434, 106}},     {*w->FileNameText, {24, 34, 625}},
    };
    for (const auto& p : places)
        EXPECT_EQ(geometry(p.control), p.at) << p.control.s_name;
    for (const Ref<editfieldsc>& field : w->fields())
        EXPECT_TRUE(field->Enabled()) << field->s_name;
    EXPECT_EQ(w->Main->tagstitles.size(), qsizetype(w->Main->Controls.size()));
    EXPECT_TRUE(w->Main->tagstitles.contains(QStringLiteral("Composer")));

    EXPECT_EQ(w->TitleField->Text(), QStringLiteral("Title 1"));
    EXPECT_EQ(w->ArtistField->Text(), QStringLiteral("Artist 1"));
    EXPECT_EQ(w->YearField->Text(), QStringLiteral("1999"));
    EXPECT_EQ(w->BPMField->Text(), QString()) << "BPM 0 shows empty";
    EXPECT_EQ(w->TrackNumberField->Text(), QString());
    EXPECT_EQ(w->FileNameText->TextValue, shown->Path()) << "no file: the stored path";
    EXPECT_FALSE(w->Changed) << "filling the fields is no change";

    const QImage image = windowImage(*w);
    ASSERT_EQ(image.size(), QSize(699, 468));
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("tageditor-single"), image));
    // The window's colour between the rows; the title's text and caption
    // drawn in the window (canvas x - 3).
    EXPECT_TRUE(painttest::sameColour(painttest::colourOf(image.pixel(300, 120)), tageditor::windowColour));
    // The rectangles are canvas places moved 3 to the left: the title field from 20 to 17, Done
    // from 577 to 574. The thresholds are low on purpose, as they prove that something was painted
    // there and not how the glyphs look.
    EXPECT_GT(painttest::inkAgainst(image, QRect(17, 82, 120, 20), tageditor::windowColour), 40) << "title field";
    EXPECT_GT(painttest::inkAgainst(image, QRect(17, 66, 40, 14), tageditor::windowColour), 5) << "Title caption";
    EXPECT_GT(painttest::inkAgainst(image, QRect(574, 434, 106, 22), tageditor::windowColour), 100) << "Done";
}

// Opens the window once per case with another main window or stored place and reads the result
// from the globals and the window itself.
TEST_F(TagEditor, PlacementKeepsAStoredPlaceWithinTheMainWindowAndNeverTooLow)
{
    const plistertsyd& host = *panel->tlistviewp;
    // A stored place is limited by the main window's size alone, without its position: 5000, 5000
    // becomes 1200 - 699 = 501 and 780 - 468 = 312, and negative values become 0. With the main
    // window at y 500, centring would go past the cap, so the top becomes 352.
    const struct Case {
        const char* name;
        QRect mainWindow;
        std::int64_t storedLeft, storedTop;
        std::int64_t left, top;
    } cases[] = {
        {"first opening, centred", {100, 30, 1200, 780}, 0, 0, 100 + host.lef + (host.wid - 699) / 2,
         30 + host.topp + (host.hei - 468) / 2},
        {"first opening, low main window", {100, 500, 1200, 780}, 0, 0, 100 + host.lef + (host.wid - 699) / 2,
         screenHeight - 468 - 80},
        {"one coordinate 0 centres again", {100, 30, 1200, 780}, 400, 0, 100 + host.lef + (host.wid - 699) / 2,
         30 + host.topp + (host.hei - 468) / 2},
        {"stored place kept", {100, 30, 1200, 780}, 300, 200, 300, 200},
        {"beyond the main window's size", {100, 30, 1200, 780}, 5000, 5000, 1200 - 699, 780 - 468},
        {"negative", {100, 30, 1200, 780}, -50, -20, 0, 0},
    };
    ASSERT_LT(30 + host.topp + (host.hei - 468) / 2, screenHeight - 468 - 80) << "the centred case is not clamped";
    for (const Case& c : cases) {
        // Window and stored place are set anew for each case, because every opening overwrites the
        // two globals.
        main->window->setGeometry(c.mainWindow);
        Globals::tageditwinleft = c.storedLeft;
        Globals::tageditwintop = c.storedTop;
        const Ref<TagEditWin> w = open({2});
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(Globals::tageditwinleft, c.left) << c.name;
        EXPECT_EQ(Globals::tageditwintop, c.top) << c.name;
        EXPECT_LE(w->window()->y() + 468, screenHeight - 80) << c.name;
        // Closes without saving, so that the next round opens a new window and places it again.
        w->cancelbutton_UpActionValid();
        settle();
    }
    // No selected row opens nothing and asks nothing.
    panel->tlistp->UnSelectAll();
    const int help = tagEditHelp();
    maw::EditTags(false);
    EXPECT_FALSE(TagEditWin::current());
    EXPECT_EQ(tagEditHelp(), help);
}

// Each case fills one entry, checks what the fields show, types into some of them, presses Done
// and compares what the entry then holds.
TEST_F(TagEditor, SingleModeShowsAndStoresNumbersDiscsAndBPMsAsTheFieldsSay)
{
    // An optional without a value means the field is not touched, while an empty string means it
    // is cleared. For the year the difference is 2001 kept against 0 stored.
    struct Case {
        const char* name;
        QString disc;
        double bpm;
        QString discShown, countShown, bpmShown;
        // What is typed (nothing: left as shown) and what is then stored.
        std::optional<QString> typedDisc, typedCount, typedBPM, typedYear, typedTrack;
        QString discStored;
        double bpmStored;
        std::int64_t yearStored, trackStored;
    };
    // Disc parts are read as numbers and written back from the two fields, so "01/02" shows 1 and
    // 2 and is stored as "1/2", and "/4" as "0/4". A text without a leading number keeps the old
    // value: "abc" leaves 2001, "12a" gives 12. BPM is stored as shown, so an untouched 120.456
    // turns into 120.46 once the entry is saved.
    const Case cases[] = {
        {"2/5", "2/5", 120.05, "2", "5", "120.05", {}, {}, {}, {}, {}, "2/5", 120.05, 2001, 7},
        {"3 alone", "3", 0, "3", "", "", {}, {}, {}, {}, {}, "3", 0, 2001, 7},
        {"01/02 shows and stores 1/2", "01/02", 0, "1", "2", "", {}, {}, {}, {}, {}, "1/2", 0, 2001, 7},
        {"/4", "/4", 0, "0", "4", "", {}, {}, {}, {}, {}, "0/4", 0, 2001, 7},
        {"1/2/3 reads its leading number", "1/2/3", 0, "1", "", "", {}, {}, {}, {}, {}, "1", 0, 2001, 7},
        {"number 4, empty count", "", 0, "", "", "", "4", "", {}, {}, {}, "4", 0, 2001, 7},
        {"0 and empty count store nothing", "2/5", 0, "2", "5", "", "0", "", {}, {}, {}, "", 0, 2001, 7},
        {"empty number, count 5", "", 0, "", "", "", "", "5", {}, {}, {}, "0/5", 0, 2001, 7},
        {"01 and 02 typed", "", 0, "", "", "", "01", "02", {}, {}, {}, "1/2", 0, 2001, 7},
        {"BPM shown with two decimals", "", 120.456, "", "", "120.46", {}, {}, {}, {}, {}, "", 120.46, 2001, 7},
        {"typed BPM with a comma", "", 0, "", "", "", {}, {}, "98,5", {}, {}, "", 98.5, 2001, 7},
        {"year abc keeps the year", "", 0, "", "", "", {}, {}, {}, "abc", {}, "", 0, 2001, 7},
        {"year 12a stores 12", "", 0, "", "", "", {}, {}, {}, "12a", {}, "", 0, 12, 7},
        {"year ,5 keeps the year", "", 0, "", "", "", {}, {}, {}, ",5", {}, "", 0, 2001, 7},
        {"year .5 stores 0", "", 0, "", "", "", {}, {}, {}, ".5", {}, "", 0, 0, 7},
        {"empty year stores 0", "", 0, "", "", "", {}, {}, {}, "", {}, "", 0, 0, 7},
        {"negative year as typed", "", 0, "", "", "", {}, {}, {}, "-5", {}, "", 0, -5, 7},
        {"track x keeps the track", "", 0, "", "", "", {}, {}, {}, {}, "x", "", 0, 2001, 7},
        {"BPM text keeps the BPM", "", 133, "", "", "133.00", {}, {}, "fast", {}, {}, "", 133, 2001, 7},
    };
    for (const Case& c : cases) {
        // One entry serves all cases, so the four values under test are reset here; the previous
        // round's save has changed them.
        const Ref<plit> e = entry(3);
        e->Disc(c.disc);
        e->BPM(c.bpm);
        e->Year(2001);
        e->Track(7);
        const Ref<TagEditWin> w = open({3});
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->DiscNumberField->Text(), c.discShown) << c.name;
        EXPECT_EQ(w->DiscCountField->Text(), c.countShown) << c.name;
        EXPECT_EQ(w->BPMField->Text(), c.bpmShown) << c.name;
        EXPECT_EQ(w->TrackNumberField->Text(), QStringLiteral("7")) << c.name;
        // Every case saves: a change elsewhere rewrites every field.
        typeInto(*w, *w->GenreField, QStringLiteral("Dub"));
        // Pairs of references: the loop below types into the real fields, and the texts are not
        // copied.
        const std::pair<const std::optional<QString>&, editfieldsc&> typed[] = {
            {c.typedDisc, *w->DiscNumberField}, {c.typedCount, *w->DiscCountField}, {c.typedBPM, *w->BPMField},
            {c.typedYear, *w->YearField},       {c.typedTrack, *w->TrackNumberField},
        };
        for (const auto& [text, field] : typed)
            if (text)
                typeInto(*w, field, *text);
        clickOn(*w, *w->donebutton);
        settle();
        EXPECT_FALSE(TagEditWin::current()) << c.name;
        EXPECT_EQ(e->Genre(), QStringLiteral("Dub")) << c.name;
        EXPECT_EQ(e->Disc(), c.discStored) << c.name;
        // BPM is a floating-point number read back from text, so it is compared with a tolerance.
        EXPECT_NEAR(e->BPM(), c.bpmStored, 1e-9) << c.name;
        EXPECT_EQ(e->Year(), c.yearStored) << c.name;
        EXPECT_EQ(e->Track(), c.trackStored) << c.name;
        EXPECT_EQ(e->Title(), QStringLiteral("Title 3")) << c.name;
        // From the second case on the genre is "Dub" before anything is typed, so this flag is
        // what proves that the current round's save ran. That is why it is cleared at the end of
        // the round.
        EXPECT_TRUE(e->ModifiedInZembrio()) << c.name;
        e->ModifiedInZembrio(false);
    }
}

// Closes the editor by Done, by Escape and by Return on an entry with a real audio file, and
// follows which of them store something.
TEST_F(TagEditor, ASaveChangesTheSongRecordOnlyAndLeavesTheAudioFileAsItWas)
{
    const QString path = QDir::homePath() + QStringLiteral("/tagged.wav");
    // A tenth of a second of sound, 4800 samples at 48000 per second, the same in both channels.
    // The peak of 8000 fits into 16 bits.
    writeWave16(path.toStdString(), 4800, 48000, [](std::uint32_t i) {
        const auto s = std::int16_t(8000 * std::sin(i * 0.05));
        return std::pair{s, s};
    });
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    // The time is kept beside the bytes, because a rewrite with identical contents would pass the
    // byte comparison.
    const QDateTime modified = QFileInfo(path).lastModified();
    const Ref<plit> e = entry(4);
    const auto file = New<platform::FolderItem>(path);
    // The entry stores the file as a URL path, whereas the window shows the absolute path of the
    // file it leads to.
    e->Path(file->URLPath());
    // The list prelisten holds the file and lets it go on the save.
    maw::PreviewPlayer = New<ppla>();
    // It must hold the very entry being edited, or the unloading on a save could not be seen.
    maw::PreviewPlayer->TheItem = e;

    // Done after opening writes nothing, but still tells the main window.
    const int closes = closesPosted();
    // Nothing is typed in this round, so Changed stays false and Done skips the save.
    Ref<TagEditWin> w = open({4});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->FileNameText->TextValue, libpaths::AbsolutePathd(file));
    clickOn(*w, *w->donebutton);
    settle();
    EXPECT_FALSE(e->ModifiedInZembrio());
    EXPECT_EQ(e->Title(), QStringLiteral("Title 4"));
    EXPECT_EQ(maw::PreviewPlayer->TheItem, e) << "nothing saved, nothing unloaded";
    EXPECT_EQ(closesPosted(), closes + 1);

    // Escape discards what was typed.
    w = open({4});
    typeInto(*w, *w->TitleField, QStringLiteral("Gone"));
    QTest::keyClick(surface(*w), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(TagEditWin::current());
    EXPECT_EQ(e->Title(), QStringLiteral("Title 4"));
    EXPECT_EQ(closesPosted(), closes + 2);

    // Return while typing in a field saves and closes.
    w = open({4});
    // Two fields are typed so that Return is seen to store the whole form, not just the field with
    // the focus.
    typeInto(*w, *w->TitleField, QStringLiteral("New Title"));
    typeInto(*w, *w->ComposerField, QStringLiteral("Someone"));
    QTest::keyClick(surface(*w), Qt::Key_Return);
    settle();
    EXPECT_FALSE(TagEditWin::current());
    EXPECT_EQ(e->Title(), QStringLiteral("New Title"));
    EXPECT_EQ(e->Composer(), QStringLiteral("Someone"));
    EXPECT_TRUE(e->ModifiedInZembrio());
    EXPECT_FALSE(maw::PreviewPlayer->TheItem) << "the prelisten holding the file was unloaded";
    EXPECT_EQ(closesPosted(), closes + 3);

    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes) << "the audio file is byte-identical";
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

// Opens three rows at once: the fields start disabled, a ticked box enables its own, and a save
// writes the ticked fields into the three entries.
TEST_F(TagEditor, ThreeRowsOpenMultiModeAndWriteOnlyTheTickedTags)
{
    // Gives the years 1980, 1982 and 1985, so there is no common value to show.
    for (std::int64_t row : {0, 2, 5})
        entry(row)->Year(1980 + row);
    const Ref<TagEditWin> w = open({0, 2, 5});
    ASSERT_TRUE(w);
    ASSERT_EQ(panel->tlistp->Selcount(), 3);
    EXPECT_TRUE(w->multi);
    EXPECT_EQ(w->items, (QList<Ref<plit>>{entry(0), entry(2), entry(5)}));
    EXPECT_EQ(w->FileNameText->TextValue, QStringLiteral("Multiple Items"));
    EXPECT_FALSE(onCanvas(*w, w->PrevButton));
    EXPECT_FALSE(onCanvas(*w, w->NextButton));
    for (const auto& pair : w->multiBoxes()) {
        EXPECT_TRUE(onCanvas(*w, pair.box)) << pair.box->s_name;
        EXPECT_FALSE(pair.box->Value()) << pair.box->s_name;
    }
    for (const Ref<editfieldsc>& field : w->fields())
        EXPECT_FALSE(field->Enabled()) << field->s_name;
    // Compared with single mode, the artist field gives up 18 pixels on the left for its box: 20 +
    // 556 and 38 + 538 both end at 576. Album ends earlier, at 558, to make room for the year's
    // box at 568, which ends at 585, just before the year field at 586.
    const struct {
        const sc& control;
        Geometry at;
    } places[] = {
        {*w->ArtistField, {38, 132, 538}},    {*w->AlbumField, {38, 182, 520}},
        {*w->YearField, {586, 182, 87}},      {*w->YearMultibox, {568, 182, 17}},
        {*w->TrackNumberField, {586, 232, 41}}, {*w->DiscNumberField, {586, 282, 41}},
        {*w->GroupingField, {38, 382, 538}},  {*w->TitleField, {20, 82, 556}},
    };
    for (const auto& p : places)
        EXPECT_EQ(geometry(p.control), p.at) << p.control.s_name;
    EXPECT_EQ(w->ArtistField->Text(), QString()) << "three different artists";
    EXPECT_EQ(w->YearField->Text(), QString()) << "three different years";

    // Ticking enables the box's own field only; Done without typing
    // writes nothing.
    clickOn(*w, *w->ArtistMultibox);
    clickOn(*w, *w->YearMultibox);
    EXPECT_TRUE(w->ArtistMultibox->Value());
    EXPECT_TRUE(w->ArtistField->Enabled());
    EXPECT_TRUE(w->YearField->Enabled());
    EXPECT_FALSE(w->AlbumField->Enabled());
    EXPECT_FALSE(w->TitleField->Enabled());
    // Ticking alone does not count as an edit; Changed turns true once something is typed.
    EXPECT_FALSE(w->Changed);
    const QImage image = windowImage(*w);
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("tageditor-multi"), image));
    EXPECT_GT(painttest::inkAgainst(image, QRect(17, 132, 17, 14), tageditor::windowColour), 20) << "artist box";

    // Typed into the ticked artist and album, then the album unticked:
    // the artist goes into every entry, the album nowhere; "abc" in the
    // ticked year keeps each entry's year.
    typeInto(*w, *w->ArtistField, QStringLiteral("Everyone"));
    // The album must be ticked before typing, since its field is disabled until then. The second
    // click on the box takes the tick away again while the text stays.
    clickOn(*w, *w->AlbumMultibox);
    typeInto(*w, *w->AlbumField, QStringLiteral("Nowhere"));
    clickOn(*w, *w->AlbumMultibox);
    EXPECT_FALSE(w->AlbumField->Enabled());
    EXPECT_EQ(w->AlbumField->Text(), QStringLiteral("Nowhere")) << "unticking keeps the text";
    // The year is still ticked from above, so this text does reach the save, which finds no number
    // in it.
    typeInto(*w, *w->YearField, QStringLiteral("abc"));
    EXPECT_TRUE(w->Changed);
    clickOn(*w, *w->donebutton);
    settle();
    for (std::int64_t row : {0, 2, 5}) {
        EXPECT_EQ(entry(row)->Artist(), QStringLiteral("Everyone")) << row;
        EXPECT_EQ(entry(row)->Album(), QStringLiteral("Album %1").arg(row)) << row;
        EXPECT_EQ(entry(row)->Year(), 1980 + row) << row;
        EXPECT_TRUE(entry(row)->ModifiedInZembrio()) << row;
    }
    EXPECT_EQ(entry(1)->Artist(), QStringLiteral("Artist 1")) << "an unselected row is untouched";
    EXPECT_FALSE(entry(1)->ModifiedInZembrio());
}

// Checks the rule for a shared value first as a plain function, then through the window, and ends
// with an opening that has no entries at all.
TEST_F(TagEditor, MultiModeShowsTheValueAllEntriesShare)
{
    // The rule on the texts themselves: letter case aside, the last text's
    // own spelling.
    const struct Case {
        QStringList artists;
        QString shown;
        QString inWindow;
    } cases[] = {
        {{"A", "A", "a"}, "a", "A"},
        {{"A", "B", "A"}, "", ""},
        {{"", "A", "A"}, "A", "A"},
        {{"A", "", "A"}, "", ""},
        {{"", "", ""}, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tagvalues::commonValue(c.artists), c.shown) << c.artists.join(",").toStdString();
    // In the window, on the entries' pooled texts (a pool keeps the spelling
    // it stored first, so "a" after "A" reads back as "A").
    for (const Case& c : cases) {
        // Text k goes to row k, so the three rows opened below carry exactly this case's texts.
        for (qsizetype k = 0; k < c.artists.size(); ++k)
            entry(k)->Artist(c.artists[k]);
        const Ref<TagEditWin> w = open({0, 1, 2});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->ArtistField->Text(), c.inWindow) << c.artists.join(",").toStdString();
        EXPECT_EQ(w->AlbumField->Text(), QString()) << "albums differ";
        w->cancelbutton_UpActionValid();
        settle();
    }
    // An empty list leaves the fields empty and saves nothing.
    const Ref<TagEditWin> w = TagEditWin::create();
    // Built by hand because the command opens nothing without a selection. Construct(true) sets up
    // multi mode and has to run before OpenMulti.
    w->Construct(true);
    w->OpenMulti({});
    EXPECT_EQ(w->FileNameText->TextValue, QStringLiteral("Multiple Items"));
    for (const Ref<editfieldsc>& field : w->fields())
        EXPECT_TRUE(field->Text().isEmpty()) << field->s_name;
    // Every file of the home folder, with an audio file among them, keeps
    // its bytes and its time, and no entry is marked as edited.
    const QString audio = QDir::homePath() + QStringLiteral("/untouched.wav");
    // The largest sample is 479 * 7 = 3353, well within 16 bits.
    writeWave16(audio.toStdString(), 480, 48000, [](std::uint32_t i) {
        const auto s = std::int16_t(i * 7);
        return std::pair{s, s};
    });
    const auto before = homeFiles();
    // Without the file in the first snapshot, the comparison after the save would say nothing
    // about it.
    ASSERT_TRUE(before.contains(audio));
    // Set by hand, as nothing was typed: otherwise Save would have no change to store, and its way
    // through an empty list would not be tried.
    w->Changed = true;
    EXPECT_NO_THROW(w->Save());
    EXPECT_EQ(homeFiles(), before);
    for (std::int64_t row : {0, 1, 2})
        EXPECT_FALSE(entry(row)->ModifiedInZembrio()) << row;
    // Save leaves the window open, so it is closed here.
    w->DestructAndClose();
}

// Walks the list with Next and Previous, which save the entry, select the neighbouring row and
// load it into the same window, or close the window at either end.
TEST_F(TagEditor, PreviousAndNextSaveAndWalkTheLibraryList)
{
    // Row 6 has no disc count, so a "2" left over from row 5 would be noticed in the count field.
    entry(5)->Disc(QStringLiteral("1/2"));
    entry(6)->Disc(QStringLiteral("3"));
    Ref<TagEditWin> w = open({5});
    ASSERT_TRUE(w);
    // Taken before the walk, to show that loading another row does not place the window again.
    const QPoint placed = w->window()->pos();
    typeInto(*w, *w->GenreField, QStringLiteral("Edited"));
    const int help = tagEditHelp();
    const int closes = closesPosted();

    // Next saves row 5, selects row 6 alone and shows it in the same window.
    clickOn(*w, *w->NextButton);
    EXPECT_EQ(TagEditWin::current(), w);
    EXPECT_EQ(entry(5)->Genre(), QStringLiteral("Edited"));
    EXPECT_EQ(panel->tlistp->listn(), 6);
    EXPECT_EQ(panel->tlistp->Selcount(), 1);
    EXPECT_EQ(w->Item, entry(6));
    EXPECT_EQ(w->TitleField->Text(), QStringLiteral("Title 6"));
    EXPECT_EQ(w->GenreField->Text(), QString());
    EXPECT_EQ(w->DiscNumberField->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->DiscCountField->Text(), QString());
    EXPECT_TRUE(w->Changed) << "kept across Next";
    EXPECT_EQ(w->window()->pos(), placed);
    EXPECT_TRUE(w->window()->isVisible());
    EXPECT_EQ(tagEditHelp(), help) << "no help after a reload";
    EXPECT_EQ(closesPosted(), closes);

    // Next again saves row 6 and shows row 7; Next at the last row saves
    // and closes.
    clickOn(*w, *w->NextButton);
    EXPECT_TRUE(entry(6)->ModifiedInZembrio()) << "saved since the window changed once";
    // Written back from the reloaded fields "3" and empty. A count left from row 5 would have made
    // it "3/2".
    EXPECT_EQ(entry(6)->Disc(), QStringLiteral("3"));
    // The list now stands on row 7, the last one, so there is no row to move to and the window
    // closes.
    clickOn(*w, *w->NextButton);
    settle();
    EXPECT_FALSE(TagEditWin::current());
    EXPECT_EQ(panel->tlistp->listn(), 7);
    EXPECT_EQ(closesPosted(), closes + 1);

    // Previous at the first row saves and closes; with no row selected too.
    w = open({0});
    typeInto(*w, *w->CommentField, QStringLiteral("first"));
    clickOn(*w, *w->PrevButton);
    settle();
    EXPECT_FALSE(TagEditWin::current());
    EXPECT_EQ(entry(0)->Comment(), QStringLiteral("first"));
    EXPECT_EQ(closesPosted(), closes + 2);
    w = open({3});
    // Cleared after the window has opened, as the command needs a selection but the buttons must
    // cope without one.
    panel->tlistp->UnSelectAll();
    clickOn(*w, *w->PrevButton);
    settle();
    EXPECT_FALSE(TagEditWin::current());
    // Next with no row selected goes to row 0.
    w = open({3});
    panel->tlistp->UnSelectAll();
    clickOn(*w, *w->NextButton);
    EXPECT_EQ(TagEditWin::current(), w);
    // The window stays open at the end of this test; TearDown closes it.
    EXPECT_EQ(w->Item, entry(0));
}

// Opens the editor from the main menu, checks caret and Tab order, then shows two states in which
// the command throws and leaves no window behind.
TEST_F(TagEditor, TheMenuItemOpensTheEditorWhoseFocusedFieldBlinksAndTabsOn)
{
    panel->tlistp->listn(true, 2);
    main->MainMenuSelection(nullptr, QStringLiteral("Edit Info..."));
    const Ref<TagEditWin> w = TagEditWin::current();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Item, entry(2));
    clickOn(*w, *w->ArtistField);
    ASSERT_TRUE(w->ArtistField->mehasfocus);
    // The caret states are recorded, not assumed, because a caret may be in either phase after the
    // click.
    const bool blink = w->ArtistField->BlinkCursorValue;
    const bool other = w->AlbumField->BlinkCursorValue;
    clock.advanceTicks(31);
    // The timer's action is called directly after moving the test's clock by 31 ticks, so the
    // caret flips without waiting in real time.
    w->Timer1_Action();
    EXPECT_NE(w->ArtistField->BlinkCursorValue, blink);
    EXPECT_EQ(w->AlbumField->BlinkCursorValue, other) << "an unfocused field keeps its caret";

    // Tab walks the fields in the order they were added: artist, album.
    QTest::keyClick(surface(*w), Qt::Key_Tab);
    EXPECT_TRUE(w->AlbumField->mehasfocus);
    EXPECT_FALSE(w->ArtistField->mehasfocus);
    EXPECT_FALSE(w->Changed) << "moving the focus is no change";

    // Without the library list the command fails before any window.
    w->cancelbutton_UpActionValid();
    settle();
    // The local reference keeps the list alive while the global is null. EXPECT_THROW does not end
    // the test when it fails, so the list is put back in either case.
    const Ref<songListsc> list = mawra::tlist;
    mawra::tlist = nullptr;
    EXPECT_THROW(maw::EditTags(false), platform::MissingObjectException);
    mawra::tlist = list;
    EXPECT_FALSE(TagEditWin::current());

    // A row whose entry has no song fails the same way, before any window.
    const Ref<Song> song = entry(2)->oso;
    // The song is held by the local reference and returned right after the check, so the entry is
    // whole again when the fixture comes down.
    entry(2)->oso = nullptr;
    EXPECT_THROW(open({2}), platform::MissingObjectException);
    entry(2)->oso = song;
    EXPECT_FALSE(TagEditWin::current());
}

// Gives an entry a song that stands for a file in a browsed folder and checks that opening the
// editor neither replaces that song nor adds a track.
TEST_F(TagEditor, ARowOfABrowsedFolderShowsItsFileWithoutReadingItIntoTheLibrary)
{
    const QString path = QDir::homePath() + QStringLiteral("/browsed.wav");
    // The return type is spelled out because two plain zeros would make a pair of int, not of
    // 16-bit samples.
    writeWave16(path.toStdString(), 480, 48000, [](std::uint32_t) { return std::pair<std::int16_t, std::int16_t>{0, 0}; });
    const auto file = New<platform::FolderItem>(path);
    auto browsed = New<Song>();
    // The file list holds this one file, and index 0 picks it as the one the song stands for.
    browsed->rareMade().FileBrowserFileList = New<fileListMBSV>(file->Parent(), QList<Ref<platform::FolderItem>>{file});
    browsed->rareMade().FileBrowserFilelistn = 0;
    const Ref<plit> e = entry(1);
    e->oso = browsed;
    // Taken before opening, so the check does not depend on how many tracks the fixture has made.
    const std::int64_t tracks = tabmodule::trackdict()->Count();

    const Ref<TagEditWin> w = open({1});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->FileNameText->TextValue, libpaths::AbsolutePathd(file));
    EXPECT_EQ(e->oso, browsed) << "the entry keeps its browsed song";
    EXPECT_TRUE(e->oso->IsFileBrowseritem());
    EXPECT_EQ(tabmodule::trackdict()->Count(), tracks) << "no track was added to the library";
    w->cancelbutton_UpActionValid();
    settle();
}
