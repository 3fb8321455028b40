// Times beyond what the fields hold (a damaged record's silence length of
// 1.98e26 seconds, infinities, no number at all): every layout writes them
// as it writes the largest time, 2147483647 seconds, and reading such an
// entry gives a silence titled so.
#include "base/common/timetext.h"
#include "model/records/entryrecords.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "tests/app/recordtest.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace Globals;

namespace {

constexpr double largest = 2147483647.0;

// Every layout of one time.
QStringList layouts(double t)
{
    return {FormatTime(t, -1),         FormatTime(t, 99),           FormatTime3(t),
            FormatTimeDaysHoursMinutesSeconds(t), FormatTimeHourIfMSif(t), FormatTimeminsec(t),
            FormatTimeWithMS(t),       FormatTimeWithMS1plus(t),    FormTimeH(t, 1),
            FormTimeH(t, 2),           FormTimeH2(t, 1),            FormTimeH3(t, 2),
            formTimeHAndMS(t),         FormTimeHMSDigit(t),         FormatTime_minutesorhours(t, t)};
}

} // namespace

TEST(TimeTextRange, TimesBeyondTheFieldsAreWrittenAsTheLargest)
{
    freshSettings();
    EXPECT_EQ(FormatTime(largest, -1), QStringLiteral("35791394:07"));
    const QStringList atLargest = layouts(largest);
    for (const double t : {1.98e26, 2147483648.0, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(layouts(t), atLargest);
    }
    EXPECT_EQ(layouts(-std::numeric_limits<double>::infinity()), layouts(-largest));
    EXPECT_EQ(layouts(std::nan("")), layouts(0));
    // Times within range keep their layouts.
    EXPECT_EQ(FormatTime(65, -1), QStringLiteral("01:05"));
    EXPECT_EQ(FormatTimeWithMS1plus(3725.37), QStringLiteral("01:02:05.3"));
}

TEST(TimeTextRange, ASilenceEntryOfAHugeLengthReadsAsTheLongestSilence)
{
    freshSettings();
    auto song = platform::New<Song>();
    song->Silentnew = true;
    song->timev = 123.25;
    QByteArray bytes = bytesOf([&](const platform::Ref<bmStream>& s) { writers::Wplit(s, platform::New<plit>(song), 0); });
    const double marker = 123.25;
    const qsizetype at = bytes.indexOf(QByteArray(reinterpret_cast<const char*>(&marker), 8));
    ASSERT_GE(at, 0);
    const double huge = 1.98e26;
    std::memcpy(bytes.data() + at, &huge, 8);

    const platform::Ref<plit> entry = writers::Rplit(readableStream(bytes), 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->oso->titlevalue, QStringLiteral("Silence 35791394:07"));
}
