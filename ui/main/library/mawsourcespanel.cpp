// The main window's library search, as far as the program has it: the
// requests are recorded until the library search exists.
#include "ui/main/maw.h"

#include "platform/clock.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/main/mawra.h"


void maw::SearchMethod(const QString& text, std::int64_t mode)
{
    if (DontDoSearch)
        return;
    const platform::Ref<LibraryContainer>& library = mawra::libraryarea;
    lastSearchText = text.isEmpty() && library && library->SearchField ? library->SearchField->Text() : text;
    lastSearchMode = mode;
    ++searchesRun;
}

void mawra::SearchWhenDue()
{
    if (SearchTicks == 0 || platform::Ticks() - SearchTicks <= 20)
        return;
    SearchTicks = 0;
    if (Globals::mainWindow)
        Globals::mainWindow->SearchMethod(QString(), 0);
}
