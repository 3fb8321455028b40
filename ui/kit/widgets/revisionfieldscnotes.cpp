// The text view in notes mode: typing, the notes menu and the name dialog's
// answer. Nothing here acts without a notes container.
#include "ui/kit/widgets/revisionfieldsc.h"

#include "base/dialogs/messageboxes.h"
#include "app/prefmo/notesexport.h"
#include "base/settings/prefs.h"
#include "base/settings/prefvalue.h"
#include "model/songs/notes.h"
#include "platform/text.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace {

// The stored value counts from 0 while the menu rows count from 1, so "Size 1" is stored as 0,
// which is also the default when nothing is stored.
const QString sizeKey = QStringLiteral("notes text size");

// Only the answer 1 counts as consent; any other result leaves the notes alone.
bool yes(const QString& question) { return Globals::messAsker(question, QString(), QString(), QString(), 0) == 1; }

} // namespace

void RevisionFieldsc::Opened()
{
    if (!notesMode())
        return;
    startTimer(60);
    Load();
}

void RevisionFieldsc::Load()
{
    if (!notesMode())
        return;
    // Without a current note the view is emptied, so text of a note that is gone does not linger.
    // The caption is refreshed last, from the same note.
    const Ref<notes> note = notesContp->CurNote();
    Text(note ? note->s : QString(), false);
    updcaption();
}

void RevisionFieldsc::updcaption()
{
    if (!notesContp || !caption)
        return;
    const Ref<notes> note = notesContp->CurNote();
    // listn is -1 while no note of the list is selected; the caption then reads "Notes" whatever
    // CurNote returns.
    caption->Text(notesContp->listn == -1 || !note ? QStringLiteral("Notes") : note->na);
}

bool RevisionFieldsc::MouseDown(std::int64_t, std::int64_t, bool)
{
    if (notesMode() && RightClick())
        Menuer();
    return false;
}

bool RevisionFieldsc::KeyDown(const QString& key)
{
    if (!notesMode() || key.isEmpty())
        return false;
    // Only the first character selects the action: 27 is Escape, 9 is Tab and 8 is Backspace in
    // ASCII. Everything else is appended whole to the text.
    const ushort code = key.at(0).unicode();
    if (code == 27) {
        closeNotesWindow();
        return false;
    }
    if (code == 9) {
        Menuer();
        return false;
    }
    // Chopping an already empty string does nothing, so Backspace needs no length check.
    if (code == 8)
        inputorig.chop(1);
    else
        inputorig += key;
    // Each edit copies the whole buffer into the current note, so typed text is already there when
    // another note is picked and Load replaces the view.
    if (const Ref<notes> note = notesContp->CurNote())
        note->s = inputorig;
    upd1 = 1;
    return false;
}

void RevisionFieldsc::Menuer()
{
    if (!notesMode())
        return;
    auto menu = platform::New<DMenu>();
    // Delete and Rename need a selected note of the list; with listn at -1 their rows are left
    // out.
    const bool named = notesContp->listn != -1 && notesContp->CurNote();
    for (const char* item : {"Close", "Copy", "Paste", "Clear"})
        menu->AddItem(QString::fromLatin1(item), QString());
    menu->addsep();
    if (named)
        menu->AddItem(QStringLiteral("Delete"), QString());
    if (notesContp->Count() > 0)
        menu->AddItem(QStringLiteral("Delete All..."), QString());
    menu->AddItem(QStringLiteral("Save All as Text File..."), QString());
    if (named)
        menu->AddItem(QStringLiteral("Rename..."), QString());
    menu->AddItem(QStringLiteral("Save..."), QString());
    menu->AddItem(QStringLiteral("Unsaved"), QString());
    menu->addsep();
    // Note rows carry their index as tag; command rows carry none, so a note
    // named like a command is still that note.
    for (qsizetype i = 0; i < notesContp->notesp.size(); ++i) {
        // The tag is the index in notesp, and MenuSelectionev assigns it to listn unchanged, so
        // both must keep counting from 0.
        menu->AddItem(notesContp->notesp[i]->na, QString());
        menu->LastItem()->Tag = platform::Variant(std::int64_t(i));
        menu->LastChecked(i == notesContp->listn);
    }
    menu->addsep();
    const std::int64_t size = Globals::PrefInt(sizeKey, 0);
    for (std::int64_t n = 1; n <= 3; ++n) {
        menu->AddItem(QStringLiteral("Size ") + QString::number(n), QString());
        menu->LastChecked(n - 1 == size);
    }
    menu->name = QStringLiteral("notes mn");
    menu->returnto(platform::Self(this));
    if (const Ref<pgui> host = parentPGUi())
        host->ShowMenu(menu, platform::Self<sc>(this));
}

