/*
 * Holds free functions that work independently of each other: draws, number sequences, a screen
 * test and the clearing of a node's children.
 */
#include "framework/util/helpers.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/prefab.h"

namespace throng::Helpers {
namespace {

// Splits at white space, so each name must be a single word.
std::vector<std::string> ReadNames(std::string_view file) {
    std::istringstream text(assets::Read(file));
    return {std::istream_iterator<std::string>(text), {}};
}

/// Never the last one.
const std::string& DrawName(const std::vector<std::string>& names) {
    return names.at(rng::Int(0, static_cast<int>(names.size()) - 1));
}

}  // namespace

int RandomByWeight(std::span<const float> probs) {
    const int count = static_cast<int>(probs.size());
    // With weights 1 and 3, a draw of 0.5 gives 2: not below 1, so 1 is taken off, and the
    // remaining 1 is below 3, which picks index 1.
    float left = rng::Float() * std::accumulate(probs.begin(), probs.end(), 0.0f);
    for (int i = 0; i < count; ++i) {
        if (left < probs[i]) return i;
        left -= probs[i];
    }
    // Reached when the weights are all 0, or when rounding leaves a rest.
    return count - 1;
}

std::vector<int> CalcultePyramid(int number) {
    std::vector<int> rows;
    // Half the row count plus one yields each length twice. For 8 units the loop takes 1, 1, 2, 2
    // and stops at 3, as only 2 are left.
    for (int row = 1; row <= number; row = static_cast<int>(rows.size()) / 2 + 1) {
        rows.push_back(row);
        number -= row;
    }
    // The rest is shorter than the next row, and upper_bound keeps the rows sorted: 8 ends as 1,
    // 1, 2, 2, 2.
    if (number > 0) rows.insert(std::ranges::upper_bound(rows, number), number);
    return rows;
}

std::string RandomName() {
    static const auto givenNames = ReadNames("data/framework/given_names.txt");
    static const auto surnames = ReadNames("data/framework/surnames.txt");
    // Drawn in its own statement, because C++ does not fix which operand of + is evaluated first.
    const std::string& given = DrawName(givenNames);
    return given + DrawName(surnames);
}

bool IsLongAssScreen() {
    return screen::Aspect() < 9.0f / 16;
}

void DestroyChildren(Node& parent) {
    const auto children = parent.Children();
    std::for_each(children.rbegin(), children.rend(), [](Node* child) { DestroyNow(*child); });
}

void RecycleAllChilds(Node& parent) {
    const auto children = parent.Children();
    std::for_each(children.rbegin(), children.rend(), [](Node* child) { pool::Recycle(*child); });
}

// Starts from two ones, so 5 gives 8. The calls grow as fast as the result, so keep n small.
int Fibonacci(int n) {
    return n <= 1 ? 1 : Fibonacci(n - 1) + Fibonacci(n - 2);
}

}  // namespace throng::Helpers
