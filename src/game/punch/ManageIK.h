#pragma once
// A marker the scene places next to characters' IK; it has no behaviour.
#include "platform/core/Component.h"

class ManageIK final : public pl::Component {};
