/*
 * Keeps meshes in a function-local map that lives until exit; `make` runs only on a miss, and
 * entries are never removed.
 */
#include "platform/render/MeshCache.h"

#include <map>

namespace pl {

std::shared_ptr<const Mesh> cachedMesh(const std::string& key,
                                       const std::function<std::shared_ptr<const Mesh>()>& make) {
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
    auto it = meshes.find(key);
    if (it == meshes.end()) it = meshes.emplace(key, make()).first;
    return it->second;
}

}  // namespace pl
