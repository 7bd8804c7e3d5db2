#pragma once
// Draws a mesh with this renderer's own material instances: sub-mesh i uses material i; materials past
// the last sub-mesh draw that sub-mesh again, as in Unity.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace pl {

class Mesh;

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    /// The materials are copied: later changes to the caller's values never reach this renderer.
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<Material> materials = {Material{}});

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    /// This renderer's own instance; an index out of range logs once per call and returns a scratch copy.
    Material& material(int index = 0);
    std::vector<Material>& materials() { return materials_; }
    const std::vector<Material>& materials() const { return materials_; }
    void setMaterials(std::vector<Material> materials) { materials_ = std::move(materials); }

    bool castShadows = true;
    bool receiveShadows = true;
    /// Lit at its outline by the scene's rim light (figures and props; off for the set's large surfaces).
    bool rimLight = true;

    /// Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<MeshRenderer*>& enabledRenderers();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<Material> materials_{Material{}};
    Material scratch_;
};

}  // namespace pl
