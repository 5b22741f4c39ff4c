// How a generated road's math gates are rolled: the first row of the roll table that fits the gate deals its numbers.
#include <gtest/gtest.h>

#include "runner/gates/gate_rolls.h"

namespace throng {
namespace {

TEST(GateRolls, TheFirstFittingRowDealsTheNumbers) {
    struct Case {
        gates::Situation gate;
        gates::Range plus;
        std::optional<gates::Range> multi;
    };
    const Case cases[] = {
        {{.first = true, .race = true, .place = 0, .crowd = 200}, {40, 50}, {}},
        {{.first = true, .race = true, .place = 2, .crowd = 10}, {40, 50}, {}},
        {{.race = true, .place = 2, .crowd = 200}, {20, 50}, {}},
        {{.secondOfBlock = true, .place = 3, .crowd = 10}, {20, 50}, {}},
        {{.first = true, .place = 4, .crowd = 51}, {20, 50}, gates::Range{2, 2}},
        {{.first = true, .secondOfBlock = true, .place = 5, .crowd = 51}, {20, 50}, gates::Range{2, 2}},
        {{.first = true, .secondOfBlock = true, .place = 5, .crowd = 50}, {20, 60}, gates::Range{2, 3}},
        {{.first = true, .place = 0, .crowd = 50}, {40, 100}, gates::Range{3, 5}},
        {{.race = true, .secondOfBlock = true, .place = 5, .crowd = 10}, {5, 20}, {}},
        {{.place = 4, .crowd = 151}, {5, 20}, {}},
        {{.place = 4, .crowd = 150}, {5, 90}, {}},
        {{.place = 4, .crowd = 100}, {20, 100}, gates::Range{2, 2}},
        {{.place = 4, .crowd = 50}, {50, 150}, gates::Range{2, 4}},
        {{.place = 0, .crowd = 0}, {50, 150}, gates::Range{2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.gate.first << " race " << c.gate.race << " second "
                                        << c.gate.secondOfBlock << " place " << c.gate.place << " crowd "
                                        << c.gate.crowd);
        const gates::Roll& roll = gates::RollFor(c.gate);
        EXPECT_EQ(roll.plus.least, c.plus.least);
        EXPECT_EQ(roll.plus.most, c.plus.most);
        ASSERT_EQ(roll.multi.has_value(), c.multi.has_value());
        if (c.multi) {
            EXPECT_EQ(roll.multi->least, c.multi->least);
            EXPECT_EQ(roll.multi->most, c.multi->most);
        }
    }
}

}  // namespace
}  // namespace throng
