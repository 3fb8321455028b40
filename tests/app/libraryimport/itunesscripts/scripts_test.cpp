// The scripts for iTunes: their texts, a playlist name as one string
// literal, the fixed scripts built once, and what the requests return and
// send through the inert runner.
#include "tests/app/libraryimport/drops/dropfixture.h"

#include "app/library/import/itunesscripts/itunesbpmscript.h"
#include "app/library/import/itunesscripts/itunesmultiaddmixscript.h"
#include "app/library/import/itunesscripts/itunesretrievefilescript.h"
#include "app/library/import/itunesscripts/scripts.h"
#include "model/lists/plit.h"
#include "platform/volumes.h"

#include <QStringList>

using platform::Ref;

namespace {

// The tests run the iTunes requests and read back what they sent from the lastRunValues of the
// script objects. The script holders in Scripts and the switches in Globals are static and outlive
// a test, so the fixture clears the holders and sets the switches before each test and puts both
// back after it. The first request to execute fills the holders; later requests use the same
// objects. Scripts made for a playlist name are new objects that leave the holders alone.
class ITunesScripts : public DropFixture {
protected:
    void SetUp() override
    {
        DropFixture::SetUp();
        resetScripts();
        Globals::SendBPMToiTunes = true;
        Globals::useituneslibrary = true;
        Globals::iTunesIgnoreNextUpdate = false;
    }
    void TearDown() override
    {
        resetScripts();
        Globals::SendBPMToiTunes = false;
        Globals::useituneslibrary = false;
        Globals::iTunesIgnoreNextUpdate = false;
        DropFixture::TearDown();
    }
    // The flag goes down together with the holders, so that the next request builds the scripts
    // again. A freshly built script also has no values from an earlier run.
    static void resetScripts()
    {
        Scripts::GetSongLocationScript = nullptr;
        Scripts::AddMixToITunesScript = nullptr;
        Scripts::UpdateBPMScript = nullptr;
        Scripts::CreateMixPlaylistScript = nullptr;
        Scripts::ScriptsCreated = false;
    }
    // A playlist entry round a new song that has only an ID and a BPM, and no file.
    static Ref<plit> entry(const QString& persistentID, double bpm)
    {
        auto song = platform::New<Song>();
        song->persistentID = persistentID;
        song->bpm = bpm;
        return platform::New<plit>(song);
    }
    // Keeps the order of sending. The values in these tests have empty names, so an ID of 00AA
    // reads "=00AA".
    static QStringList values(const AppleScriptMBSv& script)
    {
        QStringList out;
        for (const auto& [name, value] : script.lastRunValues)
            out.append(name + QLatin1Char('=') + value);
        return out;
    }
};

TEST_F(ITunesScripts, NamedScriptsHoldTheNameAsOneStringLiteral)
{
    const QString name = QStringLiteral("Mix \"A\" \\ B");
    const Ref<iTunesScript> create = Scripts::GetCreateNamedPlaylistScript(name);
    const Ref<iTunesScript> add = Scripts::GetAddToNamedPlaylistScript(name);
    const QStringList createLines = create->source.split(QLatin1Char('\n'));
    ASSERT_EQ(createLines.size(), 19); // 18 lines and the final line end
    EXPECT_EQ(createLines[5], QStringLiteral("if name of i = \"Mix \\\"A\\\" \\\\ B\" then"));
    EXPECT_EQ(createLines[12], QStringLiteral("with timeout of 24 seconds"));
    EXPECT_EQ(createLines[14],
              QStringLiteral("make new user playlist with properties {name:\"Mix \\\"A\\\" \\\\ B\"}"));
    EXPECT_EQ(createLines[18], QString());
    EXPECT_FALSE(create->unicodeText);
    // Compared whole, so a line end after the last "end timeout" would fail too, unlike the create
    // script, which does end in one.
    EXPECT_EQ(add->source, QStringLiteral("property p:\"0\"\nset thefile to POSIX file p\nwith timeout of 32 seconds\n"
                                          "tell application \"iTunes\" to add thefile to playlist "
                                          "\"Mix \\\"A\\\" \\\\ B\"\nend timeout"));
    EXPECT_TRUE(add->unicodeText);
    // Each call gives a runner of its own.
    EXPECT_NE(Scripts::GetAddToNamedPlaylistScript(name).get(), add.get());
    // Making scripts for a name does not count as building the fixed ones.
    EXPECT_FALSE(Scripts::ScriptsCreated);
}

TEST_F(ITunesScripts, FixedScriptsAreBuiltOnceByTheFirstRequest)
{
    // Even a request without an entry builds the fixed scripts, and it still returns true.
    EXPECT_TRUE(iTunesBPMScript(nullptr).Execute());
    ASSERT_TRUE(Scripts::ScriptsCreated);
    // This reference keeps the first object alive, so a rebuilt script could not reuse its address
    // and pass the pointer comparison at the end.
    const Ref<iTunesScript> bpm = Scripts::UpdateBPMScript;
    ASSERT_TRUE(bpm);
    // The doubled spaces are part of the text. value() gives an empty string for a missing line,
    // so a script that is too short fails the check without an index out of range.
    EXPECT_EQ(bpm->source.split(QLatin1Char('\n')).value(2), QStringLiteral("with timeout of  24  seconds"));
    EXPECT_TRUE(bpm->source.endsWith(QStringLiteral("end timeout\n")));
    EXPECT_EQ(Scripts::CreateMixPlaylistScript->source.split(QLatin1Char('\n')).value(12),
              QStringLiteral("with timeout of 2 seconds"));
    EXPECT_TRUE(Scripts::CreateMixPlaylistScript->source.contains(QStringLiteral("{name:\"Zembrio Mixes\"}")));
    EXPECT_EQ(Scripts::GetSongLocationScript->source.split(QLatin1Char('\n')).size(), 4);
    EXPECT_TRUE(Scripts::AddMixToITunesScript->source.contains(QStringLiteral("set thefile to p as alias")));
    // A request of another kind finds the scripts built; a second build would change the pointer.
    iTunesRetrieveFileScript(entry(QStringLiteral("AB"), 0)).Execute();
    EXPECT_EQ(Scripts::UpdateBPMScript.get(), bpm.get());
}

// What a BPM request sends and returns; the inert runner reports success.
TEST_F(ITunesScripts, BPMRequestSendsTheRoundedBPMOrNothing)
{
    // After the first row, each row breaks one condition for sending. The sent column drives three
    // checks: the values, the ignore flag and the script kept in the request.
    const struct {
        const char* what;
        QString id;
        double bpm;
        bool send;
        bool library;
        bool noEntry;
        QStringList sent; // empty: nothing sent
    } cases[] = {
        {"127.6 sends 128", QStringLiteral("00AA"), 127.6, true, true, false, {"=00AA", "=128"}},
        {"0.4 rounds to 0", QStringLiteral("00AA"), 0.4, true, true, false, {}},
        {"no persistent ID", QString(), 120, true, true, false, {}},
        {"sending off", QStringLiteral("00AA"), 120, false, true, false, {}},
        {"iTunes library off", QStringLiteral("00AA"), 120, true, false, false, {}},
        {"no entry", QStringLiteral("00AA"), 120, true, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a case that sends nothing would still find the "=00AA" and "=128" of the
        // first case in the shared script.
        resetScripts();
        Globals::SendBPMToiTunes = c.send;
        Globals::useituneslibrary = c.library;
        Globals::iTunesIgnoreNextUpdate = false;
        iTunesBPMScript request(c.noEntry ? nullptr : entry(c.id, c.bpm));
        // True even when nothing is sent: in the script queue a false return keeps the request at
        // the head and holds up those behind it.
        EXPECT_TRUE(request.Execute());
        ASSERT_TRUE(Scripts::UpdateBPMScript);
        EXPECT_EQ(values(*Scripts::UpdateBPMScript), c.sent);
        // The flag goes up only with a real send; a request that sends nothing must leave it down.
        EXPECT_EQ(Globals::iTunesIgnoreNextUpdate, !c.sent.isEmpty());
        EXPECT_EQ(request.s.get(), c.sent.isEmpty() ? nullptr : Scripts::UpdateBPMScript.get());
    }
}

TEST_F(ITunesScripts, MixRequestCreatesThePlaylistThenAddsEachFile)
{
    wave(QStringLiteral("mix/one.wav"));
    wave(QStringLiteral("mix/Ünïcode two.wav"));
    // Without files the playlist is still created through m, but no add script is made, so s stays
    // null.
    iTunesMultiAddMixScript empty(QStringLiteral("Mixes"), {});
    EXPECT_TRUE(empty.Execute());
    ASSERT_TRUE(empty.m);
    EXPECT_TRUE(empty.m->source.contains(QStringLiteral("{name:\"Mixes\"}")));
    EXPECT_FALSE(empty.s);

    // The null in the middle must be skipped without ending the run. lastRunValues holds the last
    // run only, so finding the second file there proves that the request got past the null.
    iTunesMultiAddMixScript two(QStringLiteral("Mixes"), {item(QStringLiteral("mix/one.wav")), nullptr,
                                                          item(QStringLiteral("mix/Ünïcode two.wav"))});
    EXPECT_TRUE(two.Execute());
    ASSERT_TRUE(two.s);
    EXPECT_TRUE(two.s->unicodeText);
    EXPECT_EQ(values(*two.s), QStringList{QLatin1Char('=') + at(QStringLiteral("mix/Ünïcode two.wav"))});
}

// A location answer names a file on a mounted volume; anything else finds
// nothing, and the inert runner never answers.
TEST_F(ITunesScripts, LocationAnswersAndTheInertRunner)
{
    wave(QStringLiteral("moved/track.wav"));
    // The leading slash becomes the colon after the volume name: with a volume "Disk",
    // /tmp/moved/track.wav turns into Disk:tmp:moved:track.wav.
    const QString colonPath =
        platform::StartupVolumeName + at(QStringLiteral("moved/track.wav")).replace(QLatin1Char('/'), QLatin1Char(':'));
    const struct {
        const char* what;
        QString answer;
        bool found;
    } cases[] = {
        {"alias on the start-up volume", QStringLiteral("alias \"") + colonPath + QLatin1Char('"'), true},
        {"in capitals", QStringLiteral("ALIAS \"") + colonPath + QLatin1Char('"'), true},
        {"volume not mounted", QStringLiteral("alias \"No Such Volume:moved:track.wav\""), false},
        {"not an alias", QStringLiteral("missing value"), false},
        {"empty", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<platform::FolderItem> file = iTunesRetrieveFileScript::FileOfAnswer(c.answer);
        EXPECT_EQ(bool(file), c.found);
        // A wrong outcome is already reported above; this condition keeps a null file from being
        // dereferenced.
        if (file && c.found)
            EXPECT_EQ(file->NativePath(), at(QStringLiteral("moved/track.wav")));
    }

    // The ID is sent, but no answer comes back, so the request fails and has no result. A BPM
    // request needs no answer and returns true with the same runner.
    iTunesRetrieveFileScript request(entry(QStringLiteral("00AA11BB"), 0));
    EXPECT_FALSE(request.Execute());
    EXPECT_FALSE(request.Result);
    EXPECT_EQ(values(*Scripts::GetSongLocationScript), QStringList{QStringLiteral("=00AA11BB")});
    EXPECT_FALSE(request.IsExecuted());
    EXPECT_FALSE(request.IsOK());
}

} // namespace
