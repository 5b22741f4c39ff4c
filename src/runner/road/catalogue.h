// The catalogue of all that can stand on a road or end it, by name. The generator and the level files both draw on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/prefab.h"

namespace throng {

/// What a level file says about one piece. A piece of a generated road has no options, and takes every fallback.
class PieceOptions {
public:
    PieceOptions() = default;
    explicit PieceOptions(Data entry) : entry(std::move(entry)) {}

    bool IsHandMade() const { return entry.has_value(); }
    bool Has(std::string_view key) const { return entry && entry->Has(key); }
    /// A missing key is a fault.
    Data operator[](std::string_view key) const { return entry.value()[key]; }

    int Int(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
    std::string Text(std::string_view key, std::string_view fallback) const {
        return Has(key) ? (*this)[key].Text() : std::string(fallback);
    }
    /// The options of a piece within this one, such as the gate behind an enemy.
    PieceOptions Within(std::string_view key) const { return Has(key) ? PieceOptions((*this)[key]) : PieceOptions(); }

private:
    std::optional<Data> entry;
};

struct RoadPiece {
    std::string name;
    /// Builds it on an empty node. An obstacle adds its own Obstacle marker, and keeps within its slot.
    std::function<void(Node& root, const PieceOptions& options)> build;
    bool bringsFloor = false;  ///< The road leaves its slot open, and it lays what floor it wants.

    /// As a generated road places it.
    Prefab AsPrefab() const;
};

/// An unknown name is a fault.
const RoadPiece& PieceNamed(std::string_view name);

// The catalogue's chapters, each beside what it lists. "gate" and "empty" are the road's own.

/// "blade", "bridge", "hammer", "pit", "saw", "spike", "clubRotate", "wall", "thorn", "disk", "pingPong", "ramp",
/// "sawRun", "clubHorizontal", "clubVertical", and "fakeTrap" for the race.
std::vector<RoadPiece> TrapPieces();
/// "melee", "ranged" and "tower". Each takes two slots: its own, and the next for its gate.
std::vector<RoadPiece> EnemyPieces();
/// "stairs", "boss", "mine", "pinball", and "battlefield" for the race. The road stops 10 short of their origin.
std::vector<RoadPiece> EndGamePieces();

}  // namespace throng
