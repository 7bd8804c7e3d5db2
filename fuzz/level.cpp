// Level template files (assets/levels/*.json), kit included.
#include "FuzzInput.h"
#include "content/data/LevelTemplateLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    content::LevelTemplate level;
    (void)content::readLevelTemplate(plfuzz::asFile(data, size), level);
    return 0;
}
