// The value dialog's request: what its confirmation delivers to the asking
// control, and when it closes.
#include "../widgets/widgetstest.h"

#include "platform/clock.h"
#include "input/keys/keybmod.h"

using namespace widgetstest;
using platform::New;
using platform::Ref;

namespace {

class ValueDialog : public Fixture {};

// Writes down the dialog's answers.
class Receiver : public sc {
public:
    void actione(std::int64_t code, const platform::Variant& a, const platform::Variant& b,
                 const platform::Variant& c, const platform::Variant& d) override
    {
        seen << QString::number(code) << a.StringValue() << b.StringValue() << c.StringValue() << d.StringValue();
    }
    void valueWinReturne(const QString& a, const QString& b) override { seen << "return" << a << b; }
    QStringList seen;
};

} // namespace

// How a request ends: Cancel and a request without receiver deliver
// nothing; modal use only hides the dialog.
TEST_F(ValueDialog, OnlyConfirmedAnswersAreDelivered)
{
    auto holder = New<Receiver>();
    struct Case {
        const char* what;
        bool ok;
        bool receiver;
        std::int64_t tmode;
        bool delivered;
        bool closed;
    };
    for (const Case& c : {Case{"OK", true, true, 0, true, true}, Case{"Cancel", false, true, 0, false, true},
                          Case{"no receiver", true, false, 0, false, true},
                          Case{"modal", true, true, 1, false, false}}) {
        SCOPED_TRACE(c.what);
        holder->seen.clear();
        const Ref<valuewin> dialog = valuewin::instance();
        dialog->tmode = c.tmode;
        dialog->Construct(c.receiver ? Ref<sc>(holder) : nullptr, QStringLiteral("5"), QStringLiteral("rate"));
        EXPECT_TRUE(dialog->IsVisible());
        clock.advanceTicks(3);
        dialog->Save(c.ok);
        EXPECT_EQ(keybmod::valuesetticks, platform::Ticks());
        EXPECT_EQ(!holder->seen.isEmpty(), c.delivered);
        if (c.delivered)
            EXPECT_EQ(holder->seen, QStringList({"2", "rate", "5", "", "0", "return", "rate", "5"}));
        EXPECT_EQ(!valuewin::exists(), c.closed);
        EXPECT_FALSE(dialog->IsVisible());
        if (valuewin::exists())
            valuewin::instance()->Closer();
    }
}
