// The sampler editor panel's playing (clip preview and whole-file play),
// its source menu and file chooser, and drops on it.
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/exceptions.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;

namespace {

// Plays the editor's clip or whole file and brings new audio into the editor. play follows the
// source view's FilePlay mode: when off, the clip goes through the amo preview; when on, the
// panel's own player runs the file. Audio arrives from the source menu, the file chooser or a
// drop. This name ties the menu built in showSourceMenu to MenuSelectionev, which ignores menus
// with another name.
const QString kSourceMenu = QStringLiteral("samplerfilebutton menu");

} // namespace

void samplereditorsc::play(bool rightClick)
{
    SamplerSourceView& source = platform::need(samplersource, "samplersource");
    if (!source.FilePlay()) {
        // In clip mode a press toggles the preview, and rightClick makes no difference.
        if (amo::isPlayingTransitionSamplePreview()) {
            amo::StopPlayingTransitionSamplePreview(false);
        } else {
            source.ScrollToClipStart();
            PlaySamplePreview();
        }
        return;
    }
    ppla& player = platform::need(samplerpreviewplayer, "samplerpreviewplayer");
    // The position only: a stopped player stays stopped, a playing one
    // plays on from there.
    if (rightClick) {
        player.Position(player.IsPaused(false), false, 0, source.Clipstartsec());
        return;
    }
    if (player.IsPlaying()) {
        player.Stop();
        return;
    }
    // At the end there is nothing left to play, so the player and the view both go back to 0
    // first: a 12 second file standing at 12 starts over.
    if (player.Position(0) >= player.Duration()) {
        player.Position(true, false, 0, 0);
        source.ScrollPosition(0);
    }
    player.Play();
}

void samplereditorsc::PlaySamplePreview()
{
    SamplerSourceView& source = platform::need(samplersource, "samplersource");
    const Ref<SamplerClipClass> clip = source.GetClip();
    if (!clip)
        return;
    // The result is kept in the member because the engine goes on using this data after the method
    // has returned.
    samplepreviewdata = amo::UpdateTransitionSampleData(clip->data, 1.0, source.FadeIn(), source.FadeOut(), true);
    const Ref<SamplerItemClass> current = platform::need(sampmo::maine, "sampmo.maine").CurrentSample();
    // Without a selected slot the neutral values apply: tempo 1 and pitch 0.
    const double tempo = current ? current->tempovalu : 1;
    const double pitch = current ? current->pitchvalu : 0;
    if (!samplepreviewdata)
        return;
    amo::StartPlayingTransitionSamplePreview(samplepreviewdata, 0.33, clip, tempo, pitch);
    // Reached only after the start call, so a missing clip or missing data leaves the button as it
    // was.
    platform::need(samplerplaybutton, "samplerplaybutton").Toggle(true);
}

void samplereditorsc::showSourceMenu()
{
    auto menu = platform::New<DMenu>();
    menu->name = kSourceMenu;
    menu->returnto(platform::Self<sc>(this));
    // The tag tells the entries apart later: a player object for a deck or list player, an empty
    // Variant for the recorded output.
    const auto add = [&](const char* text, const platform::Variant& tag) {
        menu->AddItem(QString::fromLatin1(text), QString());
        menu->Items.back()->Tag = tag;
    };
    if (amo::IsRecording)
        add("Recorded Output", platform::Variant());
    const auto offer = [&](const char* text, const Ref<ppla>& player) {
        // A player that is absent or has no content is not offered; if no entry remains, no menu
        // is shown.
        if (player && player->HasContent())
            add(text, platform::Variant(player));
    };
    offer("Left Deck", mawra::GuiPlayer(0));
    offer("Right Deck", mawra::GuiPlayer(1));
    offer("lib play", panelhost::Host().PreviewPlayer());
    offer("Main Playlist play", mawra::editorplayer);
    if (menu->Items.empty())
        return;
    panelhost::NeedCanvas()
        .ShowMenu(menu, platform::Self<sc>(this));
}

void samplereditorsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name != kSourceMenu)
        return;
    const Ref<DMenuitem>& item = platform::At(menu->Items, menu->SelectedItem());
    // The type is tested before the object is taken out, since the recorded output's tag holds
    // none and must fall through to RecStopOpt.
    const bool isPlayer = item->Tag.type() == platform::Variant::Type::Object;
    if (const Ref<ppla> player = isPlayer ? item->Tag.ObjectValue<ppla>() : nullptr) {
        SamplerClass& sampler = platform::need(sampmo::maine, "sampmo.maine");
        // -1 loads into the selected position, by way of the sampler's display rather than
        // straight into the source view as a drop does.
        platform::need(sampler.display, "sampler.display").LoadFile(-1, nullptr, player);
        return;
    }
    amo::RecStopOpt(5);
}

void samplereditorsc::chooseFile()
{
    const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
    // The chooser comes from a shared instance, so its action is set anew on each call.
    chooser->action = QStringLiteral("load to samples");
    chooser->Construct(0);
    chooser->Show();
}

void samplereditorsc::DropObject(const Ref<InternalDragItem>& item)
{
    SamplerSourceView& source = platform::need(samplersource, "samplersource");
    // A drop is ignored while the source view is busy; of several dragged entries the first is
    // loaded and the others are dropped.
    if (source.IsBusy() || !item || item->plit.empty())
        return;
    source.LoadFile(item->plit.front(), 0, 0, nullptr);
}
