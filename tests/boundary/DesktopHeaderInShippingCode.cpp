// Compiled as a source of a shipping library by the boundary tests, which expect it not to compile: an
// interface header is found, the desktop phone's header is not.
#include "platform/services/AdMob.h"

#include "platform/desktop/SimScreen.h"
