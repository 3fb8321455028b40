// The composition's structure: the two part orders, names made unique,
// link identifiers, moving and copying list rows, missing audio files found
// again, the visible editor and relinking.
#include "compositiontest.h"

#include "base/system/keyboardstate.h"
#include "model/files/filelookup.h"
#include "model/transitions/playbackoptions.h"
#include "tests/support/showncomposition.h"
#include "ui/composition/view/complayerview.h"

namespace {

using namespace comptest;

// Keeps the order of the parts, so comparing the result with a literal list checks order as well
// as content. Each entry is dereferenced, so the list must hold no null part.
QStringList names(const std::vector<Ref<compLayerPart>>& parts)
{
    QStringList out;
    for (const Ref<compLayerPart>& p : parts)
        out.append(p->name);
    return out;
}

class CompositionStructure : public Fixture {
protected:
    // Folders A (a0, a1), B (none) and C (c0).
    Ref<compLayer> threeFolders()
    {
        // twoFolders gives A and C. Putting B in at index 1 moves C to index 2 and leaves an empty
        // folder in the middle, which the numbering has to step over.
        const Ref<compLayer> d = twoFolders();
        auto b = New<clFolder>();
        b->name = QStringLiteral("B");
        d->fold.insert(d->fold.begin() + 1, b);
        return d;
    }
};

TEST_F(CompositionStructure, PartsAreNumberedAcrossFoldersAndInTheCurrentFolderOnly)
{
    const Ref<compLayer> d = threeFolders();
    d->updateLists();
    EXPECT_EQ(names(d->partAllArr()), (QStringList{"a0", "a1", "c0"}));
    // The numbers run on across folders: 0 and 1 are a0 and a1, the empty B takes none, and 2 is
    // c0. A number outside 0 to 2 gives a null part.
    for (std::int64_t n : {0, 1, 2})
        EXPECT_EQ(d->partAll(n), d->partAllArr()[std::size_t(n)]);
    EXPECT_FALSE(d->partAll(3));
    EXPECT_FALSE(d->partAll(-1));
    EXPECT_EQ(d->PartCountAll(), 3);
    EXPECT_EQ(d->PartCount(1), 0);

    // With A current, the engine's part 2 makes folder C current.
    EXPECT_EQ(d->Curfoldp(), 0);
    // The return value is the part's index within its own folder: c0 is part 2 of all but part 0
    // of C.
    EXPECT_EQ(d->AllPartsNTofoldPartNSet(2), 0);
    EXPECT_EQ(d->Curfoldp(), 2);
    EXPECT_EQ(d->lockchange, 0);
    // With three parts in all, 5 is out of range: the call returns -1 and the folder made current
    // before stays current.
    EXPECT_EQ(d->AllPartsNTofoldPartNSet(5), -1);
    EXPECT_EQ(d->Curfoldp(), 2);
    EXPECT_EQ(d->Curp(), d->fold[2]->part[0]) << "the new folder's first part is current";

    EXPECT_EQ(d->PartCountDSP(), 3);
    // Current is still C, with its single part, so folder-only play counts 1 and numbers from c0.
    d->PlayFolderOnlyt = 1;
    EXPECT_EQ(d->PartCountDSP(), 1);
    EXPECT_EQ(d->partDSP(0)->name, QStringLiteral("c0"));
    // In this mode numbers already count within the current folder, so 7 comes back unchanged,
    // even though C has just one part.
    EXPECT_EQ(d->AllPartsNTofoldPartNSet(7), 7);
    d->PlayFolderOnlyt = 0;
    d->showFolders = 0;
    EXPECT_EQ(d->PartCountDSP(), 1) << "hidden folders play the current one only";
}

TEST_F(CompositionStructure, TheShareBeforeTheFadeOutHasNoDivisionByZero)
{
    const Ref<compLayer> d = twoFolders();
    const Ref<compLayerPart>& p = d->fold[0]->part[0];
    d->updateLists();
    d->listN(0);
    p->lenv = 10;
    p->fadeout = 2;
    EXPECT_DOUBLE_EQ(d->partDurationPercentMinusFadeOLD(0), 10.0 / 16);
    p->fxwRepeatv = 1;
    p->nrepeatsv = 1;
    // One repeat adds the length of 10 again to both sides of the division, turning 10/16 into
    // 20/26. The other 6 in the divisor does not grow with repeats.
    EXPECT_DOUBLE_EQ(d->partDurationPercentMinusFadeOLD(0), 20.0 / 26);
    p->lenv = 0;
    p->fadeout = 0;
    // With length and fade-out both zero the result is 0. An unguarded 0/0 would give NaN, which
    // compares unequal to 0.
    EXPECT_EQ(d->partDurationPercentMinusFadeOLD(0), 0);
    EXPECT_EQ(d->partDurationPercentMinusFadeOLD(1), 0);
}

TEST_F(CompositionStructure, NewFoldersAndPastedEntriesTakeTheFirstFreeName)
{
    auto d = New<compLayer>();
    d->addFold(0, QString());
    d->addFold(0, QString());
    QStringList folders;
    for (const Ref<clFolder>& f : d->fold)
        folders.append(f->name);
    // A new document already holds one folder, so two calls with an empty name make three, each
    // taking the next free number.
    EXPECT_EQ(folders, (QStringList{"Folder", "Folder 1", "Folder 2"}));
    EXPECT_EQ(d->Curfoldp(), 2) << "the new folder is current";
    EXPECT_EQ(d->addfold_lastadded, d->fold[2]);

    // A number standing as its own word is dropped from the pasted name, then the bare name, 1, 2
    // and so on are tried. "Part 3" becomes "Part", which is taken like "Part 1", so it ends as
    // "Part 2". "Part 2 copy" loses its number even in an empty list, while the 2 in "Mix2"
    // belongs to the word and stays. Names differing just in case clash, yet the pasted spelling
    // is kept.
    const struct {
        QStringList list;
        const char* pasted;
        const char* named;
    } cases[] = {
        {{"Part", "Part 1", "Part 3"}, "Part 3", "Part 2"},
        {{"Part 3", "Part 4"}, "Part 4", "Part"},
        {{"part"}, "PART", "PART 1"},
        {{"Intro", "Intro 1"}, "Intro", "Intro 2"},
        {{}, "Part 2 copy", "Part copy"},
        {{"Mix2"}, "Mix2", "Mix2 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        std::vector<Ref<compLayerObj>> list;
        for (const QString& name : c.list) {
            list.push_back(New<compLayerPart>());
            list.back()->name = name;
        }
        auto pasted = New<compLayerPart>();
        pasted->name = QString::fromLatin1(c.pasted);
        complayermod::arrPasteRenameL(list, pasted, nullptr, d.get(), nullptr);
        EXPECT_EQ(pasted->name, QString::fromLatin1(c.named));
        // The paste itself appends the entry, selects it and ties it to the document, so a caller
        // must not add it again.
        EXPECT_EQ(list.back(), pasted);
        EXPECT_TRUE(pasted->selected);
        EXPECT_EQ(pasted->clp, d.get());
    }
}

TEST_F(CompositionStructure, AFreshLinkIsTheFirstGapAmongTheFoldersLayers)
{
    const Ref<compLayer> d = twoFolders();
    EXPECT_EQ(d->LinkGetUniqID(), 1);
    d->fold[0]->part[0]->layer[0]->link = 1;
    d->fold[0]->part[1]->layer[0]->link = 2;
    d->fold[1]->part[0]->layer[0]->link = 4;
    // Links 1, 2 and 4 are in use, the last in the second folder, so the gap at 3 is taken before
    // 5.
    EXPECT_EQ(d->LinkGetUniqID(), 3);
    auto stored = part(QStringLiteral("s"), {QStringLiteral("s.wav")});
    stored->layer[0]->link = 3;
    d->storage.push_back(stored);
    EXPECT_EQ(d->LinkGetUniqID(), 3) << "storage layers are not searched";
    // Part and layer marks draw on one sequence: 1 on a part and 2 on a layer of another folder
    // leave 3 as the next.
    d->fold[0]->part[0]->editAnyp = 1;
    d->fold[1]->part[0]->layer[0]->editAny = 2;
    EXPECT_EQ(d->newEditAnyID(), 3);
}

TEST_F(CompositionStructure, SelectedRowsMoveOrWithOptionHeldAreCopied)
{
    // The target row counts positions before anything is taken out. Row 4 means in front of E, so
    // B and D land after C, and row 5 means past the end. With Option the originals stay in place
    // and lose the selection, and the copies get free names and arrive in reverse order.
    const struct {
        std::int64_t row;
        bool option;
        QStringList after;
        QStringList selected;
    } cases[] = {
        {2, false, {"A", "B", "D", "C", "E"}, {"B", "D"}},
        {5, false, {"A", "C", "E", "B", "D"}, {"B", "D"}},
        {0, false, {"B", "D", "A", "C", "E"}, {"B", "D"}},
        {4, false, {"A", "C", "B", "D", "E"}, {"B", "D"}},
        {5, true, {"A", "B", "C", "D", "E", "D 1", "B 1"}, {"D 1", "B 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto d = New<compLayer>();
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            d->fold[0]->part.push_back(part(QString::fromLatin1(name)));
            d->fold[0]->part.back()->clp = d.get();
        }
        d->updateLists();
        d->fold[0]->part[1]->selected = true;
        d->fold[0]->part[3]->selected = true;
        const Keyboard::Modifiers held{false, c.option, false, false};
        Keyboard::SetInjectedModifiers(&held);
        d->listMove(0, c.row);
        // Cleared before the checks, so that an assertion ending the test early cannot leave
        // Option held for later tests.
        Keyboard::SetInjectedModifiers(nullptr);
        EXPECT_EQ(names(d->fold[0]->part), c.after);
        QStringList selected;
        for (const Ref<compLayerPart>& p : d->fold[0]->part)
            if (p->selected)
                selected.append(p->name);
        EXPECT_EQ(selected, c.selected);
        EXPECT_FALSE(d->list(0)->busy);
        ASSERT_EQ(UndoModule::mLastUndoComp(d), std::int64_t(UndoModule::undoar.size()) - 1);
        EXPECT_EQ(UndoModule::undoar.back()->name, QStringLiteral("list move"));
        // Empties the undo list so that the next case starts without this move's entry.
        UndoModule::undoar_reset();
    }
}

// Records what the check hands to the relocate window.
class RelocateRecorder : public ShownComposition {
public:
    RelocateRecorder() : ShownComposition(nullptr) {}
    bool relocate(const QStringList& paths, compLayer&) override
    {
        // One entry per call, so the size of the list tells how often the window was asked for.
        handed.append(paths);
        return true;
    }
    QList<QStringList> handed;
};

TEST_F(CompositionStructure, MissingLayerFilesAreFoundBesideTheDocumentOrHandedOn)
{
    const RelocateRecorder* recorder = nullptr;
    // Must exist before missingCheck runs and outlive both checks, since the calls land in this
    // object.
    RelocateRecorder installed;
    recorder = &installed;
    const Ref<compLayer> d = twoFolders();
    // Saving asks the chooser for a place, and the fixture answers from this queue. The saved name
    // matters: the folder searched below is "Set Audio Files", after Set.zembrioedit.
    answers.push_back(item(QStringLiteral("Set.zembrioedit")));
    d->menusave(0);

    // a0's file now lies in "Set Audio Files"; a1 and c0 share a file that
    // vanished; a storage layer's file is gone too.
    QDir(dir.path()).mkdir(QStringLiteral("Set Audio Files"));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("a0.wav")), dir.filePath(QStringLiteral("Set Audio Files/a0.wav"))));
    const QString shared = d->fold[0]->part[1]->layer[0]->item->Path();
    // Points c0's song at a1's path. Its own c0.wav still exists but no longer counts, so removing
    // a1.wav leaves two layers without a file.
    d->fold[1]->part[0]->layer[0]->item->Song()->path(shared);
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("a1.wav"))));
    auto stored = part(QStringLiteral("s"), {QStringLiteral("s.wav")});
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("s.wav"))));
    d->storage.push_back(stored);

    EXPECT_TRUE(d->missingCheck());
    const Ref<FolderItem> found =
        FileLookupModule::ResolvePath(d->fold[0]->part[0]->layer[0]->item, QString(), false, 0);
    ASSERT_TRUE(found) << "the layer is attached to the file beside the document";
    EXPECT_EQ(found->NativePath(), dir.filePath(QStringLiteral("Set Audio Files/a0.wav")));
    ASSERT_EQ(recorder->handed.size(), 1);
    // The shared path is listed once per layer, not once per file. a0 is absent because it was
    // found, and s.wav because storage is not checked.
    EXPECT_EQ(recorder->handed[0], (QStringList{shared, shared}));

    // All found: nothing is handed on.
    wavEntry(QStringLiteral("a1.wav"));
    EXPECT_FALSE(d->missingCheck());
    EXPECT_EQ(recorder->handed.size(), 1);
}

