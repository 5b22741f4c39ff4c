/*
 * Hands out the THRONG_VERSION macro, which the build has to define.
 */
#include "engine/core/version.h"

namespace throng {

std::string_view Version() {
    return THRONG_VERSION;
}

}  // namespace throng
