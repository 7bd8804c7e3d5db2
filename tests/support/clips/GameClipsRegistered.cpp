// Test programs that hold the game's clips start as the app does: with them registered, before any test
// builds a character.
#include "content/clips/GameClips.h"

namespace {
const bool kClipsRegistered = [] {
    content::registerGameClips();
    return true;
}();
}  // namespace
