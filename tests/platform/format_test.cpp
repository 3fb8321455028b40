// Numbers written by mask.
#include "platform/format.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

using platform::Format;

// Runs number masks through Format and compares the text with what is expected, first from a table
// in the C locale, then in German and for values that are not plain numbers. Rows of the table are
// independent and keep no state, so a new mask needs just a row. Together they pin the rounding,
// the padding, the signs and the point at which a zero becomes empty text.
TEST(Format, MasksTheProgramUses)
{
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    };
    // Ties round away from zero, so 2.5 gives 3 and 98.25 under "000.0" gives 098.3. The double
    // for 3.005 lies just below it, so "#.##" rounds to 3.00 and then drops the zeros and the
    // mark. A minus sign is lost unless the mask has a sign: -5 under "#" is 5. It also goes when
    // rounding leaves zero, as with -0.4 under "-#".
    const Case cases[] = {
        // Whole numbers.
        {12, "#", "12"},
        {12.5, "#", "13"},
        {0.5, "#", "1"},
        {2.5, "#", "3"},
        {0.4, "#", ""},
        {0, "#", ""},
        {-5, "#", "5"},
        {1234567, "#", "1234567"},
        {5, "##", "5"},
        {8, "###", "8"},
        // Leading zeros.
        {7, "00", "07"},
        {0, "00", "00"},
        {123, "00", "123"},
        {3, "0000", "0003"},
        {12345, "0000", "12345"},
        {0, "0", "0"},
        {-7, "00", "07"},
        {-7, "-00", "-07"},
        {59.6, "00", "60"},
        {1234567890, "0000000000", "1234567890"},
        {60'000'000, "00000000000", "00060000000"},
        // Decimals.
        {3.14159, "#.##", "3.14"},
        {0.4, "#.##", ".4"},
        {3, "#.##", "3"},
        {3.1, "#.##", "3.1"},
        {3.005, "#.##", "3"},
        {0, "#.#", ""},
        {0.04, "#.#", ""},
        {0.05, "#.#", ".1"},
        {2.25, "#.###", "2.25"},
        {0.1234567, "#.######", ".123457"},
        {120, "#.0", "120.0"},
        {120, "#.00", "120.00"},
        {120.456, "#.00", "120.46"},
        {0.5, "#.00", ".50"},
        {0.5, "0.00", "0.50"},
        {98.25, "000.0", "098.3"},
        {5, "00.0", "05.0"},
        {99.94, "00.0", "99.9"},
        {99.96, "00.0", "100.0"},
        {12.5, "0000.00", "0012.50"},
        {1.5, "000.00", "001.50"},
        {1.23, "#.0#", "1.23"},
        {1.2, "#.0#", "1.2"},
        {1, "#.0#", "1.0"},
        // Signs.
        {5, "+#", "+5"},
        {-5, "+#", "-5"},
        {0, "+#", "+0"},
        {12, "+###", "+12"},
        {-12, "+###", "-12"},
        {5, "-#", "5"},
        {-5, "-#", "-5"},
        {0, "-#", ""},
        {-0.4, "-#", ""},
        {-2.456, "-#.##", "-2.46"},
        {-0.25, "-#.##", "-.25"},
        {1.5, "+#.###", "+1.5"},
        {-0.004, "-#.##", ""},
        // Percent.
        {0.64, "#%", "64%"},
        {0.645, "#%", "65%"},
        {0, "#%", "0%"},
        {1, "#%", "100%"},
        {0.123, "#.#%", "12.3%"},
        {0.5, "#.#%", "50%"},
        {0.6425, "#.##%", "64.25%"},
        {-0.3, "#%", "30%"},
        // Grouping and other text.
        {1234567.891, "#,###.##", "1,234,567.89"},
        {123, "#,###", "123"},
        {1000, ",0", "1,000"},
        {5, "# min", "5 min"},
        {0, "# min", "0 min"},
        // An empty mask: the shortest exact form.
        {0.1, "", "0.1"},
        {3, "", "3"},
        {-2.5, "", "-2.5"},
    };
    const QLocale c = QLocale::c();
    // EXPECT lets the remaining rows run after a mismatch, and the message names the value and
    // mask that failed.
    for (const Case& t : cases)
        EXPECT_EQ(Format(t.value, t.mask, c).toStdString(), t.expected) << t.value << " with \"" << t.mask << '"';
}

TEST(Format, DecimalMarkAndGroupsFollowTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Format(5, "00.0", german), "05,0");
    EXPECT_EQ(Format(0.4, "#.##", german), ",4");
    // In the mask a comma asks for grouping and a point marks the decimals, whatever the locale;
    // German output swaps the two characters.
    EXPECT_EQ(Format(1234567.5, "#,###.#", german), "1.234.567,5");
    EXPECT_EQ(Format(0.123, "#.#%", german), "12,3%");
    EXPECT_EQ(Format(5, "#", german), "5");
    // The user's locale by default; the tests run in the C locale.
    EXPECT_EQ(Format(2.5, "#.0"), QLocale().toString(2.5, 'f', 1));
}

TEST(Format, NumbersThatAreNotFinite)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "#", c), "nan");
    // The mask plays no part here: "00" does not pad the word.
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "00", c), "inf");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "#.#", c), "-inf");
    // 1e22 is exact as a double but too large for a 64-bit integer, so a conversion through one
    // would lose these digits.
    EXPECT_EQ(Format(1e22, "#", c), "10000000000000000000000");
}
