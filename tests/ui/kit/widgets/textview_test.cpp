// The multi-line text view: row breaking (blanks, line ends, the bold mark,
// cut words, a view too narrow for text), scrolling and its scroll bar, the
// drawn rows and colours, the wheel through the host canvas, copy and paste
// through the clipboard, and the timer of the header animation.
#include "textviewtest.h"

#include "platform/folderitem.h"
#include "platform/timer.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/widgets/revfieldtimer.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QWheelEvent>

using namespace textviewtest;
using hosttest::at;
using platform::New;
using platform::Ref;

namespace {

class TextView : public Fixture {
protected:
    // A view of 200 x 160 at (10, 10) on a shown canvas of 240 x 200.
    Ref<RevisionFieldsc> placed()
    {
        makeCanvas(240, 200);
        auto v = view(200, 160);
        v->s_name = QStringLiteral("text");
        canvas->adder(0, v, 10, 10, false, false);
        return v;
    }
};

QStringList numbered(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << QStringLiteral("Row %1").arg(i);
    return lines;
}

} // namespace

TEST_F(TextView, RowsFollowBlanksLineEndsAndTheBoldMark)
{
    struct Case {
        QString text;
        QStringList rows;
        std::vector<std::int64_t> bold;
    };
    const Case cases[] = {
        {"", {}, {}},
        {"   ", {"   "}, {0}},
        {"word\r", {"word"}, {0}},
        {"word\n\n", {"word", ""}, {0, 0}},
        {"\nword", {"", "word"}, {0, 0}},
        {"a\r\nb", {"a", "", "b"}, {0, 0, 0}},
        {"two  blanks", {"two  blanks"}, {0}},
        {"(B)word rest", {"word rest"}, {1, }},
        {"(b)Title\rbody", {"Title", "body"}, {1, 0}},
        {"(B) spaced", {" spaced"}, {1}},
        {"inside (B)mark", {"inside (B)mark"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto v = view(300, 100);
        v->CreateRows(c.text);
        EXPECT_EQ(v->rows, c.rows);
        EXPECT_EQ(v->rowb, c.bold);
        EXPECT_EQ(v->inputorig, c.text);
        EXPECT_EQ(v->createrows_wid, 300);
        EXPECT_EQ(v->krowHeight, measuring(11)->TextHeight());
    }
}

TEST_F(TextView, AWordWiderThanTheRowIsCutAndItsRestLeadsTheNextRow)
{
    const Ref<Grophics> g = measuring(11);
    const QString word = QStringLiteral("Supercalifragilisticexpialidocious");
    const std::int64_t limit = std::int64_t(Globals::strWid(g, word, 0)) * 3 / 5;
    auto v = view(limit + 8, 100);

    // The cut takes the longest prefix that fits; the next word follows the
    // rest after one blank.
    v->CreateRows(word + QStringLiteral(" x"));
    ASSERT_EQ(v->rows.size(), 2);
    EXPECT_LE(Globals::strWid(g, v->rows[0], 0), limit);
    EXPECT_GT(Globals::strWid(g, v->rows[0] + v->rows[1].left(1), 0), limit);
    EXPECT_EQ(v->rows[0] + v->rows[1], word + QStringLiteral(" x"));

    // A trailing blank still shows the whole rest, and a bold mark makes only
    // the first row bold.
    v->CreateRows(QStringLiteral("(B)") + word + QStringLiteral(" "));
    ASSERT_GE(v->rows.size(), 2);
    EXPECT_EQ(v->rows.join(QString()).trimmed(), word);
    EXPECT_EQ(v->rowb[0], 1);
    EXPECT_EQ(v->rowb[1], 0);

    // A rest exactly as wide as the limit is a row of its own.
    const QString rest = QStringLiteral("abcdefgh");
    auto exact = view(std::int64_t(Globals::strWid(g, rest, 0)) + 8, 100);
    exact->CreateRows(rest + rest + QStringLiteral(" y"));
    EXPECT_EQ(exact->rows, (QStringList{rest, rest, QStringLiteral("y")}));
    EXPECT_EQ(exact->rows.last(), QStringLiteral("y"));
}

TEST_F(TextView, AViewTooNarrowForTextEndsWithOneCharacterARow)
{
    for (std::int64_t width : {0, 5, 8}) {
        SCOPED_TRACE(width);
        auto v = view(width, 100);
        v->CreateRows(QStringLiteral("ab c\rd"));
        EXPECT_EQ(v->rows, (QStringList{"a", "b", " ", "c", "d"}));
        v->CreateRows(QString());
        EXPECT_TRUE(v->rows.isEmpty());
    }
    // Nine pixels leave one: a character wider than that stays whole.
    auto v = view(9, 100);
    v->CreateRows(QStringLiteral("ab cd"));
    EXPECT_EQ(v->rows, (QStringList{"ab", "cd"}));
}

TEST_F(TextView, ScrollingStaysInItsRangeAndKeepsTheBarInStep)
{
    auto v = view(200, 160);
    v->SetRows(numbered(40));
    ASSERT_EQ(v->krowHeight, 16);
    EXPECT_EQ(v->MaxVisible(), 10);
    EXPECT_EQ(v->fulltextheight(), 640);

    // Without a bar the owner hears the state.
    std::vector<std::vector<std::int64_t>> heard;
    v->UpdateScrollbar = [&](std::int64_t visible, std::int64_t total, std::int64_t position) {
        heard.push_back({visible, total, position});
    };
    struct Case {
        std::int64_t asked, step;
    };
    for (const Case& c : {Case{5, 5}, Case{31, 31}, Case{32, 31}, Case{100000, 31}, Case{-3, 0}}) {
        v->ScrollPosition(c.asked);
        EXPECT_EQ(v->ScrollPositionv, c.step) << c.asked;
        EXPECT_EQ(heard.back(), (std::vector<std::int64_t>{10, 41, c.step}));
    }

    // With its own bar: total 41, maximum 31, visible 10.
    v->fieldscrollbar = New<ZembrioScrollbarsc>();
    v->ScrollPosition(100000);
    EXPECT_EQ(v->fieldscrollbar->MaximumTotal(), 41);
    EXPECT_EQ(v->fieldscrollbar->Maximum(), 31);
    EXPECT_EQ(v->fieldscrollbar->MaximumVisible(), 10);
    EXPECT_EQ(v->fieldscrollbar->Value(), 31);
    EXPECT_FALSE(v->LockScrollPosition);
    const std::size_t before = heard.size();
    v->ScrollPosition(2);
    EXPECT_EQ(heard.size(), before) << "a view with a bar raises no event";

    // Scrolled to the end the drawing shows rows 31 to 39.
    v->ScrollPosition(100000);
    QStringList shown;
    for (const Drawn& t : drawnTexts(*v))
        shown << t.text;
    EXPECT_EQ(shown, numbered(40).mid(31));

    // Locked, the position stays.
    v->LockScrollPosition = true;
    v->ScrollPosition(0);
    EXPECT_EQ(v->ScrollPositionv, 31);

    // The bar sits at the view's right edge.
    v->LockScrollPosition = false;
    v->lef = 30;
    v->topp = 7;
    v->updatescrollbarpositionxywh();
    EXPECT_EQ((std::vector<std::int64_t>{v->fieldscrollbar->lef, v->fieldscrollbar->topp, v->fieldscrollbar->wid,
                                         v->fieldscrollbar->hei}),
              (std::vector<std::int64_t>{230, 7, 18, 160}));
}

TEST_F(TextView, DrawnRowsTakeTheirFaceColoursAndTheWidthTheyWereBuiltFor)
{
    app().Launched = true;
    auto v = view(220, 80);
    v->tsize = 12;
    v->Text(QStringLiteral("(B)Heading\rplain text"));
    QImage image;
    std::vector<Drawn> texts = drawnTexts(*v, &image);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_FALSE(texts[1].bold);
    EXPECT_EQ(texts[0].x, 4);
    EXPECT_EQ(texts[1].y - texts[0].y, v->krowHeight);
    EXPECT_EQ(texts[0].size, 12);
    EXPECT_EQ(at(image, 1, 1), displayColour) << "launched: the display colour";
    EXPECT_GT(countIn(image, displayText, image.rect()), 0) << "text in the display text colour";

    v->iconcolorb = true;
    drawnTexts(*v, &image);
    EXPECT_GT(countIn(image, iconColour, image.rect()), 0);
    EXPECT_EQ(countIn(image, displayText, image.rect()), 0);

    // Before the launch, the window colours.
    app().Launched = false;
    drawnTexts(*v, &image);
    EXPECT_EQ(at(image, 1, 1), windowColour);
    EXPECT_GT(countIn(image, iconColour, image.rect()), 0) << "the icon colour stands out on the window colour";

    // The bundled skin's white window and light grey icon colour: the text
    // takes black instead, so that it can be read.
    MoreGlobals::ListColors[17] = platform::Color{255, 255, 255, 0};
    MoreGlobals::ListColors[15] = platform::Color{230, 230, 230, 0};
    drawnTexts(*v, &image);
    EXPECT_EQ(at(image, 1, 1), (platform::Color{255, 255, 255, 0}));
    EXPECT_EQ(countIn(image, platform::Color{230, 230, 230, 0}, image.rect()), 0);
    EXPECT_GT(countIn(image, platform::Color{0, 0, 0, 0}, image.rect()), 0) << "no black text on the white window";
    MoreGlobals::ListColors[17] = windowColour;
    MoreGlobals::ListColors[15] = iconColour;

    // Another width rebuilds at the next drawing and scrolls to the top.
    v->SetRows(numbered(30));
    v->ScrollPosition(12);
    v->wid = 300;
    texts = drawnTexts(*v);
    EXPECT_EQ(v->createrows_wid, 300);
    EXPECT_EQ(v->ScrollPositionv, 0);
    EXPECT_EQ(v->rows, (QStringList{"Heading", "plain text"}));
}

TEST_F(TextView, TheWheelScrollsDownForPositiveStepsThroughTheHost)
{
    auto v = placed();
    v->SetRows(numbered(40));
    v->ScrollPosition(0);
    QWidget* widget = canvas->canvas();
    const auto turn = [&](int angle) {
        clock.advanceTicks(5);
        QWheelEvent wheel(QPointF(50, 50), widget->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    };
    turn(-360); // towards the user: down
    const std::int64_t down = v->ScrollPositionv;
    EXPECT_GT(down, 0);
    turn(120);
    EXPECT_LT(v->ScrollPositionv, down);

    // Scrolled to the end: rows 31 to 39 below the top edge.
    app().Launched = true;
    v->ScrollPosition(100000);
    guitest::saveScreen(QStringLiteral("ui-widgets"), QStringLiteral("textview-scrolled"), canvasImage());
}

TEST_F(TextView, CopyPutsTheWholeTextOnTheClipboardAndPasteAppendsIt)
{
    auto v = placed();
    const QString text = QStringLiteral("First line\rsecond line that is long enough to wrap in the view twice over");
    v->Text(text);
    v->Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    v->SetRows(numbered(3));
    v->paste();
    EXPECT_EQ(v->inputorig, text + QStringLiteral("\rpasted"));
    EXPECT_EQ(v->rows.last(), QStringLiteral("pasted"));
}

TEST_F(TextView, GrabsOfAPlainAndABoldView)
{
    app().Launched = true;
    auto v = placed();
    v->tsize = 12;
    v->Text(QStringLiteral("(B)A bold first row\rThen plain rows that wrap at the view's width, with  two blanks "
                           "kept and a Supercalifragilisticexpialidocious word cut."));
    const QImage image = canvasImage();
    guitest::saveScreen(QStringLiteral("ui-widgets"), QStringLiteral("textview-bold"), image);
    EXPECT_EQ(at(image, 12, 12), displayColour);
    EXPECT_GT(countIn(image, displayText, QRect(10, 10, 200, 160)), 50);

    v->Text(QStringLiteral("Plain text only.\rA second paragraph."));
    guitest::saveScreen(QStringLiteral("ui-widgets"), QStringLiteral("textview-plain"), canvasImage());
}

namespace {

// Counts the view's redraw requests: each animation step asks for one.
class Counted : public RevisionFieldsc {
public:
    void Draw(const Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        ++draws;
        RevisionFieldsc::Draw(context, a, b);
    }
    int draws = 0;
};

// A folder of n black-on-white frames of 24 x 12.
Ref<platform::FolderItem> frames(int n)
{
    const QString folder = QDir::homePath() + QStringLiteral("/frames%1").arg(n);
    QDir().mkpath(folder);
    for (int i = 0; i < n; ++i) {
        QImage frame(24, 12, QImage::Format_RGB32);
        frame.fill(Qt::white);
        for (int x = 0; x <= 4 * i && x < 24; ++x)
            frame.setPixel(x, 6, qRgb(0, 0, 0));
        frame.save(folder + QStringLiteral("/f%1.png").arg(i));
    }
    // Not a picture: skipped.
    QFile other(folder + QStringLiteral("/readme.txt"));
    other.open(QIODevice::WriteOnly);
    other.write("no picture");
    return New<platform::FolderItem>(folder);
}

} // namespace

TEST_F(TextView, TheAnimationRunsBackAndForthOnOneTimerThatEndsWithTheView)
{
    auto v = New<Counted>();
    v->wid = 200;
    v->hei = 100;
    EXPECT_FALSE(v->timerp) << "no timer without notes or frames";
    v->Setanim(nullptr);
    EXPECT_FALSE(v->timerp);

    v->Setanim(frames(3));
    ASSERT_EQ(v->anim.size(), 3);
    ASSERT_TRUE(v->timerp);
    EXPECT_EQ(v->timerp->Period(), 41);
    EXPECT_EQ(v->nodoublebuffer, 1);
    EXPECT_EQ(v->Animrowhei(), 1) << "12 high in rows of 16";
    std::vector<std::int64_t> steps;
    for (int i = 0; i < 6; ++i) {
        v->Animupd(0);
        steps.push_back(v->animp);
    }
    EXPECT_EQ(steps, (std::vector<std::int64_t>{1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(v->animupdset, 1);

    // After a step the next drawing paints only the header; the one after
    // it the rows too, the first nine pixels below the header.
    app().Launched = true;
    v->SetRows(numbered(5));
    EXPECT_TRUE(drawnTexts(*v).empty());
    EXPECT_EQ(v->animupdset, 0);
    const std::vector<Drawn> texts = drawnTexts(*v);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "Row 0");
    EXPECT_GT(texts[0].y, 12 + 9);
    EXPECT_LT(texts[0].y, 12 + 9 + 16);
    // A wheel turn blanks the composed header.
    v->MouseWheel(0, 0, 0, 1);
    EXPECT_EQ(countIn(v->animd->pv->image(), displayColour, QRect(0, 0, 24, 12)), 24 * 12);

    // A second Setanim: one timer, the former one stopped.
    const Ref<revfieldtimer> first = v->timerp;
    v->Setanim(frames(2));
    EXPECT_EQ(v->anim.size(), 5) << "earlier frames stay in front";
    ASSERT_TRUE(v->timerp);
    EXPECT_NE(v->timerp, first);
    EXPECT_EQ(first->Mode(), platform::TimerMode::Off);
    EXPECT_EQ(v->timerp->Mode(), platform::TimerMode::Multiple);

    // The current timer steps the view.
    const int before = v->draws;
    EXPECT_TRUE(guitest::waitUntil([&] { return v->draws >= before + 2; }, 2000));

    // After the destructor event nothing fires, even with the timer kept.
    const Ref<revfieldtimer> last = v->timerp;
    v->Destruct();
    EXPECT_FALSE(v->timerp);
    EXPECT_EQ(last->Mode(), platform::TimerMode::Off);
    const int after = v->draws;
    QTest::qWait(150);
    EXPECT_EQ(v->draws, after);

    // A view freed while its timer runs is never reached.
    auto freed = New<Counted>();
    freed->Setanim(frames(2));
    const Ref<revfieldtimer> orphan = freed->timerp;
    freed = nullptr;
    EXPECT_EQ(orphan->Mode(), platform::TimerMode::Off);
    EXPECT_FALSE(orphan->fie);
}
