// The result of a check that found missing files: how many, each entry's
// artist and title over its location, and the ways on: "Remove" the
// references, "Relocate..." them folder by folder, "Auto Relocate" through
// iTunes (only while the iTunes library is in use and the checker has not
// relocated yet), or "Keep" them (also Escape). Every action is the
// checker's in MissingFilesChecker::missfile. One shared instance.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"
#include "ui/library/missing/missingrecords.h"

#include <QList>
#include <QStringList>

#include <cstdint>

class DWindowBar;
class RevisionFieldsc;
class ZembrioScrollbarsc;
class dialogbutton;
class labelsc;

class MissingFilesWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 960;
    static constexpr int windowHeight = 473;

    static platform::Ref<MissingFilesWin> instance();
    static bool exists();

    MissingFilesWin();

    // Fills the window; relocated is set before.
    void Construct(std::int64_t count, const QList<platform::Ref<MissingCheckItem>>& items);
    void Show() { ShowModeless(); }
    void Close() { closeGuarded(); }
    // The two rows of each entry: "artist -  title" (the title alone
    // without an artist), then its location.
    static QStringList rowsOf(const QList<platform::Ref<MissingCheckItem>>& items);

    void DoneButton_UpActionValid();
    void relocatebuttonm_UpActionValid();
    void relocatebutton_UpActionValid();
    void cancelbutton_UpActionValid();
    // The bar takes one row more than the view would give it.
    void field_UpdateScrollbar(std::int64_t visible, std::int64_t total, std::int64_t position);
    // Whether "Auto Relocate" is offered.
    bool offersAutoRelocate() const;

    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override;

    // True: automatic relocation is not offered.
    bool relocated = false;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> nummissingtext;
    platform::Ref<labelsc> questiontext;
    platform::Ref<RevisionFieldsc> field;
    platform::Ref<ZembrioScrollbarsc> FieldScrollbar;
    platform::Ref<dialogbutton> DoneButton;
    platform::Ref<dialogbutton> relocatebutton;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> relocatebuttonm;

private:
    void closeGuarded();
};
