// The countdown window on a manual clock: the count it shows, telling its
// control once at zero, Escape telling nobody, and a control torn down
// before the end told nothing while the window still closes.
#include "noticestest.h"

#include "ui/kit/dialogs/delaywin.h"
#include "ui/kit/labels/labelscmultiline.h"

using namespace noticestest;
using platform::New;
using platform::Ref;

namespace {

// Writes down what it is told.
class Asker : public hosttest::Filled {
public:
    void delaydonee(const QString& text, std::int64_t number) override
    {
        told << text + QLatin1Char(':') + QString::number(number);
    }
    QStringList told;
};

class Countdown : public Fixture {
protected:
    // The control on a canvas of its own, as the picture window's button.
    Ref<Asker> placedAsker()
    {
        host = New<pgui>();
        host->canvas()->resize(100, 40);
        host->Construct();
        auto asker = New<Asker>();
        host->adder(0, asker, 0, 0, false, false);
        return asker;
    }
    Ref<pgui> host;
};

} // namespace

TEST_F(Countdown, TellsItsControlOnceAtZeroAndCloses)
{
    const Ref<Asker> asker = placedAsker();
    const Ref<delaywin> countdown = delaywin::Open();
    countdown->Construct(5, QStringLiteral("web"), asker, 3);
    countdown->ShowModeless();
    ASSERT_TRUE(countdown->IsVisible());
    EXPECT_EQ(countdown->window()->size(), QSize(352, 150));
    EXPECT_EQ(countdown->tt->TextValue, QStringLiteral("5"));
    EXPECT_EQ(countdown->tt->wid, 332);
    EXPECT_EQ(countdown->tt->hei, 130);

    clock.advance(2.2e6);
    runTimers(600);
    EXPECT_EQ(countdown->tt->TextValue, QStringLiteral("3"));
    save(QStringLiteral("countdown_window"), *countdown->window());
    EXPECT_TRUE(asker->told.isEmpty());

    clock.advance(2.7e6);
    runTimers(600);
    ASSERT_TRUE(countdown->IsVisible());
    EXPECT_TRUE(asker->told.isEmpty());

    clock.advance(0.2e6);
    EXPECT_TRUE(guitest::waitUntil([&] { return countdown->IsClosed(); }, 1500));
    runTimers(600);
    EXPECT_EQ(asker->told, QStringList({"web:3"}));
    host->Destruct(0);
}

// Escape at any time closes the window without telling; the same for a
// control torn down (its canvas closed) or gone before the end: the window
// closes at zero and nothing is delivered.
TEST_F(Countdown, EscapeOrAGoneControlTellsNothing)
{
    enum class End { Escape, CanvasClosed, ControlGone };
    struct Case {
        const char* what;
        End end;
    };
    for (const Case& c : {Case{"Escape", End::Escape}, Case{"canvas closed", End::CanvasClosed},
                          Case{"control gone", End::ControlGone}}) {
        SCOPED_TRACE(c.what);
        Ref<Asker> asker = placedAsker();
        QStringList* told = &asker->told;
        const Ref<delaywin> countdown = delaywin::Open();
        countdown->Construct(5, QStringLiteral("web"), asker, 2);
        countdown->ShowModeless();
        ASSERT_TRUE(countdown->IsVisible());
        Ref<Asker> keep = asker;
        if (c.end == End::Escape) {
            QTest::keyClick(canvasOf(*countdown->window()), Qt::Key_Escape);
            EXPECT_TRUE(countdown->IsClosed());
        } else if (c.end == End::CanvasClosed) {
            host->Destruct(0);
        } else {
            host->Destruct(0);
            keep = nullptr;
            asker = nullptr;
            told = nullptr;
        }
        clock.advance(6e6);
        EXPECT_TRUE(guitest::waitUntil([&] { return countdown->IsClosed(); }, 1500));
        runTimers(600);
        if (told)
            EXPECT_TRUE(told->isEmpty());
        if (c.end == End::Escape)
            host->Destruct(0);
    }
}

// A countdown over before it starts tells its control at once and closes
// without building its canvas.
TEST_F(Countdown, ACountdownAlreadyOverTellsAtOnce)
{
    const Ref<Asker> asker = placedAsker();
    const Ref<delaywin> countdown = delaywin::Open();
    countdown->Construct(0, QStringLiteral("web"), asker, 1);
    EXPECT_TRUE(countdown->IsClosed());
    EXPECT_FALSE(countdown->Main->Constructed);
    EXPECT_EQ(asker->told, QStringList({"web:1"}));
    host->Destruct(0);
}
