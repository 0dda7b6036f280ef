#include "commresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerRsc()
{
    Q_INIT_RESOURCE(rsc);
}

void CommResources::init()
{
    static const bool registered = (registerRsc(), true);
    Q_UNUSED(registered)
}