// Dispatches in two stages: a row with a tag selects that note and returns, and only a row without
// one is compared with the command labels. The tag test has to stay first, or a note called
// "Clear" would run the command.
void RevisionFieldsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!notesMode() || !menu)
        return;
    const Ref<DMenuitem> item = menu->SelectedDMenuitem();
    if (!item)
        return;
    if (!item->Tag.IsNull()) {
        notesContp->listn = item->Tag.IntegerValue();
        Load();
        return;
    }
    // Commands are recognised by their label, so a label changed in Menuer has to be changed here
    // too.
    const QString text = menu->text();
    const auto is = [&](const char* command) { return platform::TextEquals(text, QString::fromLatin1(command)); };
    if (is("Close")) {
        closeNotesWindow();
    } else if (is("Copy")) {
        Copy();
    } else if (is("Save All as Text File...")) {
        prefmo::saveNotesToTextFile(notesContp);
    } else if (is("Paste")) {
        paste();
    } else if (is("Rename...")) {
        if (const Ref<notes> note = notesContp->CurNote())
            askName(note->na, QStringLiteral("rename"));
    } else if (is("Clear")) {
        inputorig.clear();
        Text(QString(), false);
    } else if (is("Unsaved")) {
        // Goes back to the default note: its name is reset and listn leaves the list before Load
        // reads the current note again.
        notesContp->def->na = QStringLiteral("Notes");
        notesContp->listn = -1;
        Load();
    } else if (is("Delete")) {
        deleteCurrent();
    } else if (is("Delete All...")) {
        deleteAll();
    } else if (is("Save...")) {
        askName(QStringLiteral("Untitled"), QStringLiteral("save"));
    } else {
        // Picking "Size 2" stores 1. The redraw follows even when there are no preferences to
        // write to.
        for (std::int64_t n = 1; n <= 3; ++n)
            if (is(("Size " + std::to_string(n)).c_str())) {
                if (Globals::Prefs)
                    Globals::Prefs->SetInt(sizeKey, n - 1);
                Draw(nullptr, false, false);
            }
    }
}

void RevisionFieldsc::deleteCurrent()
{
    if (!yes(QStringLiteral("Really delete this note?")))
        return;
    // The view still shows the deleted note's text at this point; Load replaces it with whatever
    // is current now.
    notesContp->Delete();
    Load();
}

void RevisionFieldsc::deleteAll()
{
    // The question is put twice on purpose of a double consent; refusing the first time skips the
    // second question.
    if (!yes(QStringLiteral("Really delete all notes?")) || !yes(QStringLiteral("Really delete all notes?")))
        return;
    notesContp->DeleteAll();
    Load();
}

// The request word is handed to the dialog as its action and decides in actione what the entered
// name is used for. Construct comes before the fields are filled, and Show comes last.
void RevisionFieldsc::askName(const QString& proposed, const QString& request)
{
    auto dialog = namewinSkinLarge::instance();
    dialog->Construct(platform::Self<sc>(this));
    dialog->NameField->Settext(proposed);
    dialog->action = request;
    dialog->returnTo = platform::Self<sc>(this);
    dialog->Show();
}

// Takes the name dialog's answer, kind 1 only. "rename" changes the note that is current when the
// answer arrives, "save" files the typed text as a new note, and any other request merely
// refreshes the caption.
void RevisionFieldsc::actione(std::int64_t kind, const platform::Variant& request, const platform::Variant& text,
                              const platform::Variant&, const platform::Variant&)
{
    if (kind != 1 || !notesMode())
        return;
    const QString what = request.StringValue();
    if (platform::TextEquals(what, QStringLiteral("rename"))) {
        if (const Ref<notes> note = notesContp->CurNote())
            note->na = text.StringValue();
    } else if (platform::TextEquals(what, QStringLiteral("save"))) {
        // The new note is taken to be the last in the list: with two notes held before, Count
        // becomes 3 and listn 2. The default note is emptied only after inputorig has been stored
        // under the new name.
        notesContp->add(text.StringValue(), inputorig);
        notesContp->listn = notesContp->Count() - 1;
        notesContp->def->s.clear();
    }
    updcaption();
}

// Does nothing when the view has no host or the host belongs to no edittextwin.
void RevisionFieldsc::closeNotesWindow()
{
    if (const Ref<pgui> host = parentPGUi())
        if (const Ref<edittextwin> window = edittextwin::ofCanvas(host))
            window->Closer();
}
