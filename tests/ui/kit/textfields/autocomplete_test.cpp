// The completion of search terms from the tag pools: the first match with
// its untyped part selected, a field prefix kept as typed, the cycle through
// the matches with Return, quoted terms and the setting that turns it off.
#include "textfieldtest.h"

#include "base/settings/prefs.h"
#include "model/songs/dcst.h"

using platform::New;
using platform::Ref;
using textfieldtest::Field;

namespace {

class Autocomplete : public textfieldtest::Fixture {
protected:
    void SetUp() override
    {
        textfieldtest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        dcst::Init();
    }
    void TearDown() override
    {
        dcst::Init();
        Globals::Prefs = savedPrefs;
        textfieldtest::Fixture::TearDown();
    }
    // Types the text at the end of a focused field, one key at a time.
    Ref<Field> typed(const QString& text)
    {
        const auto f = placeField(300);
        f->SetFocus();
        QTest::keyClicks(canvas->canvas(), text);
        return f;
    }
    Ref<pprefs> savedPrefs;
};

} // namespace

TEST_F(Autocomplete, TheFirstMatchCompletesWithTheRestSelected)
{
    dcst::set(1, QStringLiteral("Bluegrass"));
    const auto f = typed(QStringLiteral("blu"));
    EXPECT_EQ(f->Text(), "Bluegrass");
    EXPECT_EQ(f->SelStart(), 3);
    EXPECT_EQ(f->SelLength(), 6);
    EXPECT_EQ(f->Seltext(), "egrass");
    field = nullptr;
    canvas->Destruct(0);
    canvas = nullptr;

    const auto prefixed = typed(QStringLiteral("r. blu"));
    EXPECT_EQ(prefixed->Text(), "r. Bluegrass") << "the prefix and its space stay as typed";
    EXPECT_EQ(prefixed->Seltext(), "egrass");
}

TEST_F(Autocomplete, ReturnCyclesThroughTheMatchesShowingRepeatsOnce)
{
    // In the order of the walk: artists, albums, genres.
    dcst::set(1, QStringLiteral("Blue"));
    dcst::set(1, QStringLiteral("Blues"));
    dcst::set(2, QStringLiteral("Blue"));
    dcst::set(2, QStringLiteral("Bluebird"));
    const auto f = typed(QStringLiteral("blu"));
    QStringList shown{f->Text()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(canvas->canvas(), Qt::Key_Return);
        shown.append(f->Text());
    }
    EXPECT_EQ(shown, (QStringList{"Blue", "Blues", "Blue", "Bluebird", "Blue", "Blues"}));
}

TEST_F(Autocomplete, QuotedTermsAndTheSettingOffNeverComplete)
{
    dcst::set(1, QStringLiteral("Bluegrass"));
    dcst::set(1, QStringLiteral("\"Blue\""));
    const auto quoted = typed(QStringLiteral("\"blu"));
    EXPECT_EQ(quoted->Text(), "\"blu");
    field = nullptr;
    canvas->Destruct(0);
    canvas = nullptr;

    Globals::Prefs->SetInt(QStringLiteral("search autocomp"), 0);
    const auto off = typed(QStringLiteral("blu"));
    EXPECT_EQ(off->Text(), "blu");
    const int before = off->changes;
    QTest::keyClick(canvas->canvas(), Qt::Key_Return);
    EXPECT_EQ(off->Text(), "blu") << "Return is not handled with the setting 0";
    EXPECT_EQ(off->changes, before);
}

TEST_F(Autocomplete, OnlyTypingAtTheEndProposes)
{
    dcst::set(1, QStringLiteral("Bluegrass"));
    const auto f = placeField(300);
    f->SetFocus();
    f->Text(0, QStringLiteral("bl"));
    EXPECT_EQ(f->Text(), "bl") << "a text set by the program";
    f->SelStart(false, 1);
    QTest::keyClicks(canvas->canvas(), QStringLiteral("u"));
    EXPECT_EQ(f->Text(), "bul") << "typing in the middle";
    f->SelStart(false, 3);
    QTest::keyClick(canvas->canvas(), Qt::Key_Backspace);
    EXPECT_EQ(f->Text(), "bu");
    // With the setting 2 titles and folders are not searched.
    dcst::set(12, QStringLiteral("Blueprints"));
    f->Text(0, QString());
    QTest::keyClicks(canvas->canvas(), QStringLiteral("f.blu"));
    EXPECT_EQ(f->Text(), "f.blu");
}
