// Skin pictures by name: one shared object per name, the "?" and "+mask"
// rules, the set fallbacks, darkening, and the refill in place after a set
// change.
#include "tests/platform/qstring_printer.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skinmanager/skinchange.h"

#include <QImage>

#include <gtest/gtest.h>

using platform::Ref;

namespace {

const QString images = QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/images");

// Both helpers convert to RGB32, so comparing two images looks at colours alone and not at alpha
// or the stored format.
QImage file(const QString& path) { return QImage(images + path).convertToFormat(QImage::Format_RGB32); }
// Goes through the picture without a check, so callers first make sure that pv() is there.
QImage pixels(const Ref<giffext>& picture) { return picture->pv()->pv->image().convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST(SkinLookup, OneSharedObjectPerNameWhateverTheCase)
{
    skintest::freshSkin();
    const Ref<giffext> play = imageModul::giffe(QStringLiteral("dplaybutton"));
    ASSERT_TRUE(play && play->pv());
    EXPECT_EQ(imageModul::giffe(QStringLiteral("dplaybutton")), play);
    EXPECT_EQ(imageModul::giffe(QStringLiteral("DPlayButton")), play) << "names compare ignoring case";
    EXPECT_EQ(pixels(play), file(QStringLiteral("/1_grey/images/dplaybutton.png")));

    // On a fresh cache a name in other letter case still finds the file.
    skintest::freshSkin();
    const Ref<giffext> upper = imageModul::giffe(QStringLiteral("DPLAYBUTTON"));
    ASSERT_TRUE(upper && upper->pv());
    EXPECT_EQ(pixels(upper), file(QStringLiteral("/1_grey/images/dplaybutton.png")));

    // "+mask" names the picture's mask; a later plain request keeps it.
    const Ref<giffext> tempo = imageModul::giffe(QStringLiteral("ctemposlider"), QStringLiteral("+mask"));
    ASSERT_TRUE(tempo->maskv && tempo->maskv->pv());
    EXPECT_EQ(tempo->maskname, QStringLiteral("ctemposlidermask"));
    EXPECT_EQ(imageModul::giffe(QStringLiteral("ctemposlider"))->maskv, tempo->maskv);

    // A picture found nowhere: an object without a picture, in the cache.
    const Ref<giffext> missing = imageModul::giffe(QStringLiteral("nosuchpicture"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->pv());
    // giffe hands back the empty object, while giff gives nothing for the same name.
    EXPECT_FALSE(imageModul::giff(QStringLiteral("nosuchpicture")));
}

TEST(SkinLookup, FullNamesAreReadAnewAtEveryRequest)
{
    skintest::freshSkin();
    const Ref<giffext> first = imageModul::giffe(QStringLiteral("?nvmixer"));
    ASSERT_TRUE(first && first->pv());
    // The "?" is replaced by "full_", and the object carries the converted name.
    EXPECT_EQ(first->name, QStringLiteral("full_nvmixer"));
    EXPECT_EQ(pixels(first), file(QStringLiteral("/1_grey/images/full_nvmixer.png")));
    const Ref<giffext> second = imageModul::giffe(QStringLiteral("?nvmixer"));
    EXPECT_NE(second, first) << "a \"?\" name never hits the cache";
    // The second request took over the cache entry for full_nvmixer. The first object lives on
    // only through the Ref held here.
    EXPECT_EQ(imageModul::giffe(QStringLiteral("full_nvmixer")), second) << "the converted name hits the newest";
}

TEST(SkinLookup, SetNamesFallBack)
{
    struct Case {
        const char* set;
        const char* becomes;
    };
    for (const Case& c : {Case{"Grey", "1_grey"}, Case{"", "1_grey"}, Case{"9_gone", "1_grey"},
                          Case{"2_White", "2_White"}, Case{"2_white", "2_white"}}) {
        skintest::freshSkin();
        imageModul::pGiffName = QString::fromLatin1(c.set);
        // The set is settled during a lookup, which writes the name it ends up with back to
        // pGiffName, so a picture is requested before the name is checked.
        ASSERT_TRUE(imageModul::giff(QStringLiteral("mled"))) << c.set;
        // "2_white" is kept as typed although the folder is 2_White, while a set that does not
        // exist becomes 1_grey.
        EXPECT_EQ(imageModul::pGiffName, QString::fromLatin1(c.becomes)) << c.set;
    }
}

TEST(SkinLookup, DarkeningSparesTheMaskFolderBelowLevelTen)
{
    struct Case {
        std::int64_t level;
        bool setDarkened;
        bool maskDarkened;
    };
    const QImage setFile = file(QStringLiteral("/1_grey/images/dplaybutton.png"));
    const QImage maskFile = file(QStringLiteral("/masks/masks/dcheckmarkon.png"));
    // Level 0 changes nothing, 3 darkens the set's picture alone, and 10 also darkens the one from
    // the masks folder.
    for (const Case& c : {Case{0, false, false}, Case{3, true, false}, Case{10, true, true}}) {
        // Without a new cache a picture loaded at the previous level would be returned again.
        skintest::freshSkin();
        imageModul::imageoptions[0] = c.level;
        EXPECT_EQ(pixels(imageModul::giffe(QStringLiteral("dplaybutton"))) != setFile, c.setDarkened) << c.level;
        EXPECT_EQ(pixels(imageModul::giffe(QStringLiteral("dcheckmarkon"))) != maskFile, c.maskDarkened) << c.level;
    }
    imageModul::imageoptions[0] = 0;
}

TEST(SkinLookup, AHolderSeesTheNewSetAfterTheRefill)
{
    skintest::freshSkin(QStringLiteral("1_grey"));
    const Ref<giffext> held = imageModul::giffe(QStringLiteral("dplaybutton"));
    const QImage grey = file(QStringLiteral("/1_grey/images/dplaybutton.png"));
    const QImage white = file(QStringLiteral("/2_White/images/dplaybutton.png"));
    // If the sets looked alike, the check after the change would prove nothing.
    ASSERT_NE(grey, white) << "the two sets draw the button differently";
    ASSERT_EQ(pixels(held), grey);
    // The last argument asks for a picture of its own that is not put in the cache.
    const Ref<giffext> oneOff = imageModul::giffe(QStringLiteral("full_opening"), {}, 0, {}, true);
    ASSERT_TRUE(oneOff && oneOff->pv());
    const QImage opening = pixels(oneOff);

    imageModul::pGiffName = QStringLiteral("2_White");
    imageModul::defaultColors(0);
    // The refill loads from the set named at this moment, so the name is changed first. It fills
    // the cached objects in place, which is why a holder needs no new request.
    imageModul::giffeClear();
    ASSERT_TRUE(held->pv());
    EXPECT_EQ(pixels(held), white) << "the same object holds the new set's picture";
    EXPECT_EQ(imageModul::giffe(QStringLiteral("dplaybutton")), held);
    EXPECT_EQ(pixels(oneOff), opening) << "a one-off picture is not in the cache and keeps its picture";

    // A darkening level set between two changes darkens every refilled
    // picture.
    imageModul::imageoptions[0] = 3;
    // The level takes effect when pictures are loaded, so the held button changes only with this
    // refill.
    imageModul::giffeClear();
    EXPECT_NE(pixels(held), white);
    // The level is global and would darken the pictures of later tests.
    imageModul::imageoptions[0] = 0;
}
