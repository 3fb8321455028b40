// The quit confirmation: its layout and pixels, Escape as its only key, and
// Yes recording the confirmation and asking to quit again.
#include "noticestest.h"

#include "app/appobject.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/quitwin.h"
#include "ui/kit/labels/labelsc.h"

using namespace noticestest;
using platform::Ref;

namespace {

class QuitConfirmation : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        app().quitconfirmed = false;
        app().quitRequest = [this] { ++quitRequests; };
    }
    void TearDown() override
    {
        if (QuitWin::exists())
            QuitWin::instance()->CloseWindow();
        app().quitRequest = nullptr;
        app().quitconfirmed = false;
        Fixture::TearDown();
    }
    Ref<QuitWin> open()
    {
        const Ref<QuitWin> dialog = QuitWin::instance();
        dialog->Construct();
        dialog->ShowModeless();
        return dialog;
    }
    int quitRequests = 0;
};

} // namespace

TEST_F(QuitConfirmation, LayoutAndTexts)
{
    const Ref<QuitWin> dialog = open();
    EXPECT_EQ(dialog->window()->size(), QSize(442, 155));
    EXPECT_EQ(dialog->window()->pos(), QPoint((1440 - 442) / 2, (900 - 155) / 2));
    EXPECT_EQ(QRect(int(dialog->cancelbutton->lef), int(dialog->cancelbutton->topp), int(dialog->cancelbutton->wid),
                    int(dialog->cancelbutton->hei)),
              QRect(210, 123, 106, 22));
    EXPECT_EQ(QRect(int(dialog->yesbutton->lef), int(dialog->yesbutton->topp), int(dialog->yesbutton->wid),
                    int(dialog->yesbutton->hei)),
              QRect(326, 123, 106, 22));
    EXPECT_EQ(dialog->capt->TextValue, QStringLiteral("Confirm Quit"));
    EXPECT_EQ(dialog->alert->TextValue, QStringLiteral("Are you sure you want to quit Zembrio?"));
    const QImage image = shown(*dialog->window());
    save(QStringLiteral("quit_confirmation"), *dialog->window());
    // The captions are drawn in the icon colour; the buttons differ from
    // the background they stand on.
    int captionPixels = 0;
    for (int y = 31; y < 77; ++y)
        for (int x = 100; x < 400; ++x)
            captionPixels += is(image, x, y, widgetstest::iconColour) ? 1 : 0;
    EXPECT_GT(captionPixels, 50);
    EXPECT_NE(image.pixel(380, 134), image.pixel(380, 115));
}

// Only Escape answers, as Cancel: the program runs on and the next request
// makes the window afresh. Return and other keys do nothing.
TEST_F(QuitConfirmation, ReactsToEscapeOnly)
{
    const Ref<QuitWin> dialog = open();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Y}) {
        QTest::keyClick(canvasOf(*dialog->window()), key);
        EXPECT_TRUE(dialog->IsVisible()) << key;
    }
    QTest::keyClick(canvasOf(*dialog->window()), Qt::Key_Escape);
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_FALSE(QuitWin::exists());
    EXPECT_FALSE(app().quitconfirmed);
    EXPECT_EQ(quitRequests, 0);
    EXPECT_NE(QuitWin::instance(), dialog);
}

// Yes: confirmed, the window hidden (kept), quitting asked for once more.
TEST_F(QuitConfirmation, YesConfirmsAndAsksToQuitAgain)
{
    const Ref<QuitWin> dialog = open();
    const Ref<sc> yes = dialog->yesbutton;
    QTest::mouseClick(canvasOf(*dialog->window()), Qt::LeftButton, {},
                      QPoint(int(yes->lef + yes->wid / 2), int(yes->topp + yes->hei / 2)));
    EXPECT_TRUE(app().quitconfirmed);
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_TRUE(QuitWin::exists());
}
