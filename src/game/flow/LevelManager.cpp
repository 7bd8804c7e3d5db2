/*
 * Selects and builds the level that the stored progress calls for. Reset removes the old level
 * and, once LevelNo reaches the length of the level order, draws a random position into
 * VisibleLevel. LevelInit turns that position into a template name, builds it and starts its
 * LevelData.
 */
#include "game/flow/LevelManager.h"

#include "game/flow/GameData.h"
#include "game/flow/LevelData.h"
#include "game/flow/RemoteLevelOrder.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/core/Template.h"

const bool LevelManager::kResetRegistered = pl::Reset::add(&LevelManager::ResetToStart);

// The two go together: a fresh generator with flag still false would be drawn from without being
// initialized.
void LevelManager::ResetToStart() {
    flag = true;
    rand = SequenceRandom{};
}

void LevelManager::Reset() {
    DestroyLevel();
    const int n = static_cast<int>(RemoteLevelOrder::TextIntoNumbers.size());
    // With 30 entries, LevelNo 29 still follows the order and 30 is the first random one; from
    // there every reset draws again, restarts included.
    if (GameData::LevelNo() >= n) {
        if (flag) {
            rand.InitilizeRandom(n);
            flag = false;
        }
        GameData::VisibleLevel(rand.getSequenceRandom());
    }
    LevelInit();
}

void LevelManager::DestroyLevel() {
    if (!currentSpawnLevel) return;
    pl::destroyImmediate(&currentSpawnLevel->gameObject());
    pl::Log::line("DestroyPrevious");
}

void LevelManager::LevelInit() {
    const auto& order = RemoteLevelOrder::TextIntoNumbers;
    int position = GameData::VisibleLevel();
    if (position < 0 || position >= static_cast<int>(order.size())) {
        // A list served in this launch may be shorter than the one the progress was stored against.
        pl::Log::line("VisibleLevel " + std::to_string(position) + " is outside the level order; using 0");
        position = 0;
        GameData::VisibleLevel(position);
    }
    // Two lookups: if position 2 of the order holds 7, Levels[7] is built. Each entry must be a
    // valid index into Levels.
    const std::string& name = Levels[static_cast<size_t>(order[static_cast<size_t>(position)])];
    pl::InstantiateResult built = pl::Templates::instantiate(name, allLevelsParent.get());
    PL_FAIL_COND_MSG(!built, "LevelManager: level template " + name + " did not build: " + built.error);
    currentSpawnLevel = built.object->getComponent<LevelData>();
    PL_FAIL_NULL(currentSpawnLevel);
    currentSpawnLevel->Reset();
}
