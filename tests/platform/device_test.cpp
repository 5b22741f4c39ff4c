/*
 * Checks the process's clock and memory readings against loose bounds, as exact figures differ
 * between runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device.h"

namespace throng {
namespace {

TEST(Device, KnowsHowLongItHasRunAndHowMuchItHolds) {
    const double launched = device::SecondsSinceLaunch();
    EXPECT_GE(launched, 0);
    EXPECT_LT(launched, 3600);

    const double before = device::ResidentMegabytes();
    std::vector<char> block(64 << 20, 1);  // Touched, so resident.
    // Asks for 48 of the 64 MB, leaving room for pages released meanwhile.
    EXPECT_GT(device::ResidentMegabytes(), before + 48);
    EXPECT_GE(device::PeakResidentMegabytes(), device::ResidentMegabytes());
    EXPECT_EQ(block[12345], 1);
}

}  // namespace
}  // namespace throng
