#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name without its namespaces, as in "GarageController".
std::string typeName(const std::type_info& type);

}  // namespace engine
