// The picture browser pane: a drawn control that shows either the pictures
// and text links of a web page as one scrolling column (page mode), filled
// one picture at a time by its download queue, or one picture or movie of a
// list entry placed inside the pane (single mode), with per-picture
// commands: blur, background colour, recolouring, repositioning, masks,
// rotation, mirroring, saving and printing.
//
// Its sources, one job each: picaltsc.cpp (state, lifecycle, scales and
// scroll), picaltscpage.cpp (page loading, link collection and progress),
// picaltscqueue.cpp (the download queue and single downloads),
// picaltscdraw.cpp (drawing), picaltscmouse.cpp (mouse, wheel and building
// the menus), picaltscmenu.cpp (the menus' commands), picaltscopen.cpp
// (opening entries) and picaltscprint.cpp (saving and printing).
// Main thread only; its sockets report there too.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QList>
#include <QString>

#include <cstdint>

class DMenu;
class Movie;
class PrinterSetup;
class movp;
class plit;
class wapic;
class webpicsocket;
class wurl;
namespace platform {
class FolderItem;
}

// A pending delayed opening of an entry: the entry and the tick count at
// which it opens.
class openImageTimed : public platform::Object {
public:
    openImageTimed(platform::Ref<::plit> entry, std::int64_t at) : pl(std::move(entry)), time(at) {}
    platform::Ref<::plit> pl;
    std::int64_t time = 0;
};

class picaltsc : public sc {
public:
    // The bare pane, as the web picture downloader makes it: page mode, no
    // placeholder entry, scales 0.
    picaltsc();
    // The pane of a host: a placeholder entry with fresh edit data, scale 1,
    // movie rate 0.5; mode 1 makes it a single-picture pane whose entry 0
    // (the same object in url, picx and main) shows the placeholder.
    explicit picaltsc(std::int64_t mode);

