/*
 * Extends `order` in place and never clears it, so a caller wanting only the default starts empty.
 */
#include "game/flow/LevelOrder.h"

#include "platform/store/Prefs.h"

void LevelOrder::setup(std::string_view key, int length) {
    if (pl::Prefs::hasKey("Remote_" + std::string(key))) return;
    appendDefaultOrder(length);
}

void LevelOrder::appendDefaultOrder(int length) {
    for (int i = 0; i < length; ++i) {
        order += std::to_string(i);
        order += ',';
    }
}
