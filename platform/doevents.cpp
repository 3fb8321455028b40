#include "platform/doevents.h"

#include "platform/thread.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace platform {

void DoEvents()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
    YieldToNextThread();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace platform
