/*
 * Walks the lists of a level kit in a fixed order and hands each entry to its prop or vehicle
 * builder under the level's root. Two kinds of result are also recorded in LevelData for later
 * use: the bodies of armed ring stands and the movers of vehicles.
 */
#include "content/prefabs/LevelKitBuilder.h"

#include "content/prefabs/PropPrefabs.h"
#include "content/prefabs/VehiclePrefab.h"
#include "game/characters/SeekhLevel.h"
#include "game/flow/LevelData.h"
#include "platform/anim/PathMover.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace content {

void buildLevelKit(const LevelKit& kit, LevelData& level, pl::Transform& root) {
    if (kit.seekhLevel) root.gameObject().addComponent<SeekhLevel>();
    for (const BarrelDesc& s : kit.barrels) buildBarrel(s, root);
    for (const CrateStackDesc& s : kit.crates) buildCrateStack(s, root);
    for (const DoorDesc& s : kit.doors) buildDoor(s, root);
    for (const BallDesc& s : kit.balls) buildBall(s, root);
    for (const RingPropDesc& s : kit.ringProps) {
        // Only a stand built with killPlayer carries a Rigidbody, so an unarmed one stays out of
        // OlympicRings.
        pl::GameObject& stand = buildRingProp(s, root);
        // Armed, the stand falls with the rings and knocks down whoever it meets.
        if (auto* body = stand.getComponent<pl::Rigidbody>()) level.OlympicRings.emplace_back(body);
    }
    // Dereferences virtualCamera, so it must be set by now if the kit lists watchers.
    for (const LookAtDesc& s : kit.lookAts) buildLookAtProp(s, root, level.virtualCamera->transform());
    for (const VehicleKitDesc& s : kit.vehicles) level.Cars.emplace_back(&buildVehicle(s, root));
}

}  // namespace content
