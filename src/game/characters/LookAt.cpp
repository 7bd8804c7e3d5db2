#include "game/characters/LookAt.h"

void LookAt::Update() { transform().lookAt(target->position()); }
