// Dictionary reads with defaults, counters, copies, and one-column stores.
#include "base/common/dictcopy.h"
#include "base/common/dictvalues.h"

#include "tests/app/apptest.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/tagmo.h"
#include "platform/exceptions.h"
#include "base/values/columnstore.h"

using platform::Dictionary;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// A shared value whose change shows through every dictionary that holds it.
class Counter : public platform::Object {
public:
    int value = 0;
};

// Keeps the order in which the dictionary lists its keys, which is what the sorting test compares.
// It suits dictionaries whose keys are all strings.
QStringList keyTexts(const Ref<Dictionary>& dict)
{
    QStringList texts;
    for (const Variant& key : dict->Keys())
        texts.append(key.StringValue());
    return texts;
}

} // namespace

TEST(DictionaryValues, ReadsWithADefault)
{
    auto dict = New<Dictionary>();
    dict->SetValue(QStringLiteral("volume"), 0.5);
    dict->SetValue(7, QStringLiteral("seven"));

    // String keys are matched without regard to case. A default is only returned, not stored, so
    // the count is still 2 after the two misses.
    EXPECT_EQ(Globals::ValueB(dict, QStringLiteral("VOLUME"), 1.0), Variant(0.5));
    EXPECT_EQ(Globals::ValueB(dict, QStringLiteral("pan"), 1.0), Variant(1.0));
    EXPECT_EQ(Globals::ValueB(dict, 7, Variant()), Variant("seven"));
    EXPECT_EQ(Globals::ValueB(dict, 8, 3), Variant(3));
    EXPECT_EQ(dict->Count(), 2);

    // A hit leaves the flag as it was and a miss sets it to true. One flag can thus collect misses
    // over several reads, but the caller has to clear it before the first.
    for (const bool preset : {false, true}) {
        bool missing = preset;
        EXPECT_EQ(Globals::ValueB(dict, QStringLiteral("volume"), 1.0, missing), Variant(0.5));
        EXPECT_EQ(missing, preset);
        EXPECT_EQ(Globals::ValueB(dict, QStringLiteral("pan"), 1.0, missing), Variant(1.0));
        EXPECT_TRUE(missing);
    }

    // The second argument is a position and not a key: 0 and 1 give the values in the order they
    // were added, although 7 is the only number used as a key. A position equal to the count
    // throws.
    EXPECT_EQ(Globals::keyv(dict, 0), Variant(0.5));
    EXPECT_EQ(Globals::keyv(dict, 1), Variant("seven"));
    EXPECT_THROW(Globals::keyv(dict, 2), platform::OutOfRangeException);
    EXPECT_THROW(Globals::ValueB(nullptr, 1, 0), platform::MissingObjectException);
}

TEST(DictionaryValues, CountersUpAndDown)
{
    auto dict = New<Dictionary>();
    // Counting up a missing key stores 1.
    Globals::ValueAdd(dict, 4);
    EXPECT_EQ(dict->Value(4), Variant(1));
    Globals::ValueAdd(dict, 4);
    EXPECT_EQ(dict->Value(4), Variant(2));

    // Counting down a missing key stores 0 instead of -1. There is no lower limit after that, so
    // the second call gives -1.
    Globals::ValueRem(dict, 9);
    EXPECT_EQ(dict->Value(9), Variant(0));
    Globals::ValueRem(dict, 9);
    EXPECT_EQ(dict->Value(9), Variant(-1));
    // The count goes from 2 to 0 and the key stays, so having a key does not mean that its count
    // is positive.
    Globals::ValueRem(dict, 4);
    Globals::ValueRem(dict, 4);
    EXPECT_EQ(dict->Value(4), Variant(0));
    EXPECT_TRUE(dict->HasKey(4));
    EXPECT_THROW(Globals::ValueAdd(nullptr, 1), platform::MissingObjectException);
}

TEST(DictionaryValues, OneColumnStoresAndColumnNames)
{
    const Ref<ColumnStore> store = Globals::SingleColumnStore(QString(), 800);
    ASSERT_EQ(store->Column.size(), 1);
    // Without a name the column gets tag index 0, while "artist" is looked up and gives 16.
    EXPECT_EQ(store->Column[0]->names, QList<int>{0});
    EXPECT_EQ(store->Column[0]->Width, 800);
    EXPECT_EQ(Globals::SingleColumnStore(QStringLiteral("artist"), 120)->Column[0]->names, QList<int>{16});

    // An accepted name comes back unchanged and a refused one comes back empty. Being a known tag
    // is not enough: "Img WxH" has an index below and is still refused here.
    EXPECT_EQ(Globals::validatecolumnname(QString()), QString());
    EXPECT_EQ(Globals::validatecolumnname(QStringLiteral("Artist - Album")), QStringLiteral("Artist - Album"));
    EXPECT_EQ(Globals::validatecolumnname(QStringLiteral("bpm")), QStringLiteral("bpm"));
    EXPECT_EQ(Globals::validatecolumnname(QStringLiteral("Img WxH")), QString());
    EXPECT_EQ(Globals::validatecolumnname(QStringLiteral("Mood")), QString());

    EXPECT_EQ(tagmo::TagCount(), 50);
    EXPECT_EQ(tagmo::TagStringToIndex(QStringLiteral("Img WxH")), 47);
    EXPECT_EQ(tagmo::TagStringToIndex(QStringLiteral("URL")), 47);
    // The index range has gaps, and an index without a name gives an empty string.
    EXPECT_EQ(tagmo::TagIndexToString(25), QString());
    // Every named index from 1 to 49 must survive the way to its name and back. Since two strings
    // lead to 47, this holds however that index is named; unnamed ones are skipped.
    for (int id = 1; id < tagmo::TagCount(); ++id) {
        const QString name = tagmo::TagIndexToString(id);
        if (!name.isEmpty()) {
            EXPECT_EQ(tagmo::TagStringToIndex(name), id) << name.toStdString();
        }
    }
}

