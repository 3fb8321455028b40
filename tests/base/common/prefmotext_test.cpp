// The settings module's text and number helpers: the name filters, the
// single-character tests, zero masks, duration groups and sample-rate texts.
#include "base/common/prefmotext.h"

#include "tests/platform/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SettingsText, FiltersAndDisplayTexts)
{
    using prefmo::alphas;
    // 300 allowed characters, more than the 254 that alphas3dot2 looks at, so whatever is missing
    // from the result was cut and not filtered.
    const QString allowed300(300, QLatin1Char('a'));
    // The letters start at the 255th character, just past the part that alphas3dot2 reads.
    const QString colonFirst = QString(254, QLatin1Char(':')) + QStringLiteral("abc");
    struct Case {
        const char* what;
        // Holds the call instead of its result, so the helper runs inside the loop below, next to
        // its check. The rows that capture by reference need the two long texts above to stay
        // alive until then.
        std::function<QString()> result;
        QString expected;
    };
    // The cut to 254 comes before the filter: 254 colons use up the whole length, and the "abc"
    // behind them is never reached. U+212A, the Kelvin sign, equals k when letter case is ignored,
    // so alphas must not match that way. numformatting0 writes one zero for each character of the
    // number, the minus sign included, so -5 gives "00". duration2Group cuts to whole minutes and
    // pads to three places with blanks: 2700 s is " 45", while 1000 minutes simply run wider.
    const Case cases[] = {
        {"alphas drops digits and blanks", [] { return alphas(QStringLiteral("Default 2")); }, QStringLiteral("Default")},
        {"alphas keeps ä and ö in either case", [] { return alphas(QStringLiteral("Ärger ö-Ö!")); }, QStringLiteral("ÄrgeröÖ")},
        {"alphas: a lookalike of k is no k", [] { return alphas(QStringLiteral("\u212Ak")); }, QStringLiteral("k")},
        {"alphas3 keeps digits, blank and _", [] { return prefmo::alphas3(QStringLiteral("Default 2_x.y")); }, QStringLiteral("Default 2_xy")},
        {"alphas3dot keeps the full stop", [] { return prefmo::alphas3dot(QStringLiteral("Mix 2_a.wav:")); }, QStringLiteral("Mix 2_a.wav")},
        {"alphas3dot2 looks at 254 characters", [&] { return prefmo::alphas3dot2(allowed300); }, QString(254, QLatin1Char('a'))},
        {"alphas3dot2 of 254 disallowed first", [&] { return prefmo::alphas3dot2(colonFirst); }, QString()},
        {"alphasNumsEn keeps ASCII letters and digits", [] { return prefmo::alphasNumsEn(QStringLiteral("Mix ä-1")); }, QStringLiteral("Mix1")},
        {"alphas2n keeps path characters", [] { return prefmo::alphas2n(QStringLiteral("a/b\\c-d.e f")); }, QStringLiteral("a/b\\c-d.e f")},
        {"alphas2n drops a colon", [] { return prefmo::alphas2n(QStringLiteral("a:b")); }, QStringLiteral("ab")},
        {"nothing allowed", [] { return prefmo::alphas(QStringLiteral("123 !")); }, QString()},
        {"numformatting0 of 0", [] { return prefmo::numformatting0(0); }, QStringLiteral("0")},
        {"numformatting0 of 123", [] { return prefmo::numformatting0(123); }, QStringLiteral("000")},
        {"numformatting0 of -5", [] { return prefmo::numformatting0(-5); }, QStringLiteral("00")},
        {"duration2Group of 300 s", [] { return prefmo::duration2Group(300); }, QStringLiteral("  5")},
        {"duration2Group of 2700 s", [] { return prefmo::duration2Group(2700); }, QStringLiteral(" 45")},
        {"duration2Group of 7200 s", [] { return prefmo::duration2Group(7200); }, QStringLiteral("120")},
        {"duration2Group of 59.9 s", [] { return prefmo::duration2Group(59.9); }, QStringLiteral("  0")},
        {"duration2Group of 1000 minutes", [] { return prefmo::duration2Group(60000); }, QStringLiteral("1000")},
        {"formatsamplerate of 0", [] { return prefmo::formatsamplerate(0); }, QString()},
        {"formatsamplerate of 44100", [] { return prefmo::formatsamplerate(44100); }, QStringLiteral("44.1 kHz")},
        {"formatsamplerate of 192000", [] { return prefmo::formatsamplerate(192000); }, QStringLiteral("192 kHz")},
        {"formatsamplerate of 32000", [] { return prefmo::formatsamplerate(32000); }, QStringLiteral("32 kHz")},
        {"formatsamplerate of 22050", [] { return prefmo::formatsamplerate(22050); }, QStringLiteral("22.1 kHz")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result(), c.expected) << c.what;

    // Both tests want exactly one character: "12" fails although it holds only digits, and so does
    // an empty text. The wider test also takes a blank and a full stop, but not a minus sign.
    struct CharCase {
        const char* text;
        bool isNum;
        bool isnumalphaspace;
    };
    const CharCase characters[] = {
        {"7", true, true}, {"12", false, false}, {"a", false, true}, {"", false, false},
        {"A", false, true}, {".", false, true},  {"-", false, false}, {" ", false, true},
    };
    for (const CharCase& c : characters) {
        EXPECT_EQ(prefmo::isNum(QString::fromUtf8(c.text)), c.isNum) << c.text;
        EXPECT_EQ(prefmo::isnumalphaspace(QString::fromUtf8(c.text)), c.isnumalphaspace) << c.text;
    }
}

TEST(SettingsText, IdentifiersAndMissingDictionaries)
{
    // The counter may already have been used in this process, so the test checks the steps from
    // the first number it gets and not fixed values.
    const std::int64_t first = prefmo::newscid();
    EXPECT_EQ(prefmo::newscid(), first + 1);
    EXPECT_EQ(prefmo::newscid(), first + 2);
    EXPECT_EQ(prefmo::eitheroftwo(4, 5, 6), 4);
    // True means that the Variant holds nothing. A stored 0 is a value, so it gives false.
    EXPECT_TRUE(prefmo::hif(platform::Variant()));
    EXPECT_FALSE(prefmo::hif(platform::Variant(0)));

    const auto present = platform::New<platform::Dictionary>();
    // The same dictionary stands on both sides of the gap, which shows that only the null entry is
    // replaced.
    QList<platform::Ref<platform::Dictionary>> dictionaries{present, nullptr, present};
    prefmo::notAsNil(dictionaries);
    // An assert, because the entries are read by position below; the same goes for the null check
    // before Count is called.
    ASSERT_EQ(dictionaries.size(), 3);
    EXPECT_EQ(dictionaries[0], present);
    ASSERT_TRUE(dictionaries[1]);
    EXPECT_EQ(dictionaries[1]->Count(), 0);
    // The gap must get a dictionary of its own. Sharing a neighbour's would let a change to one
    // entry show up in the other.
    EXPECT_NE(dictionaries[1], present);
    platform::Ref<platform::Dictionary> missing;
    // The form for a single reference fills the caller's own variable, so it has to take it by
    // reference.
    prefmo::notAsNil(missing);
    EXPECT_TRUE(missing);
}
