// The overlay set-up: a chain of two-button questions and file choices that
// builds one overlay. Escape gives each question's first answer (index 0),
// Return its second (index 1).
#include "tools/overlay/overlaymod.h"

#include "base/dialogs/messageboxes.h"
#include "platform/folderitem.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/library/filebrowsermodule.h"

using platform::FolderItem;
using platform::Ref;

namespace overlayMod {

namespace {

const QString noPicture = QStringLiteral("Unable to open the selected file as an image");

// 0 for the first caption, 1 for the second.
std::int64_t ask(const QString& question, const QString& first, const QString& second)
{
    return Globals::messAsker(question, first, second, QString(), 0);
}

bool yes(const QString& question) { return ask(question, QStringLiteral("No"), QStringLiteral("Yes")) == 1; }

// The set-up's file dialog: any file, from the desktop; nothing on cancel.
Ref<FolderItem> chooseFile()
{
    return FileBrowserModule::UIselectFolder(platform::SpecialFolder::Desktop(), QStringLiteral("Select an image file"), 1,
                                             QString(), 1, nullptr);
}

// Opens the file as a picture into `into`, with one chance to choose again;
// false when the set-up ends.
bool openPicture(Ref<FolderItem> file, Ref<Pocture>& into)
{
    into = Globals::openAsPocture(file);
    if (into)
        return true;
    if (!yes(noPicture + QStringLiteral(", Reselect?")))
        return false;
    file = chooseFile();
    if (!file)
        return false;
    into = Globals::openAsPocture(file);
    if (into)
        return true;
    Globals::MessD(noPicture, 0);
    return false;
}

// An ended set-up drops what it had built.
std::int64_t ended()
{
    // p and ap are shared by change_ and change2 and outlive both calls, so they are cleared by
    // hand.
    p = nullptr;
    ap = nullptr;
    return 0;
}

} // namespace

void change()
{
    // At a negative index upd() returns without showing anything. Setting 0 lifts that even if the
    // set-up ends early.
    if (ind() == -1)
        ind(0);
    change_();
    if (ov.isEmpty())
        nowin();
}

std::int64_t change_()
{
    nowin();
    // Asked only when overlays exist, and both answers must be "Remove"; Escape at either question
    // keeps them. The list is cleared before a file is chosen, so cancelling afterwards does not
    // bring the old overlays back.
    if (!ov.isEmpty() &&
        ask(QStringLiteral("Remove existing overlays, or add as additional?"), QStringLiteral("Add"),
            QStringLiteral("Remove")) == 1 &&
        ask(QStringLiteral("Are you sure you want to remove existing overlays?"), QStringLiteral("Keep"),
            QStringLiteral("Remove")) == 1)
        ov.clear();
    overlayvisited = 1;
    // change2 takes a null ap to mean that no alpha picture was chosen, so one left from an
    // earlier run must not survive.
    ap = nullptr;
    const Ref<FolderItem> file = chooseFile();
    if (!file || !openPicture(file, p))
        return ended();
    if (yes(QStringLiteral("Should the image be greyscale?")))
        p = greyscale(p, 1);
    if (yes(QStringLiteral("Should the image colors be inverted?")))
        p = invert(p, 1);
    if (yes(QStringLiteral("Use a non-solid transparency / alpha?"))) {
        if (yes(QStringLiteral("Use the same image for transparency / alpha?"))) {
            // Taken after the greyscale and invert answers, so the alpha starts from the filtered
            // picture, not from the file as opened.
            ap = p;
        } else {
            Ref<FolderItem> alphaFile = chooseFile();
            if (!alphaFile) {
                if (ask(QStringLiteral("You did not select a file, Cancel?"), QStringLiteral("No"),
                        QStringLiteral("Cancel")) == 1)
                    return ended();
                // One more try; a second cancel ends the set-up and drops the picture already
                // chosen.
                alphaFile = chooseFile();
                if (!alphaFile)
                    return ended();
            }
            if (!openPicture(alphaFile, ap))
                return ended();
        }
        if (yes(QStringLiteral("Should the transparency / alpha image be inverted?")))
            ap = invert(ap, 1);
    }
    change2();
    return 0;
}

std::int64_t steppedQuestion(const QString& text)
{
    std::int64_t k = 0;
    // "Yes" to 0, 10 and 20 and then "No" to 30 gives 3. Ten times "Yes" ends after the question
    // for 90 and gives 10.
    while (k < 10 && yes(text + QString::number(k * 10) + QLatin1Char('?')))
        ++k;
    return k;
}

void change2()
{
    if (ap) {
        const std::int64_t k1 = steppedQuestion(QStringLiteral("Should the transparency / alpha be darkened above "));
        // Three "Yes" answers pass 0.7, ten pass 0; with none the filter is skipped.
        if (k1 > 0)
            ap = darken(ap, 1 - double(k1) / 10, 0, 0);
        const std::int64_t k2 =
            steppedQuestion(QStringLiteral("Should the transparency / alpha threshold be increased above "));
        if (k2 > 0) {
            const std::int64_t mode = ask(QStringLiteral("Should below threshold be black or white?"),
                                          QStringLiteral("Black"), QStringLiteral("White"));
            ap = thresh(ap, 1 - double(k2) / 10, mode);
        }
    }
    // A new container each time, since ov keeps a reference to it; refilling the previous one
    // would alter an overlay already in the list.
    ovt = platform::New<overLayCont>();
    const std::int64_t k3 = steppedQuestion(QStringLiteral("Should the overall transparency be increased above "));
    // Without an alpha picture, a black one of p's size is made, black being opaque, and the
    // overall transparency is applied to it: four "Yes" answers give 0.4. An existing alpha
    // picture is left alone at zero.
    if (!ap) {
        ap = Globals::DNewPocture(p);
        Globals::FillEntire(ap->Grophics(), platform::Color{0, 0, 0, 0});
        ap = transparency(ap, double(k3) / 10);
    } else if (k3 > 0) {
        ap = transparency(ap, double(k3) / 10);
    }
    ovt->p = p;
    ovt->ap = ap;
    ovt->scale = ask(QStringLiteral("Should the image be fit to screen or exceed the screen area?"),
                     QStringLiteral("Fit"), QStringLiteral("Exceed")) == 1
                     ? 1
                     : 0;
    ov.append(ovt);
    // The index is stored first because upd() reads it back to pick the overlay; with three in the
    // list it becomes 2, the one just added.
    ind(ov.size() - 1);
    upd();
}

} // namespace overlayMod
