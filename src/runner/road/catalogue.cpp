/*
 * Gathers the road's own pieces and the three chapters into one list, built on the first lookup
 * and searched by name.
 */
#include "runner/road/catalogue.h"

#include <fmt/format.h>

#include "runner/gates/gate_prefab.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

std::vector<RoadPiece> AllPieces() {
    std::vector<RoadPiece> all{
        {"empty", [](Node& root, const PieceOptions&) { root.Add<Obstacle>(); }},
        {"gate", BuildGate},
    };
    for (const auto& chapter : {TrapPieces(), EnemyPieces(), EndGamePieces()}) {
        all.insert(all.end(), chapter.begin(), chapter.end());
    }
    return all;
}

}  // namespace

Prefab RoadPiece::AsPrefab() const {
    // Copies the build function, so the prefab does not depend on this piece. Empty options make
    // it take its fallbacks.
    return {name, [build = build](Node& root) { build(root, {}); }};
}

const RoadPiece& PieceNamed(std::string_view name) {
    // Static and never changed afterwards, so returned references stay valid.
    static const std::vector<RoadPiece> kPieces = AllPieces();
    const auto found = std::ranges::find(kPieces, name, &RoadPiece::name);
    Require(found != kPieces.end(), fmt::format("the road has no piece named \"{}\"", name));
    return *found;
}

}  // namespace throng
