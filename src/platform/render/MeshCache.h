#pragma once
// Generated meshes shared by name: the first request builds one, every later request with the same key
// gets the same mesh, so props built many times upload their geometry once.
#include <functional>
#include <memory>
#include <string>

namespace pl {

class Mesh;

std::shared_ptr<const Mesh> cachedMesh(const std::string& key, const std::function<std::shared_ptr<const Mesh>()>& make);

}  // namespace pl
