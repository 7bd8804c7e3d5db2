// The feedback tables (assets/scenes/feedback.json): sounds, particles, the settings panel.
#include "FuzzInput.h"
#include "content/data/FeedbackConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    content::FeedbackConfig config;
    (void)content::loadFeedbackConfig(plfuzz::asFile(data, size), config);
    return 0;
}
