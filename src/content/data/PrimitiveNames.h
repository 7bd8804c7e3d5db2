/*
 * Maps each primitive shape to the one word that stands for it in JSON, as a table for the
 * settings reader.
 */
#pragma once
// The shapes' names as scene and level files write them.
#include "platform/json/SettingsFields.h"
#include "platform/render/Primitives.h"

namespace content {

// Files must match these strings, so changing one breaks content that still writes the old word.
inline const pl::Settings::Names<pl::PrimitiveType> kPrimitiveNames{{{pl::PrimitiveType::Box, "box"},
                                                                     {pl::PrimitiveType::Sphere, "sphere"},
                                                                     {pl::PrimitiveType::Capsule, "capsule"},
                                                                     {pl::PrimitiveType::Cylinder, "cylinder"},
                                                                     {pl::PrimitiveType::Plane, "plane"}}};

}  // namespace content
