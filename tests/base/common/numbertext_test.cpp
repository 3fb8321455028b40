// The texts of BPM values, sizes, counts and fixed-point numbers, written and
// read back.
#include "base/common/numbertext.h"

#include "base/globals/globalsettings.h"
#include "tests/app/apptest.h"
#include "tests/base/common/textcase.h"

using namespace Globals;

namespace {

class NumberTexts : public ::testing::Test {
protected:
    // The number of decimals is a global that the tests change, so it goes back to 0 before
    // another test can read it.
    void TearDown() override { BPMDetectionDecimal = 0; }
};

} // namespace

TEST_F(NumberTexts, EveryFormatter)
{
    // Sets the global just before formatting, so a row depends only on its own arguments. The rows
    // of a braced list are evaluated from first to last, so a later row cannot disturb an earlier
    // one.
    const auto bpm = [](double value, int mode, int decimals) {
        BPMDetectionDecimal = decimals;
        return FormatBPM(value, mode);
    };
    // 64-bit on purpose: 3 GB is 3221225472 bytes, more than a signed 32-bit number holds.
    constexpr std::int64_t MB = 1024 * 1024, GB = MB * 1024;
    // Mode 1 drops the decimals of a whole BPM only: 120 gives "120", but 127.86 at one decimal
    // gives "127.9". Sizes are rounded after the unit has been picked from the bytes, so 1048575,
    // one byte short of 1 MB, reads "1024 KB" and not "1 MB". formatIntegerfloat pads the fraction
    // to the places of its scale and then drops closing zeros: 1050 over 1000 is 1 and "050",
    // written "1.05".
    const TextCase cases[] = {
        {"BPM 0", bpm(0, 0, 2), ""},
        {"BPM 0 mode 1", bpm(0, 1, 1), ""},
        {"BPM 120 mode 1, two decimals", bpm(120, 1, 2), "120"},
        {"BPM 120 mode 0, two decimals", bpm(120, 0, 2), "120.00"},
        {"BPM 120 mode 0, one decimal", bpm(120, 0, 1), "120.0"},
        {"BPM 127.86 whole", bpm(127.86, 0, 0), "128"},
        {"BPM 127.86 one decimal", bpm(127.86, 0, 1), "127.9"},
        {"BPM 127.86 two decimals", bpm(127.86, 0, 2), "127.86"},
        {"BPM 127.86 setting 5", bpm(127.86, 0, 5), "127.86"},
        {"BPM 127.86 mode 1, not whole", bpm(127.86, 1, 1), "127.9"},
        {"display 98.46", FormatBPMDisplay(98.46), "098.5"},
        {"display 128", FormatBPMDisplay(128), "128.0"},
        {"display 1000.04", FormatBPMDisplay(1000.04), "1000.0"},
        {"size 0", FormatSize(0), ""},
        {"size 500", FormatSize(500), "0 KB"},
        {"size 1500", FormatSize(1500), "1 KB"},
        {"size 1048575", FormatSize(1048575), "1024 KB"},
        {"size 1 MB", FormatSize(MB), "1 MB"},
        {"size 1.5 MB", FormatSize(MB * 3 / 2), "1.5 MB"},
        {"size 5000000", FormatSize(5000000), "4.8 MB"},
        {"size 3 GB", FormatSize(3 * GB), "3 GB"},
        {"size 1.5 GB", FormatSize(GB * 3 / 2), "1.5 GB"},
        {"formatZer 3", formatZer(3, QStringLiteral("#.#")), "3"},
        {"formatZer 1.5", formatZer(1.5, QStringLiteral("#.#")), "1.5"},
        {"count 0", FormatCount(0), ""},
        {"count 12", FormatCount(12), "12"},
        {"year 0", FormatYear(0), ""},
        {"year 1999", FormatYear(1999), "1999"},
        {"channels 1", formatchannels(1), "Mono"},
        {"channels 2", formatchannels(2), "Stereo"},
        {"channels 6", formatchannels(6), "6"},
        {"channels 0", formatchannels(0), "0"},
        {"rating 4", RatingToString(4), "4"},
        {"AB 0", IndexToAB(0), "A"},
        {"AB 1", IndexToAB(1), "B"},
        {"AB 2", IndexToAB(2), "C"},
        {"AB 7", IndexToAB(7), "A"},
        {"fixed 60000", formatIntegerfloat(60000, 1000), "60"},
        {"fixed 1500", formatIntegerfloat(1500, 1000), "1.5"},
        {"fixed 1250", formatIntegerfloat(1250, 1000), "1.25"},
        {"fixed 1050", formatIntegerfloat(1050, 1000), "1.05"},
        {"fixed 5", formatIntegerfloat(5, 1000), "0.005"},
        {"fixed 0", formatIntegerfloat(0, 1000), "0"},
        {"fixed 1000", formatIntegerfloat(1000, 1000), "1"},
        {"fixed 1005", formatIntegerfloat(1005, 1000), "1.005"},
        {"fixed -1500", formatIntegerfloat(-1500, 1000), "-1.5"},
        {"noyear given", noyear(QStringLiteral("Live, 1999"), 1999), "Live"},
        {"noyear 2015", noyear(QStringLiteral("Summer Mix 2015"), 0), "Summer Mix"},
        {"noyear leading", noyear(QStringLiteral("2010 Hits"), 0), "Hits"},
        {"noyear comma", noyear(QStringLiteral("Best of 2019, "), 0), "Best of "},
        {"noyear inside a word", noyear(QStringLiteral("Track 201012"), 0), "Track 12"},
        {"noyear 2021 stays", noyear(QStringLiteral("Mix 2021"), 0), "Mix 2021"},
        {"CleanReal", CleanReal(QStringLiteral("Tom &#38; Jerry &#39;")), "Tom & Jerry &#39;"},
    };
    // A plain EXPECT lets the loop go on after a mismatch, so one run reports each wrong row by
    // its call.
    for (const TextCase& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.call;
}

TEST_F(NumberTexts, TypedNumbersAndWhatTheFormattersWriteReadBack)
{
    // One typed text with the results of both readers, FormatBPMFromString and
    // decimalvaluefromstring, because they treat the digits after the separator differently.
    struct Parse {
        const char* text;
        double bpm;
        double decimal;
    };
    // The bpm column fits a fraction of at most two places: a single digit counts as tenths, more
    // digits as a number of hundredths that stops at 99. So "120.05" is 120 + 5/100, "120.123" is
    // 120 + 99/100 and "0.007" is 7/100. The decimal column keeps each digit in its place, which
    // gives 120.123 and 0.007.
    const Parse cases[] = {
        {"128", 128, 128},
        {"120.5", 120.5, 120.5},
        {"120,5", 120.5, 120.5},
        {"120.05", 120.05, 120.05},
        {"120.50", 120.5, 120.5},
        {"120,75", 120.75, 120.75},
        {"120.123", 120.99, 120.123},
        {"120.", 120, 120},
        {"120.5 ", 120.5, 120.5},
        {"1.2.3", 1.2, 1.2},
        {"", 0, 0},
        {"abc", 0, 0},
        {"0.007", 0.07, 0.007},
        {"-1.5", -0.5, -1.5},
        {"-0.5", 0.5, -0.5},
        {"-2.25", -1.75, -2.25},
    };
    for (const Parse& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(FormatBPMFromString(text), c.bpm) << c.text;
        EXPECT_DOUBLE_EQ(decimalvaluefromstring(text), c.decimal) << c.text;
    }

    // What FormatBPM writes must read back as the value rounded to the decimals set. With none,
    // 127.86 comes back as 128; with one, as 127.9. At two decimals 174.05 checks that the zero
    // after the point survives both ways.
    for (const int decimals : {0, 1, 2}) {
        BPMDetectionDecimal = decimals;
        for (const double value : {98.0, 127.9, 127.86, 174.05, 60.5}) {
            // std::round takes halves away from zero, so 60.5 without decimals is expected back as
            // 61.
            const double rounded = std::round(value * std::pow(10, decimals)) / std::pow(10, decimals);
            EXPECT_DOUBLE_EQ(FormatBPMFromString(FormatBPM(value, 0)), rounded) << value << " " << decimals;
        }
    }
    // These go through decimalvaluefromstring, since thousandths need three places: 5 is written
    // "0.005" and must read as 0.005. -1500 covers the sign.
    for (const std::int64_t ms : {0, 5, 50, 500, 1005, 1250, 60000, 123456, -1500})
        EXPECT_DOUBLE_EQ(decimalvaluefromstring(formatIntegerfloat(ms, 1000)), double(ms) / 1000) << ms;
}

TEST_F(NumberTexts, SmallConversions)
{
    EXPECT_EQ(BToInt(true), 1);
    EXPECT_EQ(BToInt(false), 0);
    // The second argument is the number that stands for true; false is 0 whatever it says.
    EXPECT_EQ(BooleanToInteger(true, 127), 127);
    EXPECT_EQ(BooleanToInteger(false, 127), 0);
    // Negative numbers count as true as well; only zero is false among those tried.
    EXPECT_TRUE(inttoB(-3));
    EXPECT_FALSE(inttoB(0));
    EXPECT_EQ(revin(0), 1);
    EXPECT_EQ(revin(1), 0);
    // Not a subtraction from 1: 2 gives 0 just as 1 does.
    EXPECT_EQ(revin(2), 0);
    // The two choices may be of different types, a text and a number here, so the result is
    // compared as a Variant.
    EXPECT_EQ(langs::yeno(true, "a", 2), platform::Variant("a"));
    EXPECT_EQ(langs::yeno(false, "a", 2), platform::Variant(2));
    // Values outside 0 to 1 land on the nearer bound, and 0.25 inside the range comes back
    // unchanged.
    EXPECT_EQ(Module2::clip01(-0.5), 0);
    EXPECT_EQ(Module2::clip01(1.5), 1);
    EXPECT_EQ(Module2::clip01(0.25), 0.25);
}