TEST(DictionaryCopies, PlainCopiesShareTheirValuesShortcutCopiesDoNot)
{
    auto counters = New<Dictionary>();
    const auto shared = New<Counter>();
    counters->SetValue(QStringLiteral("b"), shared);
    counters->SetValue(2, QStringLiteral("two"));
    const Ref<Dictionary> copy = Globals::DuplicateDict(counters, 0);
    EXPECT_NE(copy, counters);
    EXPECT_EQ(copy->Keys(), counters->Keys());
    // The change is made through the copy and read from the original object, which shows that both
    // dictionaries hold the same one. Adding a key to the copy afterwards does not reach the
    // original, as the dictionaries themselves are separate.
    copy->Value(QStringLiteral("b")).ObjectValue<Counter>()->value = 5;
    EXPECT_EQ(shared->value, 5);
    copy->SetValue(3, 3);
    EXPECT_FALSE(counters->HasKey(3));

    auto shortcuts = New<Dictionary>();
    auto key = New<KeyShortcutContainer>();
    // The values differ from those of a new container, so the checks below can tell a copied field
    // from one left at its default.
    key->maingroup = 3;
    key->grouping = 7;
    key->ismenuitem = true;
    key->notJustMaw = 1;
    key->KeyCode = 12;
    key->repeat = 4;
    key->ind = {1, 2, 3, 4, 5, 6};
    key->fval = {0.5, 0, 0, 0, 0};
    key->fvaltypestr = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                        QStringLiteral("e")};
    shortcuts->SetValue(QStringLiteral("Play"), key);
    // The copied dictionary is a temporary, and the reference taken here keeps its container alive
    // after it is gone.
    const Ref<KeyShortcutContainer> copied =
        Globals::DuplicateDict(shortcuts, 2)->Value(QStringLiteral("Play")).ObjectValue<KeyShortcutContainer>();
    EXPECT_NE(copied, key);
    EXPECT_EQ(copied->maingroup, key->maingroup);
    EXPECT_EQ(copied->grouping, key->grouping);
    EXPECT_TRUE(copied->ismenuitem);
    EXPECT_EQ(copied->notJustMaw, 1);
    EXPECT_EQ(copied->ind, key->ind);
    EXPECT_EQ(copied->fvaltypestr, key->fvaltypestr);
    // Key, repeat and real values are not copied.
    EXPECT_EQ(copied->KeyCode, -1);
    EXPECT_EQ(copied->repeat, 0);
    EXPECT_EQ(copied->fval[0], 0.0);
    copied->grouping = 9;
    EXPECT_EQ(key->grouping, 7);

    EXPECT_EQ(Globals::DuplicateDict(New<Dictionary>(), 2)->Count(), 0);
    EXPECT_THROW(Globals::DuplicateDict(nullptr, 0), platform::MissingObjectException);
    auto mixed = New<Dictionary>();
    // The copying mode for shortcuts needs a shortcut container under each key: another object
    // type fails the cast, and an empty value counts as a missing object.
    mixed->SetValue(QStringLiteral("x"), shared);
    EXPECT_THROW(Globals::DuplicateDict(mixed, 2), platform::IllegalCastException);
    mixed->SetValue(QStringLiteral("x"), Variant());
    EXPECT_THROW(Globals::DuplicateDict(mixed, 2), platform::MissingObjectException);
}

TEST(DictionaryCopies, SortedCopiesInAscendingKeyOrder)
{
    auto dict = New<Dictionary>();
    dict->SetValue(QStringLiteral("b"), 1);
    dict->SetValue(QStringLiteral("C"), 2);
    dict->SetValue(QStringLiteral("a"), 3);
    const Ref<Dictionary> sorted = Globals::sortDict(dict);
    // The order ignores case; by character code "C" would come before "a".
    EXPECT_EQ(keyTexts(sorted), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")}));
    EXPECT_EQ(sorted->Value(QStringLiteral("C")), Variant(2));
    // The source keeps the order in which its keys were added, so the sorting works on a new
    // dictionary.
    EXPECT_EQ(keyTexts(dict), (QStringList{QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("a")}));

    EXPECT_EQ(Globals::sortDict(New<Dictionary>())->Count(), 0);
    EXPECT_THROW(Globals::sortDict(nullptr), platform::MissingObjectException);
}
