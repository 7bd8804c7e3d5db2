#pragma once
// Where the store shows this app: the "store" section of assets/config/build.json. The file's other
// sections belong to their own readers.
#include <filesystem>
#include <string>

namespace content {

struct StorePage {
    std::string host = "play.google.com";  ///< a plain host name
    std::string applicationId;             ///< the app's identifier on the store, e.g. "com.maker.game"

    template <class V>
    void fields(V& v) {
        v("host", host);
        v("applicationId", applicationId);
    }
};

/// Empty on success; otherwise one line naming the file, the JSON path and what was expected. The host
/// and id go into a URL, so only their plain characters are accepted.
std::string loadStorePage(const std::filesystem::path& buildConfig, StorePage& out);

}  // namespace content
