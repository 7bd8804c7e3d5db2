#pragma once
// Builds one level at a time: at every level reset it removes the previous level and builds the template
// that the stored progress and the level order select, under allLevelsParent.
#include <string>
#include <vector>

#include "game/flow/SequenceRandom.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class LevelData;

class LevelManager : public pl::Component {
public:
    /// Every level template, by its registered template name; the level order lists indices into it.
    std::vector<std::string> Levels;
    /// The level being played (the built copy).
    pl::Ref<LevelData> currentSpawnLevel;
    /// Parent of every built level.
    pl::Ref<pl::Transform> allLevelsParent;

    /// The random sequence has not been started in this process.
    static inline bool flag = true;
    /// The shuffle bag of list positions for the random phase.
    static inline SequenceRandom rand;

    /// Removes the old level and builds the current one; past the ordered list, draws VisibleLevel anew.
    void Reset();
    /// Removes the built level at once, so exactly one level exists at a time.
    void DestroyLevel();
    /// Builds the template at list position VisibleLevel and starts it.
    void LevelInit();

private:
    static void ResetToStart();
    static const bool kResetRegistered;
};
