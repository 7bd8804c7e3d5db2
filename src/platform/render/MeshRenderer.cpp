/*
 * Holds a mesh with its own material values and joins the shared enabled list while enabled, which
 * is how a frame finds it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/EnabledList.h"

namespace pl {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<Material> materials)
    : mesh_(std::move(mesh)), materials_(std::move(materials)) {}

Material& MeshRenderer::material(int index) {
    if (index >= 0 && index < static_cast<int>(materials_.size())) return materials_[index];
    Log::line("MeshRenderer on '" + gameObject().name() + "': no material " + std::to_string(index) + " (it has " +
              std::to_string(materials_.size()) + ")");
    // Reset on each bad call, so writes made through an earlier bad index don't show up in the
    // next. The references from such calls all point to this one object.
    scratch_ = Material{};
    return scratch_;
}

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return EnabledList<MeshRenderer>::items(); }
void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::remove(this); }

}  // namespace pl
