#pragma once
// Scene queries and world settings. Casts see colliders where the last physics step (or
// syncTransforms) put them, on their objects' current layers; disabled colliders are never hit.
// Colliders a cast starts inside are not reported.
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"

namespace pl {

/// Bit i set: layer i takes part.
using LayerMask = uint32_t;

class Physics {
public:
    static constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// Longest sweep a cast performs, standing in for an unlimited distance (world units).
    static constexpr float kMaxCastDistance = 1e4f;

    static constexpr LayerMask layerBit(int layer) { return 1u << (layer & 31); }

    /// First collider along the ray within maxDistance on a layer of layerMask. The hit is reset first.
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask layerMask = kAllLayers);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = kAllLayers);
    /// First collider met by a sphere of radius swept along the ray; hit.distance is how far it travelled.
    static bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           LayerMask layerMask = kAllLayers);

    /// Collision matrix: with ignore, objects on layers a and b pass through each other.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
    /// The layers that objects on this layer collide with.
    static LayerMask collisionMask(int layer);

    /// World gravity in m/s²; (0, -9.81, 0) at start.
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& g);

    /// Pushes transforms moved since the last step into the world now, so casts see them at once.
    static void syncTransforms();
};

}  // namespace pl