TEST_F(CompositionStructure, TheVisibleEditorIsTheFirstShownOrTheHigherOfTwo)
{
    std::array<Ref<compLayer>, 3> documents;
    // The view slots are global, so they are kept here and put back at the end for the tests that
    // follow.
    const auto kept = playbackOptions::complview;
    for (std::size_t i = 0; i < 3; ++i) {
        documents[i] = New<compLayer>(std::int64_t(i));
        ASSERT_TRUE(documents[i]->view) << "the editor views are installed";
        playbackOptions::complview[i] = documents[i]->view;
    }
    // Without the flag the lowest shown slot wins. With it the smaller top wins, as tops grow
    // downwards: C at 100 beats A at 300. At equal tops the later slot is taken, here B. A hidden
    // view's top plays no part.
    const struct {
        const char* what;
        std::array<bool, 3> shown;
        std::array<std::int64_t, 3> tops;
        int first;  // -1: none
        int higher; // -1: none
    } cases[] = {
        {"none", {false, false, false}, {0, 0, 0}, -1, -1},
        {"only B", {false, true, false}, {0, 50, 0}, 1, 1},
        {"A and C, C above", {true, false, true}, {300, 0, 100}, 0, 2},
        {"A and B at one top", {true, true, false}, {100, 100, 0}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < 3; ++i) {
            documents[i]->view->s_Visibleget(c.shown[i]);
            documents[i]->view->topp = c.tops[i];
        }
        // For -1 the expected value is a null reference, which is what the lookup returns when no
        // view is shown.
        const auto expected = [&](int index) { return index < 0 ? Ref<compLayer>() : documents[std::size_t(index)]; };
        EXPECT_EQ(complayermod::compLayerGetVisible(false), expected(c.first));
        EXPECT_EQ(complayermod::compLayerGetVisible(true), expected(c.higher));
    }
    playbackOptions::complview = kept;
}

