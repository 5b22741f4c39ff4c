// Readable names of C++ types, for faults and the log.
#pragma once

#include <string>
#include <typeinfo>

namespace throng {

std::string TypeName(const std::type_info& type);

}  // namespace throng
