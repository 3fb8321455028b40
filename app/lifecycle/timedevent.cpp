// The application's deferred events: one one-shot timer whose name says
// what runs when it fires.
#include "app/appobject.h"

#include "app/lifecycle/interfacesteps.h"
#include "platform/timer.h"

void App::timedEvent(const QString& name, std::int64_t periodMs)
{
    if (!eventTimert) {
        eventTimert = platform::New<platform::Timer>();
        eventTimert->SetActionHandler([this](platform::Timer&) { eventTimert_Action(); });
    }
    eventTimerName = name;
    eventTimert->SetPeriod(int(periodMs));
    eventTimert->SetMode(platform::TimerMode::Single);
}

void App::eventTimert_Action()
{
    if (eventTimerName == QLatin1String("wref_list"))
        lifecycle::run(lifecycle::interfacesteps().wreflist);
}
