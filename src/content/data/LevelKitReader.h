#pragma once
// Reads a level template's "kit": the props and character roles, each key checked like the rest of the
// template ("<JSON path>: expected <what>, got <value>").
#include <string>

#include "content/data/LevelKit.h"
#include "platform/json/Json.h"

namespace content {

/// Empty on success. `characterCount` bounds the roles' indices.
std::string readLevelKit(const pl::Json::Value& kit, const std::string& path, size_t characterCount, LevelKit& out);

}  // namespace content
