// The question dialog through the question functions: keys and clicks on
// the real window answer them, the left button and the check box show only
// when asked for, a ticked box answers the following questions, and quick
// questions open where the first of them stood.
#include "dialogtest.h"

#include "base/dialogs/messageboxes.h"
#include "ui/kit/dialogs/messaskwin.h"

using namespace dialogtest;

namespace {

class QuestionDialog : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Globals::messaskerchecked = -1;
        Globals::lastmessert = 0;
    }
};

const QString removeAll = QStringLiteral("Remove all effects?");

} // namespace

// Keys answer the middle (Escape) and right (Return) buttons; every other
// key, Enter among them, is ignored. Clicks answer the button clicked; the
// left one exists only with a caption.
TEST_F(QuestionDialog, KeysAndClicksAnswerTheButtons)
{
    struct Case {
        const char* what;
        QString left;
        std::function<void(QuestionDialog&, windowm&)> act;
        std::int64_t answer;
    };
    const std::vector<Case> cases{
        {"escape", {}, [](QuestionDialog&, windowm& w) { key(w, Qt::Key_Escape); }, 0},
        {"return", {}, [](QuestionDialog&, windowm& w) { key(w, Qt::Key_Return); }, 1},
        {"other keys, then return", {},
         [](QuestionDialog&, windowm& w) {
             key(w, Qt::Key_Enter);
             key(w, Qt::Key_A, 'a');
             key(w, Qt::Key_Space, ' ');
             EXPECT_TRUE(w.isVisible()) << "Enter and letters do not answer";
             key(w, Qt::Key_Return);
         },
         1},
        {"click on No", {}, [](QuestionDialog& t, windowm& w) { t.clickAt(w, 194 + 53, 114 + 11); }, 0},
        {"click on Yes", {}, [](QuestionDialog& t, windowm& w) { t.clickAt(w, 310 + 53, 114 + 11); }, 1},
        {"click where no left button is", {},
         [](QuestionDialog& t, windowm& w) {
             t.clickAt(w, 14 + 53, 114 + 11);
             EXPECT_TRUE(w.isVisible()) << "member 0 takes no clicks without a caption";
             key(w, Qt::Key_Escape);
         },
         0},
        {"click on the left button", QStringLiteral("Keep"),
         [](QuestionDialog& t, windowm& w) { t.clickAt(w, 14 + 53, 114 + 11); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool shown = false;
        whenShown([&](windowm& w) {
            shown = true;
            c.act(*this, w);
        });
        EXPECT_EQ(Globals::messAsker(removeAll, QString(), QString(), c.left, 0), c.answer);
        EXPECT_TRUE(shown);
        EXPECT_EQ(front(), nullptr) << "the dialog has closed";
        for (platform::Window* window : platform::WindowStack::FrontToBack())
            if (window->isVisible())
                ADD_FAILURE() << typeid(*window).name() << " " << window->width() << "x" << window->height();
        clock.advanceTicks(700);
    }
}

// The window, its buttons and what it draws: two buttons at the right, the
// left one and the check box only when asked for.
TEST_F(QuestionDialog, LaysOutItsButtonsAndCheckBox)
{
    struct Case {
        const char* name;
        QString left;
        std::int64_t mode;
    };
    for (const Case& c : {Case{"question-two-buttons", {}, 0}, Case{"question-three-buttons", QStringLiteral("Later"), 0},
                          Case{"question-check-box", QStringLiteral("Cancel"), 1}}) {
        SCOPED_TRACE(c.name);
        whenShown([&](windowm& w) {
            EXPECT_EQ(w.size(), QSize(430, 150));
            EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
            EXPECT_EQ(w.windowTitle(), "Zembrio");
            EXPECT_TRUE(w.windowFlags() & Qt::Dialog);
            EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
            const QImage image = drawnCanvas(w);
            save(QString::fromLatin1(c.name), w);
            const platform::Color back = at(image, 3, 3);
            for (auto [name, left] : {std::pair{"bb2", 310}, std::pair{"bb1", 194}}) {
                const platform::Ref<sc> button = control(w, QString::fromLatin1(name));
                ASSERT_TRUE(button) << name;
                EXPECT_EQ(QRect(int(button->lef), int(button->topp), int(button->wid), int(button->hei)),
                          QRect(left, 114, 106, 22))
                    << name;
                EXPECT_NE(at(image, left + 3, 125), back) << name << " is drawn";
            }
            EXPECT_EQ(bool(control(w, "bb0")), !c.left.isEmpty());
            EXPECT_EQ(at(image, 14 + 3, 125) != back, !c.left.isEmpty()) << "the left button is drawn";
            EXPECT_EQ(bool(control(w, "checker")), c.mode == 1);
            int checkPixels = 0;
            for (int x = 14; x < 214; ++x)
                for (int y = 88; y < 110; ++y)
                    checkPixels += at(image, x, y) != back ? 1 : 0;
            EXPECT_EQ(checkPixels > 20, c.mode == 1) << "the check box is drawn";
            int textPixels = 0;
            for (int x = 14; x < 416; ++x)
                for (int y = 14; y < 84; ++y)
                    textPixels += at(image, x, y) != back ? 1 : 0;
            EXPECT_GT(textPixels, 50) << "the message is drawn";
            key(w, Qt::Key_Escape);
        });
        Globals::messAsker(removeAll, QString(), QString(), c.left, c.mode);
        clock.advanceTicks(700);
    }
}

// Mode 1 with the box ticked answers the following mode-1 questions without
// a window, until a question is shown again; mode 0 never reads the box.
TEST_F(QuestionDialog, ATickedBoxAnswersTheFollowingQuestions)
{
    const QString exists = QStringLiteral("File with same name already exists at that location!");
    whenShown([&](windowm& w) {
        const platform::Ref<sc> box = control(w, "checker");
        ASSERT_TRUE(box);
        clickAt(w, int(box->lef + 5), int(box->topp + 11));
        save("question-box-ticked", w);
        clickAt(w, 310 + 53, 125); // "Replace"
    });
    EXPECT_EQ(Globals::messAsker(exists, "Rename", "Replace", "Cancel", 1), 1);
    EXPECT_EQ(Globals::messaskerchecked, 1);

    bool shown = false;
    whenShown([&](windowm& w) {
        shown = true;
        key(w, Qt::Key_Escape);
    });
    EXPECT_EQ(Globals::messAsker(exists, "Rename", "Replace", "Cancel", 1), 1);
    EXPECT_FALSE(shown) << "answered without a window";
    EXPECT_EQ(Globals::messAsker(exists, "Rename", "Replace", "Cancel", 1), 1);
    EXPECT_FALSE(shown);

    // A mode-0 question is shown and clears the remembered answer.
    EXPECT_EQ(Globals::messAsker(removeAll, QString(), QString(), QString(), 0), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Globals::messaskerchecked, -1);

    // Unticked, nothing is remembered.
    whenShown([&](windowm& w) { clickAt(w, 194 + 53, 125); });
    EXPECT_EQ(Globals::messAsker(exists, "Rename", "Replace", "Cancel", 1), 0);
    EXPECT_EQ(Globals::messaskerchecked, -1);
}

// A question within 10 seconds of the previous one opens where that one was
// put, wherever the pointer is; later ones open at the pointer again.
TEST_F(QuestionDialog, QuickQuestionsOpenAtTheFirstOnesPlace)
{
    struct Step {
        QPoint pointer;
        std::int64_t ticksBefore;
        QPoint at;
    };
    const std::vector<Step> steps{
        {{700, 450}, 0, {700 - 215, 450 - 75}},
        {{200, 300}, 300, {700 - 215, 450 - 75}}, // 5 s later
        {{900, 600}, 590, {700 - 215, 450 - 75}}, // within 10 s of the one before
        {{900, 600}, 601, {900 - 215, 600 - 75}}, // more than 10 s later
    };
    for (const Step& step : steps) {
        clock.advanceTicks(step.ticksBefore);
        pointer = step.pointer;
        QPoint opened;
        whenShown([&](windowm& w) {
            opened = w.pos();
            key(w, Qt::Key_Return);
        });
        EXPECT_EQ(Globals::messAsker(removeAll, QString(), QString(), QString(), 0), 1);
        EXPECT_EQ(opened, step.at) << "pointer " << step.pointer.x() << "," << step.pointer.y();
    }
}

// The save-before-close question answers with the chosen caption; Escape and
// Return choose the buttons they are given.
TEST_F(QuestionDialog, CaptionAnswersChooseTheirButtons)
{
    struct Case {
        Qt::Key key;
        const char* answer;
    };
    for (const Case& c : {Case{Qt::Key_Escape, "Cancel"}, Case{Qt::Key_Return, "Save"}}) {
        whenShown([&](windowm& w) {
            EXPECT_TRUE(control(w, "bb0")) << "three captions, three buttons";
            key(w, c.key);
        });
        EXPECT_EQ(Globals::messAskers("Editor: Save changes before closing current document?", "Don't Save", "Cancel",
                                      "Save", {}, {}, {}, 1, 2, 0, 0),
                  c.answer);
    }
    whenShown([&](windowm& w) { clickAt(w, 14 + 53, 125); });
    EXPECT_EQ(Globals::messAskers("Editor: Save changes before closing current document?", "Don't Save", "Cancel",
                                  "Save", {}, {}, {}, 1, 2, 0, 0),
              "Don't Save");
}