    // ---- Events ----
    bool ContentChanged() override { return true; }
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& context, bool flag, std::int64_t n) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseEnter() override { cursorin = 1; }
    void MouseExit() override { cursorin = 0; }
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t horizontal, std::int64_t vertical) override;

    // ---- Lifecycle, scales and scroll (picaltsc.cpp) ----
    // Closes every socket of h, leaving h as long as it was with empty slots.
    void Cancel();
    // Single mode: back to the placeholder entry, redrawn.
    void ClearView();
    // The default view scale of picx(i) in single mode (fit, never above 1,
    // a quarter of the rest as the second value).
    void DefaultScale(std::int64_t index);
    double Scalev() const;
    double Scalevu() const;
    void Scale(double value);
    void Scalev(double value) { Scale(value); }
    void Scalevu(double value);
    void ResetThumbs();
    void ScaleResetDraw();
    // scrollp clamped to the laid-out content.
    std::int64_t Scrolla() const;
    void Rotate90t();
    double Mrate() const { return mratep; }
    void Mrate(double value);
    double Mvolume() const { return mvolumep; }
    void Mvolume(double value);
    platform::Ref<wapic> picn() const { return picx.value(0); }
    platform::Ref<::plit> pl() const;
    void ResetBlur();
    void Resume();
    void timer();
    void joinTextLinks() {}
    void OpenImageLarger(const platform::Ref<::plit>&) {}
    void Untitled() {}
    // The colour painted behind the pictures.
    platform::Color backColor() const;
    double Contrast() const;
    void Contrast(double value);
    void ContrastApply();

    // ---- Pages (picaltscpage.cpp) ----
    void Load(const QString& source, const QString& address);
    // The progress text ("46%"); empty once nothing is pending, which marks
    // the page complete and brings its large pictures to the front once.
    QString CompleteStr();
    void largePicsFirst();
    void parseImages(const QString& source);
    void parseTextLinks(const QString& source);

    // ---- Downloads (picaltscqueue.cpp) ----
    void DownloadNext();
    void DlDone(const platform::Ref<platform::FolderItem>& file, const QString& name,
                const platform::Ref<::wurl>& entry, std::int64_t index);
    void DlDoneImage(const platform::Ref<Pocture>& picture, const QString& name, const platform::Ref<::wurl>& entry,
                     std::int64_t index, std::int64_t blurLevel);
    void SingleDlDone(const platform::Ref<platform::FolderItem>& file, const QString& name,
                      const platform::Ref<::wurl>& entry);
    void SingleDlDoneImage(const platform::Ref<Pocture>& picture, const QString& name,
                           const platform::Ref<::wurl>& entry, const platform::Ref<wapic>& source);
    void SingleDlDoneImage(const platform::Ref<wapic>& source);
    void SingleLoadImageURL(const QString& address);

    // ---- Drawing (picaltscdraw.cpp) ----
    // One pass: code 0 the screen, 1 one printed page, 2 and above the pages
    // of a larger print.
    void DrawContentc(const platform::Ref<GrophicsCustom>& context, std::int64_t code);
    void DrawTexts();
    // Redraws one picture (draw mode 2); clear 1 clears its place first.
    void DrawPic(const platform::Ref<wapic>& picture, std::int64_t clear);

    // ---- Mouse and menus (picaltscmouse.cpp) ----
    bool MouseDown(const QList<platform::Ref<wapic>>& list, std::int64_t x, std::int64_t y);
    void MouseMove(const QList<platform::Ref<wapic>>& list, std::int64_t x, std::int64_t y);
    void ADdBlurtoMenu(const platform::Ref<DMenu>& menu, std::int64_t withUnblur);
    // The menus as the pane builds them, not yet shown.
    platform::Ref<DMenu> OptionsMenu();
    platform::Ref<DMenu> PictureMenu(std::int64_t index, const platform::Ref<wapic>& entry);
    platform::Ref<DMenu> LinkMenu(std::int64_t index, const platform::Ref<wapic>& entry);
    platform::Ref<DMenu> ToolsMenu();
    // Shows the menu on the picture window's canvas at the pointer.
    void ShowPaneMenu(const platform::Ref<DMenu>& menu);

    // ---- Opening entries (picaltscopen.cpp) ----
    void OpenImage(const platform::Ref<::plit>& entry, const platform::Ref<platform::FolderItem>& file,
                   std::int64_t mode);
    void OpenImageTimedm(const platform::Ref<::plit>& entry, std::int64_t delay);
    void OpenImageTimedTest();
    // Opens the first picture's entry again with its full picture.
    void SwitchtoFUll();

    // ---- Saving and printing (picaltscprint.cpp) ----
    void SaveImage();
    // Layout 2, 4, 8 or 16 pages; any other value one page.
    void printer(std::int64_t layout);

    // ---- Properties ----
    QString baseurl;
    std::int64_t border = 0;
    std::int64_t completed = 0;
    double contrast1 = 0;
    std::int64_t cursorin = 0;
    platform::Ref<::plit> defaultpl;
    double delaysec = 0;
    std::int64_t delaysec_thisdel = 0;
    std::int64_t delaysec_thist = 0;
    std::int64_t dontOpenDownloadedPics = 0;
    std::int64_t DownloadNext_1 = 0;
    std::int64_t drawMode = 0;
    std::int64_t drawmodea = 0;
    // Entry 0: the picture a draw mode 2 pass paints.
    QList<platform::Ref<wapic>> drawmodet{platform::Ref<wapic>()};
    QList<platform::Ref<webpicsocket>> h;
    QList<platform::Ref<wapic>> link;
    QList<platform::Ref<wapic>> main;
    platform::Ref<wapic> mouseDownCont;
    platform::Ref<::Movie> movie;
    std::int64_t movieView = 0;
    platform::Ref<movp> mp;
    double mratep = 0;
    double mvolumep = 0;
    std::int64_t noBlur = 0;
    platform::Ref<openImageTimed> openImageTimedp;
    QString pageurl;
    QList<platform::Ref<wapic>> picx;
    std::int64_t printhei = 0;
    std::int64_t printwid = 0;
    double scalev1 = 0;
    double scalevu1 = 0;
    std::int64_t scrollp = 0;
    std::int64_t sep = 8;
    bool singlemode = false;
    std::int64_t slideMode = 0;
    std::int64_t thumbMode = 0;
    std::int64_t thumbsourcemode = 0;
    QList<platform::Ref<::wurl>> url;
    platform::Ref<PrinterSetup> printsetup;
    // A background colour its holder gives the pane (the slideshow's):
    // colors(0) is in force while colorsI(0) is 1.
    QList<std::int64_t> colorsI{0};
    QList<platform::Color> colors{platform::Color{}};

private:
    void singlePlacement(const platform::Ref<GrophicsCustom>& context, std::int64_t code,
                         const platform::Ref<wapic>& record, const platform::Ref<Pocture>& shown);
    void caption(const platform::Ref<GrophicsCustom>& context, const platform::Ref<wapic>& record, bool hasPicture,
                 std::int64_t& y);
    void editMenuChoice(const QString& text, const platform::Ref<wapic>& clicked);
    void toolsChoice(const QString& text);
    void pictureMenuChoice(const QString& text, const platform::Ref<wapic>& clicked);
    void linkMenuChoice(const QString& text, const platform::Ref<wapic>& clicked);
    void optionsChoice(const QString& text);
    // Reopens the current entry from its file after a turn or mirror.
    void reopenCurrent();
};
