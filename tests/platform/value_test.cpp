// Shared references, checked access, variants and dictionaries.
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

using namespace platform;

namespace {

// Pins down the rules of the value layer: what an empty reference, a bad index, a failed cast or a
// missing key raises, and how values convert, compare and hash. The two small classes here give
// the casts a matching and an unrelated target. The rules build on each other, since a dictionary
// finds its keys by variant equality, which needs equal variants to hash alike. Expected results
// sit in tables or literal checks, except in the last test, where a plain list acts as the model
// and a fixed pseudo-random sequence drives both containers.
class Song : public Object {
public:
    explicit Song(QString title = {}) : title(std::move(title)) {}
    QString title;
    // Turns the bare this pointer back into a counted reference; the result has to compare equal
    // to the reference the object was created through.
    Ref<Song> self() { return Self(this); }
};

// Shares only the base class with Song, so a cast from one to the other has to be refused.
class Playlist : public Object {};

} // namespace

TEST(Ref, NothingRaisesMissingObject)
{
    Ref<Song> none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(none);
    EXPECT_THROW(none->title.size(), MissingObjectException);
    EXPECT_THROW(*none, MissingObjectException);
    // Taking a reference from a null pointer raises at once, unlike a default-made Ref, which may
    // stay empty until it is used.
    EXPECT_THROW(Self<Song>(nullptr), MissingObjectException);

    Ref<Song> song = New<Song>("One");
    EXPECT_EQ(song->title, "One");
    Ref<Song> same = song;
    same->title = "Two";
    EXPECT_EQ(song->title, "Two") << "shared, not copied";
    EXPECT_TRUE(song == same);
    // The temporary carries the same title as song at this point, so only a comparison of the
    // objects themselves gives false.
    EXPECT_FALSE(song == New<Song>("Two")) << "identity, not value";
    EXPECT_TRUE(none == nullptr);
    EXPECT_TRUE(song->self() == song);
}

TEST(Ref, CastChecksTheClass)
{
    Ref<Object> object = New<Song>("One");
    EXPECT_TRUE(IsA<Song>(object));
    EXPECT_FALSE(IsA<Playlist>(object));
    // Nothing is an instance of no class, yet casting it succeeds below and gives an empty
    // reference; code that must tell the two apart has to test IsNull.
    EXPECT_FALSE(IsA<Song>(Ref<Object>()));
    EXPECT_EQ(Cast<Song>(object)->title, "One");
    EXPECT_THROW(Cast<Playlist>(object), IllegalCastException);
    EXPECT_TRUE(Cast<Song>(Ref<Object>()).IsNull()) << "nothing casts to nothing";
}

TEST(Checked, OutOfRangeRaises)
{
    std::vector<int> numbers{10, 20, 30};
    QList<QString> texts{"a", "b"};
    EXPECT_EQ(At(numbers, 0), 10);
    EXPECT_EQ(At(numbers, 2), 30);
    At(numbers, 1) = 21;
    EXPECT_EQ(numbers[1], 21) << "gives the element itself";
    EXPECT_EQ(At(texts, 1), "b");
    // The index is signed, so -1 arrives as a negative number to be refused; 3 is the first
    // position past the three elements.
    for (std::int64_t bad : {-1, 3, 100}) {
        EXPECT_THROW(At(numbers, bad), OutOfRangeException) << bad;
    }
    EXPECT_THROW(At(texts, 2), OutOfRangeException);
    std::vector<int> empty;
    EXPECT_THROW(At(empty, 0), OutOfRangeException);
}

