#include "ui/transitions/transitioneditorcontainer.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/decks/wave/fzoomsub.h"

using platform::Ref;

void transitioneditorcontainer::Constructor()
{
    scContainer::Constructor();
    // Each preview player has its mixer state from the start, as the mixer
    // binding of the main window reaches them through the states it shows;
    // as players 10 and 11 they open into the engine's transition preview
    // slots, never into a main deck's.
    for (std::size_t i = 0; i < TransitionPreview.size(); ++i) {
        Ref<ppla>& player = TransitionPreview[i];
        player = platform::New<ppla>();
        player->indd = 10 + std::int64_t(i);
        player->Construct(QString(), 0);
    }
}

bool transitioneditorcontainer::adders()
{
    playbutton = platform::New<sc>();
    playbutton->Constructor();
    playbutton->ssname(QStringLiteral("play"));
    playbutton->wid = 24;
    playbutton->hei = 20;
    zoomer = platform::New<fzoomsubvert>();
    zoomer->Constructor();
    zoomer->ssname(QStringLiteral("zoom"));
    zoomer->wid = 120;
    zoomer->hei = 14;
    adder(0, playbutton, 0, 0, false);
    adder(0, zoomer, 30, 0, false);
    return Event_eadders();
}

platform::Variant transitioneditorcontainer::interfacEvents(const QString& name, const platform::Variant& value,
                                                            std::int64_t kind, std::int64_t subIndex,
                                                            const Ref<sc>& control, bool, bool)
{
    if (name == QLatin1String("Fx") || name == QLatin1String("Sm") || name == QLatin1String("Nv"))
        return platform::Variant();
    return Event_interfacEvents(name, value, kind, subIndex, control);
}

void transitioneditorcontainer::StopTransitionPreview()
{
    for (const Ref<ppla>& player : TransitionPreview)
        if (player && player->HasContent() && player->IsPlaying())
            player->Stop();
    isPlaying = false;
}

void transitioneditorcontainer::TransitionSolo(bool, std::int64_t mode)
{
    transitionSolo = mode;
    Draw(nullptr, false, false);
}

void transitioneditorcontainer::Transitionplaybuttonaction()
{
    const Ref<ppla>& first = TransitionPreview[0];
    if (first && first->HasContent() && first->IsPlaying()) {
        for (const Ref<ppla>& player : TransitionPreview)
            if (player && player->HasContent())
                player->Stop();
        isPlaying = false;
        return;
    }
    if (first && first->HasContent())
        first->Play();
    isPlaying = true;
}
