// How the self-drawn text field draws: the placeholder and the caret at
// x 28, the characters up to the first one passing wid - 32, the clear
// button in its two states; grabs to build/screens/ui-text/.
#include "textfieldtest.h"

#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"

#include "base/globals/skincolors.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/textfields/searchfieldsc.h"

using platform::Color;
using platform::New;
using platform::Ref;
using textfieldtest::Field;

namespace {

const Color ink{250, 20, 20};

class Rendering : public textfieldtest::Fixture {
protected:
    void SetUp() override
    {
        textfieldtest::Fixture::SetUp();
        MoreGlobals::ListColors[2] = ink;
    }
};

// The field drawn into a picture of its size, through a recording context.
struct Drawn {
    explicit Drawn(const Ref<ZembrioEditfieldsc>& f)
        : picture(Globals::DNewPocture(f->wid, f->hei)), graphics(New<gfxtest::RecordingGrophics>(picture)),
          context(New<GrophicsCustom>(Ref<Grophics>(graphics)))
    {
        f->DrawContent(context, false, 0);
    }
    const QImage& image() const { return picture->pv->image(); }
    bool inkAt(int x, int y) const { return (image().pixel(x, y) & 0xFFFFFF) == (qRgb(ink.red, ink.green, ink.blue) & 0xFFFFFF); }
    // Whether some pixel of the rectangle is exactly the ink.
    bool inkIn(const QRect& r) const
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (inkAt(x, y))
                    return true;
        return false;
    }
    Ref<Pocture> picture;
    Ref<gfxtest::RecordingGrophics> graphics;
    Ref<GrophicsCustom> context;
};

Ref<searchfieldsc> searchField()
{
    auto f = New<searchfieldsc>();
    f->hei = 22;
    f->CreateMap();
    return f;
}

} // namespace

TEST_F(Rendering, AnEmptyFieldShowsThePlaceholderOrTheCaretAtTwentyEight)
{
    const auto f = searchField();
    ASSERT_EQ(f->wid, 327);
    const Drawn unfocused(f);
    ASSERT_EQ(unfocused.graphics->texts.size(), 1u);
    EXPECT_EQ(unfocused.graphics->texts[0].text, "Search");
    EXPECT_EQ(unfocused.graphics->texts[0].x, 28);
    const QRect clearSquare(int(f->ClearButtonLeft()), int(f->ClearButtonTop()), int(f->ClearButtonWidth()),
                            int(f->ClearButtonWidth()));
    EXPECT_FALSE(unfocused.inkIn(clearSquare)) << "no clear button without text";

    f->mehasfocus = true;
    f->NoBlink();
    const Drawn focused(f);
    EXPECT_TRUE(focused.graphics->texts.empty()) << "no placeholder with the focus";
    EXPECT_TRUE(focused.inkAt(28, 11));
    EXPECT_FALSE(focused.inkAt(27, 11));
    EXPECT_FALSE(focused.inkAt(29, 11));
    f->mehasfocus = false;

    // With text the clear button shows, pressed in its lower half's shape.
    f->Text(0, QStringLiteral("abc"));
    const Drawn withText(f);
    EXPECT_TRUE(withText.inkIn(clearSquare));
}

TEST_F(Rendering, ATextWiderThanTheFieldStopsAfterTheFirstCharacterPastTheLimit)
{
    auto f = New<Field>();
    f->wid = 120;
    f->hei = 22;
    f->Text(0, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    const std::int64_t limit = f->wid - 32;
    std::int64_t first = 0;
    for (std::int64_t i = 1; i <= f->NumChars() && first == 0; ++i)
        if (f->CharMap(i + 1) > limit)
            first = i;
    ASSERT_GT(first, 1);
    EXPECT_EQ(f->charLim, first);
    const Drawn d(f);
    QString shown;
    for (const auto& t : d.graphics->texts) {
        shown += t.text;
        EXPECT_EQ(t.x, f->CharMap(shown.size()));
    }
    EXPECT_EQ(shown, f->Text().left(int(first)));
    // The selection is cut at the limit; the caret past it is not shown.
    f->SelStart(true, 2);
    f->SelLength(true, 20);
    EXPECT_EQ(f->SelAreaLeft() + f->SelAreaWidth(), limit);
}

TEST_F(Rendering, GrabsOfTheFieldsStates)
{
    makeCanvas(360, 130);
    auto empty = searchField();
    canvas->adder(0, empty, 10, 10, false, false);
    auto focused = searchField();
    canvas->adder(0, focused, 10, 40, false, false);
    focused->Text(0, QStringLiteral("Blue"));
    focused->SetFocus();
    focused->SelStart(false, 4);
    auto selected = searchField();
    canvas->adder(0, selected, 10, 70, false, false);
    selected->Text(0, QStringLiteral("Bluegrass and more"));
    selected->SelStart(true, 3);
    selected->SelLength(false, 6);
    auto pressed = searchField();
    canvas->adder(0, pressed, 10, 100, false, false);
    pressed->Text(0, QStringLiteral("pressed clear"));
    pressed->ClearActive(true);
    const QImage image = drawn();
    ASSERT_TRUE(guitest::saveScreen(QStringLiteral("ui-text"), QStringLiteral("textfields"), image));
    // The field's rounded background leaves the canvas at the corner.
    EXPECT_NE(image.pixel(10 + 160, 10 + 11), image.pixel(5, 5));
}