TEST(Variant, Conversions)
{
    struct Case {
        const char* name;
        Variant value;
        bool asBoolean;
        std::int64_t asInteger;
        double asDouble;
        const char* asText;
    };
    // Each row gives one value and its four readings. Doubles lose their fraction toward zero
    // (2.75 gives 2, -2.75 gives -2), yet 0.1 still counts as true although its integer is 0. Text
    // is read by its leading number, so "12.5 BPM" gives 12.5, and "yes" is false while "tRUE" is
    // true. The colour packs its parts as 255 * 65536 + 0 * 256 + 16, and the date counts seconds
    // from the start of 1904, so one day later is 86400.
    const Case cases[] = {
        {"nothing", Variant(), false, 0, 0, ""},
        {"true", true, true, 1, 1, "True"},
        {"false", false, false, 0, 0, "False"},
        {"integer", 42, true, 42, 42, "42"},
        {"negative", std::int64_t(-7), true, -7, -7, "-7"},
        {"zero", 0, false, 0, 0, "0"},
        {"double", 2.75, true, 2, 2.75, "2.75"},
        {"negative double", -2.75, true, -2, -2.75, "-2.75"},
        {"whole double", 3.0, true, 3, 3, "3"},
        {"tenth", 0.1, true, 0, 0.1, "0.1"},
        {"text number", "12.5 BPM", true, 12, 12.5, "12.5 BPM"},
        {"text true", "tRUE", true, 0, 0, "tRUE"},
        {"text word", "yes", false, 0, 0, "yes"},
        {"empty text", "", false, 0, 0, ""},
        {"colour", Color{255, 0, 16}, true, 0xFF0010, 0xFF0010, "&h00FF0010"},
        {"date", Date(1904, 1, 2), true, 86400, 86400, "1904-01-02 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.BooleanValue(), c.asBoolean) << c.name;
        EXPECT_EQ(c.value.IntegerValue(), c.asInteger) << c.name;
        EXPECT_EQ(c.value.DoubleValue(), c.asDouble) << c.name;
        EXPECT_EQ(c.value.StringValue().toStdString(), c.asText) << c.name;
    }

    // A double beyond the 64-bit range stops at the largest integer and a NaN becomes 0; a bare
    // C++ cast would be undefined for both.
    EXPECT_EQ(Variant(1e300).IntegerValue(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Variant(std::numeric_limits<double>::quiet_NaN()).IntegerValue(), 0);
    EXPECT_EQ(Variant(std::int64_t(1) << 62).IntegerValue(), std::int64_t(1) << 62) << "64-bit integers";

    EXPECT_EQ(Variant().ColorValue(), Color{});
    // An integer splits into bytes from the top: 0x102030 gives 0x10, 0x20 and 0x30.
    EXPECT_EQ(Variant(0x102030).ColorValue(), (Color{0x10, 0x20, 0x30}));
    EXPECT_EQ(Variant("&h00102030").ColorValue(), (Color{0x10, 0x20, 0x30}));
    EXPECT_EQ(Variant(Color{1, 2, 3, 4}).ColorValue(), (Color{1, 2, 3, 4}));

    EXPECT_EQ(Variant().DateValue().TotalSeconds(), 0);
    // A number is taken as seconds with its fraction kept: one day and half a second here.
    EXPECT_EQ(Variant(86400.5).DateValue(), Date(86400.5));
    EXPECT_EQ(Variant("2017-03-05 13:02:03").DateValue(), Date(2017, 3, 5, 13, 2, 3));
    EXPECT_EQ(Variant("2017-03-05").DateValue(), Date(2017, 3, 5));
    EXPECT_THROW(Variant("soon").DateValue(), IllegalCastException);
    // A boolean reads as an integer elsewhere, but is not accepted as a count of seconds.
    EXPECT_THROW(Variant(true).DateValue(), IllegalCastException);

    EXPECT_EQ(Variant().type(), Variant::Type::Nothing);
    // Code that stores a possibly empty reference gets type Nothing back, not Object, so a switch
    // on type must expect it.
    EXPECT_EQ(Variant(Ref<Song>()).type(), Variant::Type::Nothing) << "a reference to nothing is nothing";
    EXPECT_EQ(Variant(5).type(), Variant::Type::Integer);
    EXPECT_EQ(Variant(5u).type(), Variant::Type::Integer);
    EXPECT_EQ(Variant(5.0f).type(), Variant::Type::Double);
    EXPECT_EQ(Variant("5").type(), Variant::Type::Text);
}

TEST(Variant, ObjectsAreHeldByReference)
{
    Ref<Song> song = New<Song>("One");
    const Variant v = song;
    EXPECT_EQ(v.type(), Variant::Type::Object);
    EXPECT_TRUE(v.ObjectValue() == song);
    EXPECT_TRUE(v.ObjectValue<Song>() == song);
    EXPECT_TRUE(v.BooleanValue());
    EXPECT_THROW(v.ObjectValue<Playlist>(), IllegalCastException);
    EXPECT_THROW(v.StringValue(), IllegalCastException);
    EXPECT_THROW(v.IntegerValue(), IllegalCastException);
    EXPECT_THROW(v.DoubleValue(), IllegalCastException);
    EXPECT_THROW(v.ColorValue(), IllegalCastException);
    // A non-object raises when asked for an object, whereas an empty variant gives an empty
    // reference, as the last check shows.
    EXPECT_THROW(Variant(3).ObjectValue(), IllegalCastException);
    EXPECT_TRUE(Variant().ObjectValue<Song>().IsNull());
}

TEST(Variant, Equality)
{
    Ref<Song> a = New<Song>("x");
    // Same title as a but a separate object, so the pair must come out unequal.
    Ref<Song> b = New<Song>("x");
    struct Case {
        Variant x, y;
        bool equal;
    };
    // Numbers compare across integer and double, but not with text, booleans or dates. The 2^62
    // row works because a power of two is exact as a double. Nothing equals only nothing, not 0 or
    // empty text.
    const Case cases[] = {
        {"Artist", "ARTIST", true},
        {QString::fromUtf8("Ärger"), QString::fromUtf8("äRGER"), true},
        {"a", "b", false},
        {1, 1.0, true},
        {1, 1.5, false},
        {std::int64_t(1) << 62, double(std::int64_t(1) << 62), true},
        {1, "1", false},
        {1, true, false},
        {true, true, true},
        {Variant(), Variant(), true},
        {Variant(), 0, false},
        {Variant(), "", false},
        {a, a, true},
        {a, b, false},
        {Color{1, 2, 3}, Color{1, 2, 3}, true},
        {Date(5.0), Date(5.0), true},
        {Date(5.0), 5, false},
    };
    for (const Case& c : cases) {
        // The message after << is evaluated only when the check fails, so the object rows can
        // stand in this table although StringValue raises on objects.
        EXPECT_EQ(c.x == c.y, c.equal) << c.x.StringValue().toStdString() << " = " << c.y.StringValue().toStdString();
        EXPECT_EQ(c.y == c.x, c.equal);
        // Equal values must hash alike, or a hashed lookup for 1.0 would miss a key stored as 1.
        // Unequal values may collide, so nothing is asked of them.
        if (c.equal) {
            EXPECT_EQ(c.x.hash(), c.y.hash());
        }
    }
}

TEST(Dictionary, KeyRules)
{
    Dictionary d;
    Ref<Song> song = New<Song>();
    Ref<Song> twin = New<Song>();
    d.SetValue("Artist", 1);
    d.SetValue("ARTIST", 2);  // the same key
    d.SetValue(QString::fromUtf8("Über"), 3);
    d.SetValue(QString::fromUtf8("üBER"), 4);  // the same key
    d.SetValue(7, "seven");
    d.SetValue(7.0, "still seven");  // the same key
    d.SetValue("7", "text seven");   // another key
    d.SetValue(true, "true");        // another key than 1
    d.SetValue(1, "one");
    d.SetValue(song, "song");
    d.SetValue(twin, "twin");  // another object, another key
    d.SetValue(Variant(), "nothing");

    // Twelve calls, three of which hit a key already there ("ARTIST", the second "über" and 7.0),
    // leave nine entries.
    EXPECT_EQ(d.Count(), 9);
    EXPECT_EQ(d.Value("artist").IntegerValue(), 2);
    EXPECT_EQ(d.Value(QString::fromUtf8("ÜBER")).IntegerValue(), 4);
    EXPECT_EQ(d.Value(7).StringValue(), "still seven");
    EXPECT_EQ(d.Value(7.0).StringValue(), "still seven");
    EXPECT_EQ(d.Value("7").StringValue(), "text seven");
    EXPECT_EQ(d.Value(true).StringValue(), "true");
    EXPECT_EQ(d.Value(1).StringValue(), "one");
    EXPECT_EQ(d.Value(song).StringValue(), "song");
    EXPECT_EQ(d.Value(twin).StringValue(), "twin");
    EXPECT_EQ(d.Value(Variant()).StringValue(), "nothing");
    // A fractional key must not be cut down to 7, which is present.
    EXPECT_FALSE(d.HasKey(7.5));
    EXPECT_FALSE(d.HasKey(New<Song>()));
    EXPECT_FALSE(d.HasKey("Artists"));
    EXPECT_THROW(d.Value("missing"), KeyNotFoundException);
    EXPECT_THROW(d.Value(New<Song>()), KeyNotFoundException);
    // Lookup gives the fallback where Value raises; for a key that is present the fallback is
    // ignored.
    EXPECT_EQ(d.Lookup("missing", 5).IntegerValue(), 5);
    EXPECT_EQ(d.Lookup("artist", 5).IntegerValue(), 2);

    // The first spelling stays; the key keeps its place.
    EXPECT_EQ(d.Key(0).StringValue(), "Artist");
    EXPECT_EQ(d.Key(1).StringValue(), QString::fromUtf8("Über"));
    // The key was first set as 7 and then as 7.0; the overwrite changed the value but left the
    // stored key an integer.
    EXPECT_EQ(d.Key(2).type(), Variant::Type::Integer);
}

TEST(Dictionary, InsertionOrderSurvivesRemoval)
{
    Dictionary d;
    // Integer keys that differ from their positions show that 3, 1 and 2 are looked up as keys,
    // not as indexes.
    const QList<Variant> keys{"c", "a", "b", 3, 1, 2};
    for (qsizetype i = 0; i < keys.size(); ++i)
        d.SetValue(keys[i], i);
    EXPECT_EQ(d.Keys(), keys);

    d.Remove("A");
    d.Remove(3);
    EXPECT_THROW(d.Remove("a"), KeyNotFoundException);
    EXPECT_EQ(d.Keys(), (QList<Variant>{"c", "b", 1, 2}));
    // Each value was its key's first position, so dropping positions 1 and 3 from 0 to 5 leaves 0,
    // 2, 4 and 5.
    EXPECT_EQ(d.Values(), (QList<Variant>{0, 2, 4, 5}));
    // Lookups still find every key after the positions moved.
    for (const Variant& k : d.Keys())
        EXPECT_TRUE(d.HasKey(k));
    EXPECT_EQ(d.Value(2).IntegerValue(), 5);

    d.SetValue("a", 9);
    // Four keys remained at positions 0 to 3, so the new one lands at 4, and 5 is the first
    // position out of range.
    EXPECT_EQ(d.Key(4).StringValue(), "a") << "a key set again after removal goes to the end";
    EXPECT_THROW(d.Key(5), OutOfRangeException);
    EXPECT_THROW(d.Key(-1), OutOfRangeException);

    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.HasKey("c"));
}

TEST(Dictionary, ManyKeysByPosition)
{
    // The string pools read their texts back by position.
    Dictionary d;
    for (int i = 0; i < 20000; ++i)
        d.SetValue(QStringLiteral("Text %1").arg(i), i);
    EXPECT_EQ(d.Count(), 20000);
    // Steps of 997 sample 21 positions from 0 to 19940, spread over the whole range.
    for (int i = 0; i < 20000; i += 997) {
        EXPECT_EQ(d.Key(i).StringValue(), QStringLiteral("Text %1").arg(i));
        EXPECT_EQ(d.Value(QStringLiteral("TEXT %1").arg(i)).IntegerValue(), i);
    }
}

// Random sets, removals and look-ups in both kinds of dictionary, beside a
// plain list of pairs searched key by key with the same comparison: the
// dictionary holds the same keys in the same order, and every key, set or
// not, is found exactly when the list has it. The keys include texts that
// differ only in case, in accented and non-Latin letters, in letters outside
// the Basic Multilingual Plane, and numbers that equal each other.
TEST(Dictionary, FindsWhatAPlainSearchFinds)
{
    const QList<Variant> pool = [] {
        QList<Variant> keys;
        for (const char* text : {"Artist", "ARTIST", "artist", "Über", "üBER", "straße", "STRASSE", "Σίσυφος",
                                 "ΣΊΣΥΦΟΣ", "σίσυφος", "ǅ", "ǆ", "Ǆ", "\xe2\x84\xaa" /* Kelvin sign */, "k", "K",
                                 "\xf0\x90\x90\x80" /* Deseret capital long I */, "\xf0\x90\x90\xa8", "", "/music/a.mp3",
                                 "/MUSIC/A.mp3", "7"})
            keys.append(QString::fromUtf8(text));
        // A long text, longer than the hash's folding buffer.
        keys.append(QString(600, u'x') + QStringLiteral("Ä"));
        // Equals the previous key when case is ignored, while the next one differs only in its
        // final letter, so comparing or hashing just the start would confuse them.
        keys.append(QString(600, u'X') + QStringLiteral("ä"));
        keys.append(QString(600, u'X') + QStringLiteral("ö"));
        for (int i = 0; i < 200; ++i)
            keys.append(QStringLiteral("Text %1").arg(i));
        keys.append(Variant(7));
        // Equal to the integer 7 before it, but not to 7.5 or to the text "7" above; true and 1
        // are likewise separate keys.
        keys.append(Variant(7.0));
        keys.append(Variant(7.5));
        keys.append(Variant(true));
        keys.append(Variant(1));
        keys.append(Variant());
        return keys;
    }();
    for (const Dictionary::KeyCompare kind : {Dictionary::KeyCompare::IgnoreCase, Dictionary::KeyCompare::ExactTexts}) {
        SCOPED_TRACE(kind == Dictionary::KeyCompare::ExactTexts ? "exact texts" : "ignoring case");
        // Exact mode changes only how two texts compare; every other pair still goes through
        // variant equality, so 7 and 7.0 stay one key in both modes.
        const auto same = [kind](const Variant& a, const Variant& b) {
            if (kind == Dictionary::KeyCompare::ExactTexts && a.type() == Variant::Type::Text &&
                b.type() == Variant::Type::Text)
                return a.StringValue() == b.StringValue();
            return a == b;
        };
        Dictionary dictionary(kind);
        std::vector<std::pair<Variant, int>> plain;
        const auto inPlain = [&](const Variant& key) {
            // At most one entry can match, because a key is appended only after this search has
            // failed.
            return std::find_if(plain.begin(), plain.end(), [&](const auto& entry) { return same(entry.first, key); });
        };
        // The fixed seed makes a failure repeatable. It is set again for each kind, and each step
        // draws exactly twice, so both kinds get the same keys and operations.
        std::uint32_t random = 88;
        const auto next = [&random](std::uint32_t below) {
            random = random * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short cycles, so the lowest eight are
            // dropped before the remainder is taken.
            return (random >> 8) % below;
        };
        for (int step = 0; step < 4000; ++step) {
            const Variant& key = pool[qsizetype(next(std::uint32_t(pool.size())))];
            // Searched before either container changes; the iterator is used for one erase or
            // update at most, since changing the vector can invalidate it.
            const auto found = inPlain(key);
            // About one step in three removes and the rest set, so the dictionary keeps filling
            // while its positions keep shifting.
            if (next(3) == 0) {
                if (found == plain.end()) {
                    EXPECT_THROW(dictionary.Remove(key), KeyNotFoundException);
                } else {
                    dictionary.Remove(key);
                    plain.erase(found);
                }
            } else {
                dictionary.SetValue(key, step);
                if (found == plain.end())
                    plain.emplace_back(key, step);
                else
                    found->second = step;
            }
            // The full comparison is slow, so it runs at every 97th step and at each of the last
            // ten.
            if (step % 97 != 0 && step < 3990)
                continue;
            // Fatal on purpose: with differing counts, the loop below could index past the end of
            // the plain list.
            ASSERT_EQ(dictionary.Count(), qsizetype(plain.size())) << "step " << step;
            for (qsizetype i = 0; i < dictionary.Count(); ++i) {
                ASSERT_TRUE(same(dictionary.Key(i), plain[std::size_t(i)].first)) << "step " << step << ", key " << i;
                // 7 and 7.0 pass the comparison above, so the type is checked too, to show that
                // the first form of the key was kept.
                EXPECT_EQ(dictionary.Key(i).type(), plain[std::size_t(i)].first.type());
            }
            // Probing the whole pool also covers keys that were removed or never set, and other
            // spellings of keys that are held.
            for (const Variant& probe : pool) {
                const auto held = inPlain(probe);
                ASSERT_EQ(dictionary.HasKey(probe), held != plain.end())
                    << "step " << step << ", key " << (probe.type() == Variant::Type::Text ? probe.StringValue().toStdString() : "");
                if (held != plain.end())
                    EXPECT_EQ(dictionary.Value(probe).IntegerValue(), held->second);
            }
        }
    }
}
