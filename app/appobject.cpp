#include "app/appobject.h"

App& app()
{
    static App application;
    return application;
}
