// The version of this build, as the build files state it.
#pragma once

#include <string_view>

namespace throng {

std::string_view Version();

}  // namespace throng
