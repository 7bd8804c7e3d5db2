/*
 * Each enabled instance gets a LateUpdate, but just the one that live() picks writes to the main
 * camera, so the cameras never overwrite one another within a frame.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledList.h"

namespace pl {

VirtualCamera* VirtualCamera::live() {
    VirtualCamera* best = nullptr;
    // With >= a tie goes to the later list entry: priorities 10, 10, 5 select the second.
    for (VirtualCamera* v : EnabledList<VirtualCamera>::items())
        if (!best || v->priority >= best->priority) best = v;
    return best;
}

void VirtualCamera::apply() const {
    Camera* cam = Camera::main();
    if (!cam) return;
    cam->transform().setPositionAndRotation(transform().position(), transform().rotation());
    cam->fieldOfView = fieldOfView;
    cam->nearClipPlane = nearClipPlane;
    cam->farClipPlane = farClipPlane;
}

void VirtualCamera::LateUpdate() {
    if (live() == this) apply();
}

void VirtualCamera::OnEnable() { EnabledList<VirtualCamera>::add(this); }
void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::remove(this); }

}  // namespace pl
