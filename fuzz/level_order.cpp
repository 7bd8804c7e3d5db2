// lvl_order_test as the remote configuration serves it: read leniently, then split into indices.
#include "FuzzInput.h"
#include "game/flow/RemoteLevelOrder.h"
#include "platform/json/SettingsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelOrder served;
    std::vector<std::string> problems;
    if (!pl::Settings::readLenientText(plfuzz::text(data, size), served, problems)) return 0;
    RemoteLevelOrder::Level_Order = std::move(served);
    RemoteLevelOrder::IntegerNumbers();
    return 0;
}
