// The record-to-new-file panel: records the microphone or line input, or
// the main output, into a new file through editor A's composition, names
// the file, previews it on the main window's prelisten player and hands it
// to a deck, the main playlist, a sampler or an editor.
//
// Where its operations live:
//   micrecview.cpp       the controls, their events, the "Load To" menu
//   micrecrecording.cpp  starting, stopping and cancelling takes, a saved
//                        take taken up, the timer pass, the microphone
//   micrecfiles.cpp      naming, preview, deleting, showing, closing
//
// Its controls keep no values: they ask the panel by name and code, and the
// panel answers in interfacEvents.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <vector>

class CheckBoxsc;
class HorizontalSliderRA;
class compLayer;
class editfieldsc;
class fourmodebuttonRA;
class labelscRA;
class micrecwin;
class plit;
class plitli;
class ppla;
class wavec;

class micrecview : public scContainer {
public:
    micrecview();
    ~micrecview() override;

    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t sub, const platform::Ref<sc>& control, bool, bool) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // ---- The "Load To" menu (micrecview.cpp) -------------------------
    platform::Ref<DMenu> loadToMenu();
    // The chosen entry's action on the held take.
    void loadTo(const QString& target);

    // ---- Recording (micrecrecording.cpp) -----------------------------
    void Recstartstop();
    void RecCancel();
    void Recorded(const platform::Ref<platform::FolderItem>& file);
    void timer();
    std::int64_t isrecording() const;
    void Mictt(std::int64_t mode);
    void filestart();
    void updatevisibility();
    // The folder of new takes, made when missing.
    platform::Ref<platform::FolderItem> recordFolder() const;

    // ---- The recorded file (micrecfiles.cpp) -------------------------
    void namesave();
    void loadpreview();
    void plareset();
    void prelisten();
    void Delete();
    void Showondisk();
    void Showonplaylist();
    void Closer();

    // The time display's text.
    QString timeText() const;
    // The talk-over slider's value applied (stored, switched by the box).
    void talkover(double value);

    // ---- Properties --------------------------------------------------
    std::vector<platform::Ref<fourmodebuttonRA>> btn;
    platform::Ref<compLayer> clp;
    platform::Ref<editfieldsc> ef;
    platform::Ref<HorizontalSliderRA> gains;
    bool ismic_init = false;
    bool istalkover_init = false;
    platform::Ref<plit> lastpl;
    platform::Ref<platform::FolderItem> lastrecfile;
    platform::Ref<labelscRA> lb;
    platform::Ref<CheckBoxsc> mainbox;
    platform::Ref<ppla> pla;
    platform::Ref<plitli> pp;
    platform::Ref<HorizontalSliderRA> talkovers;
    platform::Ref<wavec> wave;
    platform::WeakRef<micrecwin> wind;
    std::vector<platform::Ref<fourmodebuttonRA>> filebuttons;
    bool recthrumain_option = false;
    platform::Ref<fourmodebuttonRA> playpausebutton;
    platform::Ref<fourmodebuttonRA> folderbutton;
};
