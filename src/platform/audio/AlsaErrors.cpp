#include "platform/audio/AlsaErrors.h"

#include <alsa/asoundlib.h>

namespace pl {
namespace {
void ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

// SDL loads the same libasound at run time, so the handler set here is the one its probe reports to.
void silenceAlsaErrors() { snd_lib_error_set_handler(&ignore); }

}  // namespace pl
