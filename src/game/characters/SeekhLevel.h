#pragma once
// Marks the root of a level where falling bodies knock others down; no behaviour.
#include "platform/core/Component.h"

class SeekhLevel final : public pl::Component {};
