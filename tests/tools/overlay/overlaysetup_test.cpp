// The overlay set-up against scripted questions and a scripted file chooser:
// a solid overlay with raised transparency, the same image as its own alpha,
// a confirmed removal followed by a cancelled dialog, two files that are no
// pictures, and the stepped question's ten steps.
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "platform/folderitem.h"
#include "platform/gui/picture.h"
#include "tools/overlay/overlaymod.h"
#include "tools/overlay/overlaywin.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/library/filebrowsermodule.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using platform::Ref;
using R = ScriptedWindows;

namespace {

class OverlaySetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        previousWindows = SetWindows(&scripted);
        overlayMod::ov.clear();
        overlayMod::overlayvisited = 0;
        ASSERT_TRUE(folder.isValid());
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(qRgb(200, 40, 40));
        picture = folder.filePath(QStringLiteral("red.png"));
        ASSERT_TRUE(image.save(picture));
        notPicture = folder.filePath(QStringLiteral("notes.txt"));
        QFile file(notPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            prompts.push_back(request.prompt);
            if (files.empty())
                return Ref<platform::FolderItem>();
            const QString path = files.front();
            files.pop_front();
            return path.isEmpty() ? Ref<platform::FolderItem>() : platform::New<platform::FolderItem>(path);
        });
    }
    void TearDown() override
    {
        overlayMod::nowin();
        overlayMod::ov.clear();
        overlayMod::overlayvisited = 0;
        FileBrowserModule::SetChooser({});
        SetWindows(previousWindows);
        Globals::Prefs = savedPrefs;
    }
    void script(std::initializer_list<R::Reply> replies)
    {
        for (const R::Reply& reply : replies)
            scripted.Script(reply);
    }
    QStringList asked() const
    {
        QStringList messages;
        for (const QuestionWindow& question : scripted.questions)
            messages.append(question.message);
        return messages;
    }

    ScriptedWindows scripted;
    DialogWindows* previousWindows = nullptr;
    Ref<pprefs> savedPrefs;
    QTemporaryDir folder;
    QString picture, notPicture;
    std::deque<QString> files; // "" cancels
    QStringList prompts;
};

const R::Reply no = R::PressEscape();
const R::Reply yes = R::PressReturn();

} // namespace

// "No" to a non-solid alpha never asks the darkening or threshold questions
// and makes an alpha picture of the image's size, the transparency of black
// at 3 steps: 76 in every channel. The new overlay is shown at once.
TEST_F(OverlaySetup, ASolidOverlayGetsAnAlphaPictureOfItsTransparency)
{
    overlayMod::ind(-1);
    files = {picture};
    script({no, no, no, yes, yes, yes, no, no});
    overlayMod::change();
    const QString overall = QStringLiteral("Should the overall transparency be increased above ");
    EXPECT_EQ(asked(), (QStringList{QStringLiteral("Should the image be greyscale?"),
                                    QStringLiteral("Should the image colors be inverted?"),
                                    QStringLiteral("Use a non-solid transparency / alpha?"), overall + "0?",
                                    overall + "10?", overall + "20?", overall + "30?",
                                    QStringLiteral("Should the image be fit to screen or exceed the screen area?")}));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("Select an image file")});
    ASSERT_EQ(overlayMod::ov.size(), 1);
    const Ref<overLayCont> made = overlayMod::ov[0];
    EXPECT_EQ(made->scale, 0);
    ASSERT_TRUE(made->p && made->ap);
    EXPECT_EQ(made->p->width(), 8);
    ASSERT_EQ(made->ap->width(), 8);
    ASSERT_EQ(made->ap->height(), 6);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) {
            const platform::Color c = made->ap->RGBSurface()->Pixel(x, y);
            ASSERT_TRUE(c.red == 76 && c.green == 76 && c.blue == 76) << x << "," << y;
        }
    EXPECT_EQ(overlayMod::ind(), 0);
    EXPECT_EQ(overlayMod::overlayvisited, 1);
    EXPECT_EQ(overlayMod::overlaywinopen, 1);
    ASSERT_TRUE(overlayMod::window());
    EXPECT_EQ(overlayMod::window()->ovt, made);
}

// The same image as alpha with no further change: one and the same picture;
// "Exceed" sets scale 1. With an overlay already there, "Remove" then "Keep"
// keeps it and the new one goes at the end.
TEST_F(OverlaySetup, TheSameImageServesAsItsOwnAlphaAndRemoveKeepKeeps)
{
    const Ref<overLayCont> before = platform::New<overLayCont>();
    before->p = Globals::DNewPocture(4, 4);
    overlayMod::ov.append(before);
    files = {picture};
    script({yes, no, no, no, yes, yes, no, no, no, no, yes});
    overlayMod::change();
    ASSERT_EQ(overlayMod::ov.size(), 2);
    EXPECT_EQ(overlayMod::ov[0], before);
    const Ref<overLayCont> made = overlayMod::ov[1];
    EXPECT_EQ(made->p, made->ap);
    EXPECT_EQ(made->scale, 1);
    EXPECT_EQ(overlayMod::ind(), 1);
}

// The removal confirmed and the dialog cancelled: the list is empty, marked
// for saving, the window closed and the hidden index set to 0.
TEST_F(OverlaySetup, ACancelAfterAConfirmedRemovalLeavesTheListEmpty)
{
    overlayMod::ov.append(platform::New<overLayCont>());
    overlayMod::ind(-1);
    files = {QString()};
    script({yes, yes});
    overlayMod::change();
    EXPECT_TRUE(overlayMod::ov.isEmpty());
    EXPECT_EQ(overlayMod::overlayvisited, 1);
    EXPECT_EQ(overlayMod::overlaywinopen, 0);
    EXPECT_FALSE(overlayMod::window());
    EXPECT_EQ(overlayMod::ind(), 0);
}

// A file that is no picture gets one chance to choose again; a second one
// shows the message and ends the set-up with nothing added.
TEST_F(OverlaySetup, TwoFilesThatAreNoPicturesEndWithAMessage)
{
    files = {notPicture, notPicture};
    script({yes});
    overlayMod::change();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("Unable to open the selected file as an image, Reselect?")});
    ASSERT_EQ(scripted.messages.size(), 1);
    EXPECT_EQ(scripted.messages[0]->text, QStringLiteral("Unable to open the selected file as an image"));
    EXPECT_TRUE(overlayMod::ov.isEmpty());
    EXPECT_FALSE(overlayMod::p);
    // "No" to the reselect question ends at once, without the message.
    scripted.messages.clear();
    files = {notPicture};
    script({no});
    overlayMod::change();
    EXPECT_TRUE(scripted.messages.isEmpty());
    EXPECT_TRUE(overlayMod::ov.isEmpty());
}

// Ten "Yes" answers: the last question shows 90 and no eleventh is asked.
TEST_F(OverlaySetup, TheSteppedQuestionStopsAfterTenSteps)
{
    for (int i = 0; i < 11; ++i)
        scripted.Script(yes);
    EXPECT_EQ(overlayMod::steppedQuestion(QStringLiteral("Raise ")), 10);
    ASSERT_EQ(scripted.questions.size(), 10);
    EXPECT_EQ(scripted.questions.back().message, QStringLiteral("Raise 90?"));
}
