#pragma once
// The readable name of a C++ type, for log lines ("Bone", "std::runtime_error").
#include <string>
#include <typeinfo>

namespace pl {

std::string className(const std::type_info& type);

}  // namespace pl
