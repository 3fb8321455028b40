// The small services: a song's location by mode, the shared "now" replaced
// at each renewal, the one-time messages forgotten, the documentation page,
// the deck's question, and the engine text check on the real engine.
#include "base/common/messagetable.h"
#include "model/songs/smallservices.h"
#include "base/system/desktop.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "platform/softlib.h"

#include <QDir>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

// Mode 1 sets the location alone and keeps the old file name; other modes
// set both through the song's setter. A missing file raises.
TEST(SmallServices, SetpathByMode)
{
    const auto file = New<platform::FolderItem>(QDir::homePath() + QStringLiteral("/new.mp3"));
    struct Case {
        std::int64_t mode;
        QString filename;
    };
    for (const Case& c : {Case{1, "old.mp3"}, Case{0, "new.mp3"}, Case{2, "new.mp3"}}) {
        SCOPED_TRACE(c.mode);
        Song song;
        song.path(QStringLiteral("file:///elsewhere/old.mp3"));
        prefmo::setpath(song, file, c.mode);
        EXPECT_EQ(song.path1, file->URLPath());
        EXPECT_TRUE(song.path1.startsWith("file:///"));
        EXPECT_EQ(song.filename, c.filename);
    }
    Song song;
    EXPECT_THROW(prefmo::setpath(song, nullptr, 0), platform::MissingObjectException);
}

TEST(SmallServices, NowMessagesHelpAndDeck)
{
    prefmo::pdateNow = platform::Date(2020, 1, 2, 3, 4);
    const platform::Date kept = prefmo::pdateNow;
    const double before = platform::Date::Now().TotalSeconds();
    prefmo::pDateNowUpdate();
    EXPECT_GE(prefmo::pdateNow.TotalSeconds(), before - 1);
    EXPECT_EQ(kept.TotalSeconds(), platform::Date(2020, 1, 2, 3, 4).TotalSeconds()) << "a copy keeps its time";

    const auto shown = New<platform::Dictionary>();
    shown->SetValue(platform::Variant("tip"), platform::Variant(true));
    Globals::messShownDict = shown;
    prefmo::messBReset();
    ASSERT_TRUE(Globals::messShownDict);
    EXPECT_NE(Globals::messShownDict, shown);
    EXPECT_EQ(Globals::messShownDict->Count(), 0);

    QList<QUrl> opened;
    const auto previous = Globals::SetURLOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    prefmo::showhelplocalORWWW();
    Globals::SetURLOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), "https");
    EXPECT_EQ(opened[0].path(), "/documentation");

    EXPECT_FALSE(prefmo::alreadyOpenInPpla(nullptr, nullptr));
}

// With the bundle's engine the check copies the engine's text and goes on,
// call after call.
TEST(SmallServices, EngineTextCheck)
{
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(prefmo::cp_debug_cstring());
    platform::SetExecutableDirectory({});
}