TEST_F(CompositionStructure, RelinkingGivesEachLinkedGroupAFreshIdentifier)
{
    const Ref<compLayer> d = twoFolders();
    std::vector<Ref<complayerLayer>> layers;
    for (std::int64_t link : {5, 5, 7, 0, 5}) {
        layers.push_back(New<complayerLayer>());
        layers.back()->link = link;
    }
    complayermod::RelinkItems(d.get(), layers);
    // The three layers with 5 stay linked and share 1, the first identifier free in a document
    // without links. The 7 has no partner, so its link is cleared to 0, and a layer that had 0
    // stays unlinked.
    EXPECT_EQ(layers[0]->link, 1);
    EXPECT_EQ(layers[1]->link, 1);
    EXPECT_EQ(layers[4]->link, 1);
    EXPECT_EQ(layers[2]->link, 0);
    EXPECT_EQ(layers[3]->link, 0);

    // Without a document the walk stops at the first group.
    std::vector<Ref<complayerLayer>> loose;
    for (std::int64_t link : {7, 5, 5}) {
        loose.push_back(New<complayerLayer>());
        loose.back()->link = link;
    }
    complayermod::RelinkItems(nullptr, loose);
    // The lone 7 comes first and is still cleared. The pair of 5s would need a fresh identifier,
    // so both keep their old one.
    EXPECT_EQ(loose[0]->link, 0);
    EXPECT_EQ(loose[1]->link, 5);
    EXPECT_EQ(loose[2]->link, 5);
}

} // namespace
