// A drawn control that shows one picture, handed to it or downloaded from a
// web address: fitted to its size by the longer side, centred, zoomed by
// wheel steps of 0.04 of the fitted size, with a context menu of the
// picture tools' options (no enlarging of small pictures, reset, the save
// folder and format, the blur of web pictures).
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class Pocture;
class wapic;
class webpicsocket;
namespace platform {
class FolderItem;
}

class viewersc : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& context, bool flag, std::int64_t n) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // A secondary click opens the options menu.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t horizontal, std::int64_t vertical) override;
    void Open() override { s_AcceptFocus = true; }

    // The end of a download: the file opened as a picture and shown.
    void DlDone(const platform::Ref<platform::FolderItem>& file, const QString& name, const QString& address);
    // Empties the control and downloads the picture at the address into a
    // "temp" file of the web folder.
    void Load(const QString& address);
    void picset(const platform::Ref<Pocture>& picture);
    void picset(const platform::Ref<Pocture>& picture, const QString& name, const QString& address);
    void ResetBlur() {}
    // Saves the picture as loaded into the picture save folder under pn.
    void Save();
    // The drawn size nw x nh for the picture, the control's size, scale and
    // DontScaleLarger; nothing without a picture.
    void Scaling();
    // Changes the zoom by steps of 0.04, between 0.001 and 1, and redraws.
    void Scaling(std::int64_t steps);
    // The options menu as shown on a secondary click.
    platform::Ref<DMenu> OptionsMenu();

    platform::Ref<wapic> cont;
    bool DontScaleLarger = true;
    platform::Ref<webpicsocket> h;
    double l = 0;
    std::int64_t nh = 0;
    std::int64_t nl = 0;
    std::int64_t nt = 0;
    std::int64_t nw = 0;
    QString pn;
    double scale = 1.0;
    double t = 0;
    QString url;

private:
    platform::Ref<Pocture> shownPicture() const;
    // The display picture: the picture as loaded at the drawn size.
    void buildDisplay();
};
