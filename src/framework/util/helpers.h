// Small helpers that every mode uses.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace throng {

class Node;

namespace Helpers {

/// An index, as likely as its weight. The last one when all weights are 0; -1 when there are none.
int RandomByWeight(std::span<const float> probs);
inline int RandomByWeight(std::initializer_list<float> probs) {
    return RandomByWeight(std::span(probs.begin(), probs.size()));
}

/// The rows of a pyramid of `number` units, from the top: 1, 1, 2, 2, 3, 3..., with the remainder in its place among
/// them.
std::vector<int> CalcultePyramid(int number);
/// A given name and a surname, as in "JacobSmith".
std::string RandomName();
/// Taller than 9:16.
bool IsLongAssScreen();

/// At once, the last child first.
void DestroyChildren(Node& parent);
inline void DestroyAllChilds(Node& parent) {
    DestroyChildren(parent);
}
/// Back to the pool, the last child first.
void RecycleAllChilds(Node& parent);

int Fibonacci(int n);

}  // namespace Helpers
}  // namespace throng
