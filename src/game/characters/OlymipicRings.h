#pragma once
// Marks the ring prop's object; no behaviour.
#include "platform/core/Component.h"

class OlymipicRings final : public pl::Component {};
