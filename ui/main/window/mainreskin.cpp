/*
 * Turns skin pictures into panel backgrounds: each step looks pictures up by name, draws display
 * fields into some of them and stores the result in the panels, through the setBD helpers or
 * straight into fields such as bkA and bkB. Updatemaw is the entry point and runs the steps one
 * after the other. The steps hand each other nothing directly; they meet in shared globals such as
 * the inversion flag, the colours, the mawra and playbackOptions holders and the panels
 * themselves. A missing picture travels as none from present() to the test that skips it.
 */
#include "ui/main/window/mainreskin.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "ui/composition/view/complayerview.h"
#include "model/transitions/playbackoptions.h"
#include "platform/dictionary.h"
#include "platform/gui/colorhsv.h"
#include "platform/text.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/deckviews.h"
#include "ui/mixer/mainadjust.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/uigrophicsrender.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturemasks.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/timedigits.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/main/controls/droptargsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/locationicons.h"
#include "ui/library/playlistcontainer.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>

using platform::Ref;

namespace imageModul {

Ref<giffext> submenuiconcolored;

namespace {

// The object as a T, or none when it is none or of another class: the main
// window's holders may keep panels of a more general class.
template <class T, class U> Ref<T> as(const Ref<U>& object)
{
    // The class is tested before the cast, so a holder with some other panel in it gives none, and
    // callers need just one null check for both cases.
    return platform::IsA<T>(object) ? platform::Cast<T>(object) : nullptr;
}

// The looked-up skin picture, or none when the skin has no picture for it.
Ref<giffext> present(const Ref<giffext>& picture) { return picture && picture->pv() ? picture : nullptr; }

// The panel's background becomes the picture; a panel not built yet, or a
// picture the skin lacks, leaves things as they are.
template <class Panel> void setBD(const Ref<Panel>& panel, const Ref<giffext>& picture)
{
    if (panel && picture)
        panel->BD(picture);
}

// A holder typed as plain sc is narrowed to scContainer first; an sc of another kind gets no
// background. The narrowed reference matches the template above exactly, so the call goes there
// and does not come back to this overload.
void setBD(const Ref<sc>& panel, const Ref<giffext>& picture)
{
    setBD(as<scContainer>(panel), picture);
}

// A display field with the light mask, drawn by the panels' backgrounds at
// its own size.
Ref<Pocture> display(std::int64_t width, std::int64_t height, const Ref<giffext>& lightMask)
{
    return uiGrophicsrender::CreateDisplay(width, height, 6, 0.0, lightMask);
}

// The ownSize arguments leave width and height to the picture itself, so callers choose just the
// top-left corner.
void drawInto(const Ref<Pocture>& target, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    target->Grophics()->DrawPicture(picture, x, y, ownSize, ownSize, 0, 0, ownSize, ownSize);
}

// Read again at each call and not kept, so a pass after a colour change draws with the new list
// colour.
platform::Color skinColour0() { return MoreGlobals::ListColors[0]; }

// Slots of these arrays may be empty while the window is being built; they are skipped here, so a
// step can use its panel without a check.
template <class Panel, std::size_t N, class Step> void each(const std::array<Ref<Panel>, N>& panels, Step step)
{
    for (const Ref<Panel>& panel : panels) {
        if (panel)
            step(panel);
    }
}

// The deck view's two strips take their backgrounds.
template <class View> void stripBackgrounds(const Ref<View>& view)
{
    // Callers pass array slots and the result of plaview.Get() unchecked, so an empty view has to
    // end here.
    if (!view)
        return;
    setBD(view->bm, present(giffe(QStringLiteral("nvbm"))));
    setBD(view->lpp, present(giffe(QStringLiteral("nvloopert"))));
}

// Gives a strong reference: a step that keeps it in a local holds the window for as long as it
// works on its panels.
Ref<maw> mainWindow() { return Globals::mainWindow; }

void flagsAndIcons()
{
    // The flag rests on the text of pGiffName alone. "invert" or "white" anywhere in it, in any
    // letter case, sets the flag, and a name with neither clears it again.
    skininverted = pGiffName.contains(QStringLiteral("invert"), Qt::CaseInsensitive) ||
                   pGiffName.contains(QStringLiteral("white"), Qt::CaseInsensitive);
    // The dictionary is replaced, not emptied: later lookups start from an empty one, while code
    // that still holds the old one keeps its entries.
    HuedPocturesDict = platform::New<platform::Dictionary>();

    // When the skin has no arrow, submenuiconcolored keeps the picture of an earlier pass, or
    // stays none.
    if (const Ref<giffext> arrow = present(giffe(QStringLiteral("submenuicon")))) {
        submenuiconcolored = dnewPocture(arrow);
        DrawPicturege(submenuiconcolored->mask()->Grophics(), giffe(QStringLiteral("submenuicon")), 0, 0, ownSize,
                      ownSize, 0, 0, ownSize, ownSize);
    }

    using namespace FileBrowserModule;
    const auto icon = [](bool selected, bool listColours) {
        return CreateIcon(selected, giff(QStringLiteral("dp_rowlocationicon")), listColours);
    };
    // The lookup is tested first because CreateIcon needs a source picture. If it finds nothing,
    // all four icons stay as they were, so they change together or not at all.
    if (giff(QStringLiteral("dp_rowlocationicon"))) {
        Locationicon = icon(false, false);
        locationiconsel = icon(true, false);
        Locationiconh = icon(false, true);
        locationiconselh = icon(true, true);
    }
}

void deckBackgrounds()
{
    const Ref<PlayerContainer> deckA = mawra::plaview[0];
    const Ref<PlayerContainer> deckB = mawra::plaview[1];
    // Pass 0 composes "?nvdeck" for deck A and, as a default, for deck B; pass 1 composes
    // "?nvdeckb" for deck B alone. A skin with both gives each deck its own picture, and a skin
    // with just the first gives both decks the same one.
    for (int pass = 0; pass < 2; ++pass) {
        const Ref<giffext> found =
            present(pass == 0 ? giffe(QStringLiteral("?nvdeck")) : giffe(QStringLiteral("?nvdeckb")));
        if (!found) {
            // Deck B falls back to what deck A has at this moment: in pass 1 the picture that pass
            // 0 composed, if there was one, and in pass 0 the background deck A had before.
            if (deckA && deckB)
                deckB->BD(deckA->BD());
            continue;
        }
        // The field is drawn on a new picture that first receives the found one, so the looked-up
        // picture itself stays unmarked.
        const Ref<giffext> composed = newgiffext(found);
        composed->Grophics()->DrawPicture(found, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        drawInto(composed->pv(), display(233, 76, giffe(QStringLiteral("cdeckdisplaylightmask"))), 112, 4);
        if (pass == 0)
            setBD(deckA, composed);
        setBD(deckB, composed);
    }

    const Ref<giffext> altA = present(giffe(QStringLiteral("nvdeckalt")));
    const Ref<giffext> altB = present(giffe(QStringLiteral("nvdeckaltb")));
    for (const Ref<giffext>& alt : {altA, altB}) {
        if (!alt)
            continue;
        alt->Grophics()->ForeColor(skinColour0());
        // The field starts at row 120 and is height - 121 rows high, which leaves one row free at
        // the bottom: a picture 200 high gets 79 rows, 120 to 198. A picture of 121 rows or fewer
        // leaves no room for it.
        Globals::DrawDisplay(alt->pv(), 3, 120, 430, alt->height() - 121, 2);
    }
    // Each side is replaced on its own, so a skin with one of the two pictures leaves the view
    // with a new bkA and its former bkB, or the reverse.
    const auto altBackgrounds = [&](const Ref<deckaltviewsc>& view) {
        if (altA)
            view->bkA = altA;
        if (altB)
            view->bkB = altB;
    };
    // The views of all three arrays end up holding the same two picture objects, so a later
    // drawing into one of them shows in all these views.
    each(playbackOptions::deckaltview, altBackgrounds);
    each(playbackOptions::deckaltview_transitionsampleprelisten, altBackgrounds);
    each(playbackOptions::deckaltviewcomp, altBackgrounds);
}

void effectAndLoopBackgrounds()
{
    const Ref<giffext> effects = present(giffe(QStringLiteral("ef_bk")));
    // Stands outside the test on effects, so the call is made for a skin without "ef_bk" as well.
    CreateTimePics();
    if (effects) {
        const Ref<Pocture> field = display(90, 25, giffe(QStringLiteral("ctransitionsamplerknobdisplaylightmask")));
        // The 90 by 25 field covers columns 678 to 767 and rows 2 to 26. It is drawn before the
        // picture is handed out, and the effects panels then share that one picture.
        effects->Grophics()->DrawPicture(field, 678, 2, ownSize, ownSize, 0, 0, ownSize, ownSize);
        if (const Ref<maw> window = mainWindow())
            each(window->effChainpSet, [&](const auto& panel) { panel->BD(effects); });
    }

    const Ref<giffext> looper = present(giffe(QStringLiteral("nvlooper")));
    each(playbackOptions::deckloopview, [&](const auto& panel) { setBD(panel, looper); });
    for (const Ref<PlayerContainer>& deck : mawra::plaview) {
        if (deck)
            setBD(deck->bm, present(giffe(QStringLiteral("nvbm"))));
    }
    for (const Ref<PlayerContainer>& deck : mawra::plaview) {
        if (deck)
            setBD(deck->lpp, present(giffe(QStringLiteral("nvloopert"))));
    }
    if (mawra::fadeview)
        setBD(mawra::fadeview->smpPlay, present(giffe(QStringLiteral("nvtransitionsmp"))));

    // loopViewAlt gives the bound for both arrays, so deckaltview must have at least as many
    // elements.
    for (std::size_t entry = 0; entry < playbackOptions::loopViewAlt.size(); ++entry) {
        setBD(playbackOptions::loopViewAlt[entry], looper);
        stripBackgrounds(playbackOptions::deckaltview[entry]);
    }
    each(playbackOptions::deckaltview_transitionsampleprelisten, [](const auto& view) { stripBackgrounds(view); });
    setBD(playbackOptions::droptargview, present(giffe(QStringLiteral("nvdropdest"))));

    // The same pairing as above: complview sets the bound and loopViewComp is read with the same
    // index.
    for (std::size_t entry = 0; entry < playbackOptions::complview.size(); ++entry) {
        const Ref<complayerview> view = playbackOptions::complview[entry];
        setBD(view, present(giffe(QStringLiteral("nvcomplayerbk"))));
        setBD(playbackOptions::loopViewComp[entry], looper);
        // setBD does its own null test, but reaching the inner deck view goes through view itself,
        // so view is tested here.
        if (view)
            stripBackgrounds(view->plaview.Get());
    }
}

void samplerBackgrounds()
{
    if (const Ref<giffext> sampler = present(giffe(QStringLiteral("samp_bk")))) {
        const Ref<Pocture> field = display(155, 52, giffe(QStringLiteral("samp_displightmask")));
        // The fields stand 169 apart, at x = 184, 353, 522, 691 and 860. With a width of 155 that
        // leaves 14 columns between neighbours, and the last field ends at column 1014.
        for (std::int64_t i = 0; i < 5; ++i)
            drawInto(sampler->pv(), field, 184 + 169 * i, 43);
        // The setting is held between 0 and the size of disp before it becomes unsigned. Without
        // this a negative number would turn into a huge count, and a large one would index past
        // the array.
        const std::size_t shown =
            std::size_t(std::clamp<std::int64_t>(prefmo::numSamplers, 0, std::int64_t(sampmo::disp.size())));
        for (std::size_t i = 0; i < shown; ++i)
            setBD(sampmo::disp[i], sampler);
    }

    const Ref<giffext> editor = present(giffe(QStringLiteral("sampler_editorbk")));
    // The splitter does not depend on the editor's picture, so it is set ahead of that test.
    if (mawra::playlistarea)
        setBD(mawra::playlistarea->splitteri, present(giffe(QStringLiteral("dsplitter_bk"))));
    if (editor) {
        // Two bands are filled over columns 5 to 1018: rows 2 to 70 and rows 86 to 112. Rows 71 to
        // 85 between them keep the skin's own drawing.
        const Ref<Grophics> g = editor->pv()->Grophics();
        g->ForeColor(skinColour0());
        g->FillRect(5, 2, 1014, 69);
        g->FillRect(5, 86, 1014, 27);
        setBD(mawra::samplereditor, editor);
    }
}

void singleBackgrounds()
{
    const Ref<maw> window = mainWindow();
    if (window)
        setBD(window->pTransEff, present(giffe(QStringLiteral("transfxgm"))));
    const Ref<giffext> waveDeck = present(giffe(QStringLiteral("nvwavedeckbot")));
    each(mawra::wavedeckbottom, [&](const auto& strip) { setBD(strip, waveDeck); });
    if (window)
        setBD(window->TransitionNavigator, present(giffe(QStringLiteral("nvtransitionnavigator"))));
    setBD(mawra::transitioneditormawp, present(giffe(QStringLiteral("nvtransition"))));

    // The alphabet strip is not handed a background here; it is asked to make its pictures itself.
    if (mawra::libraryarea && mawra::libraryarea->Alphabets)
        mawra::libraryarea->Alphabets->CreatePics();
}

void mixerBackgrounds()
{
    // Either panel may be none or of another class. The pictures are composed all the same, and
    // just the hand-over is skipped.
    const Ref<cfmixersc> mixer = as<cfmixersc>(mawra::cfmixerp);
    const Ref<mainadjust> master = as<mainadjust>(mawra::mainadjustp);

    const Ref<giffext> mixerA = present(giffe(QStringLiteral("?nvmixer")));
    const Ref<Pocture> d1 = display(143, 60, giffe(QStringLiteral("cmixerdisplaylightmask")));
    // Kept in a global and not drawn into a picture here, so it is renewed even when the skin has
    // no mixer picture.
    ProGrophics::DPFadeSelectionDisplay = display(201, 18, giffe(QStringLiteral("cfadeselectionlightmask")));
    if (mixerA) {
        drawInto(mixerA->pv(), d1, 333, 12);
        if (mixer)
            mixer->bkA = mixerA;
    }
    if (const Ref<giffext> mixerB = present(giffe(QStringLiteral("?nvmixerb")))) {
        drawInto(mixerB->pv(), d1, 333, 12);
        if (mixer)
            mixer->bkB = mixerB;
    }

    const Ref<Pocture> d3 = display(355, 60, giffe(QStringLiteral("cmixerdisplaylightmask")));
    const Ref<giffext> masterA = present(giffe(QStringLiteral("nvmastercontrols")));
    const Ref<giffext> masterB = present(giffe(QStringLiteral("nvmastercontrolsb")));
    for (const Ref<giffext>& picture : {masterA, masterB}) {
        if (!picture)
            continue;
        // d1 takes columns 375 to 517 and d3 columns 8 to 362, so the two fields stay 12 columns
        // apart and their order does not matter.
        drawInto(picture->pv(), d1, 375, 5);
        drawInto(picture->pv(), d3, 8, 5);
    }
    if (master && masterA)
        master->bkA = masterA;
    if (master && masterB)
        master->bkB = masterB;

    if (const Ref<maw> window = mainWindow()) {
        const Ref<giffext> spectrum = present(giffe(QStringLiteral("nvspectrum")));
        each(window->SpectrumBackground, [&](const auto& panel) { setBD(panel, spectrum); });
    }

    if (const Ref<giffext> tools = present(giffe(QStringLiteral("nvtools")))) {
        // This field is a plain fill with a rounded mask, not one from display(). The mask has to
        // be on it before it is drawn into tools, where it covers columns 944 to 1011 and rows 3
        // to 24.
        const Ref<Pocture> field = Globals::DNewPocture(68, 22);
        field->Grophics()->ForeColor(skinColour0());
        field->Grophics()->FillRect(0, 0, field->width(), field->height());
        Globals::AddRoundMask(field);
        drawInto(tools->pv(), field, 944, 3);
        setBD(mawra::maincontrolsp, tools);
    }
    if (mawra::playlistarea)
        setBD(mawra::playlistarea->playlistrequeststabbackground, present(giffe(QStringLiteral("nvrequeststab"))));
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
}

void waveformPictures()
{
    if (const Ref<transViewsc> view = mawra::fadeview) {
        // Views that get both calls get the background call first; the same order is kept for the
        // sample player and the offset player below.
        view->CreateWaveBackground();
        view->CreateWavePocture();
    }
    if (smpmod::smpPlayViewp && smpmod::smpPlayViewp->wave) {
        smpmod::smpPlayViewp->wave->CreateWaveBackground();
        smpmod::smpPlayViewp->wave->CreateWavePocture();
    }
    if (const Ref<maw> window = mainWindow(); window && window->OffsetPlay) {
        window->OffsetPlay->CreateWaveBackground();
        window->OffsetPlay->CreateWavePocture();
    }
    if (const Ref<samplereditorsc> editor = mawra::samplereditor) {
        if (editor->samplersource)
            editor->samplersource->CreateWavePocture();
        if (editor->samplertimeline)
            editor->samplertimeline->CreateWavePocture();
    }
    each(mawra::wavedeckbottom, [](const auto& strip) {
        if (strip->wavedeckdisplay)
            strip->wavedeckdisplay->CreateWaveBackground();
    });
    if (mawra::libraryarea && mawra::libraryarea->waver)
        mawra::libraryarea->waver->CreateWavePocture();

    if (mawra::libraryarea && mawra::libraryarea->LibraryTabs) {
        // These five pictures are dropped and not remade here, so none from the previous skin
        // stays in use. Code that reads the fields has to expect none and make the picture again.
        ptabviesc& tabs = *mawra::libraryarea->LibraryTabs;
        tabs.StoredLeft = nullptr;
        tabs.StoredMiddle = nullptr;
        tabs.StoredRight = nullptr;
        tabs.ClearButton = nullptr;
        tabs.PlusButton = nullptr;
    }
}

void nowPlayingBackground()
{
    const Ref<giffext> panel = present(giffe(QStringLiteral("nvautocanvas")));
    if (!panel)
        return;
    const Ref<Pocture> field = Globals::DNewPocture(1014, 42);
    field->Grophics()->ForeColor(Colormods::getdisplaycolor);
    field->Grophics()->FillRoundRect(0, 0, field->width(), field->height(), 9, 9);
    // The mask is painted in two layers: white over the whole area, then a dark rounded shape on
    // top. In the reverse order the white would wipe out the shape. The mask's corner size of 15
    // exceeds the fill's 9, so the slivers between the two curves are filled but carry the white
    // mask value.
    const Ref<Grophics> mask = field->mask()->Grophics();
    mask->ForeColor(platform::Color{255, 255, 255, 0});
    mask->FillRect(0, 0, field->width(), field->height());
    mask->ForeColor(platform::HSV(0, 0, 0.1));
    mask->FillRoundRect(0, 0, field->width(), field->height(), 15, 15);
    // Drawn once colour and mask are both finished, as the panel picture takes the field as it is
    // now: columns 5 to 1018, rows 2 to 43.
    drawInto(panel->pv(), field, 5, 2);
    setBD(mawra::playingsonginfo, panel);
}

// Renews pictures in two ways: panels with updateequalizer are called, while the search field and
// the jog wheels just have their picture fields set to none.
void cachedPanelPictures()
{
    if (const Ref<cfmixersc> mixer = as<cfmixersc>(mawra::cfmixerp))
        mixer->updateequalizer(1);
    if (const Ref<mainadjust> master = as<mainadjust>(mawra::mainadjustp))
        master->updateequalizer(1);
    const auto equaliser = [](const Ref<deckaltviewsc>& view) { view->updateequalizer(1); };
    each(playbackOptions::deckaltview, equaliser);
    each(playbackOptions::deckaltview_transitionsampleprelisten, equaliser);
    each(playbackOptions::deckaltviewcomp, equaliser);

    if (mawra::libraryarea && mawra::libraryarea->SearchField) {
        searchfieldsc& field = *mawra::libraryarea->SearchField;
        field.p = nullptr;
        field.ClearButton = nullptr;
        field.TextBackground = nullptr;
    }
    for (const Ref<PlayerContainer>& deck : mawra::plaview) {
        if (deck && deck->jog)
            deck->jog->transmask = nullptr;
    }
}

void mainWindowCanvas()
{
    const Ref<maw> window = mainWindow();
    if (!window)
        return;
    if (window->interf) {
        window->interf->guizoom2_apply();
        window->interf->GrophicsUpdated();
    }
    // The loop walks a copy of the list, so a control added or removed while a list redraws cannot
    // upset it, and the references in the copy keep the controls alive meanwhile.
    for (const Ref<platform::Object>& control : std::vector<Ref<platform::Object>>(window->platformControls)) {
        if (const Ref<plister> list = as<plister>(control)) {
            // The background is made anew before Draw, so the list is not painted over the
            // previous skin's picture.
            list->CreateBackgroundPocture();
            list->Draw(-1);
        }
    }
    if (window->interf)
        window->interf->skinChangedUpdateSome();
}

} // namespace

// The order matters. The flag and the fresh dictionary come first, so later steps see the new
// values. cachedPanelPictures follows the deck and mixer steps because it updates the same panels
// whose bkA and bkB they replace. The canvas comes last, when the panels already hold their new
// pictures.
void Updatemaw()
{
    flagsAndIcons();
    deckBackgrounds();
    effectAndLoopBackgrounds();
    samplerBackgrounds();
    singleBackgrounds();
    mixerBackgrounds();
    waveformPictures();
    nowPlayingBackground();
    cachedPanelPictures();
    mainWindowCanvas();
}

} // namespace imageModul
