/*
 * Builds copies of prefabs and pools the retired ones. A copy is built under the inactive workshop
 * node, so its hooks wait until Place moves it to its parent. A Pooled component ties a pooled
 * copy to the Stock of its prefab's name: Recycle parks the copy under the resting node, and Spawn
 * takes from there before it builds a new one.
 */
#include "engine/scene/prefab.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace throng {
namespace {

Node& BuildCopy(const Prefab& prefab) {
    if (!prefab) Fail("the prefab \"" + prefab.name + "\" is empty");
    Node& copy = World::Get().workshop.AddChild(prefab.name);
    prefab.build(copy);
    return copy;
}

Node& Place(Node& copy, Node* parent, Vec3 position, Quat rotation) {
    // The pose is set before the move, so OnCreate and OnEnable already see it.
    copy.SetLocalPosition(position).SetLocalRotation(rotation).SetParent(parent, false);
    return copy;
}

struct Stock;

/// Marks a node as the pool's, wherever it is in the tree.
struct Pooled : Component {
    Stock* stock = nullptr;
    Vec3 scale{1};
    bool resting = false;
};

struct Stock {
    std::vector<Handle<Pooled>> all;
    std::vector<Handle<Pooled>> resting;
};

}  // namespace

class Pool {
public:
    Node& Spawn(const Prefab& prefab, Node* parent, Vec3 position, Quat rotation) {
        Pooled& mark = Take(prefab);
        // Cleared before Place runs any hook, so a copy that recycles itself in OnEnable is not
        // ignored.
        mark.resting = false;
        Node& copy = mark.node();
        copy.activeSelf = true;
        return Place(copy.SetLocalScale(mark.scale), parent, position, rotation);
    }

    static void Recycle(Pooled& mark) {
        Node& copy = mark.node();
        if (copy.dying || std::exchange(mark.resting, true)) return;
        Age(copy);
        // Written directly so that SetParent does the switching off, when the copy is already
        // under the resting node.
        copy.activeSelf = false;
        copy.SetParent(&World::Get().resting);
        // Only now, so that a disable hook which spawns is not handed the copy that it is running in.
        mark.stock->resting.emplace_back(mark);
    }

    static void RecycleAll(Stock& stock) {
        DropDestroyed(stock);
        // Walks a copy of the list, because disable hooks may spawn and so change it. Newest first
        // means the oldest is reused first: A, B, C go to rest as C, B, A, and Take pops A.
        for (const auto& mark : std::vector(stock.all.rbegin(), stock.all.rend())) {
            if (mark) Recycle(*mark);
        }
    }

    void Reserve(const Prefab& prefab, int count) {
        Stock& stock = stocks[prefab.name];
        DropDestroyed(stock);
        while (std::ssize(stock.all) < count) Recycle(Make(prefab, stock));
    }

    // A map keeps its values in place as it grows; each mark's stock pointer relies on that.
    std::map<std::string, Stock, std::less<>> stocks;

private:
    static void DropDestroyed(Stock& stock) {
        std::erase_if(stock.all, [](const auto& mark) { return !mark; });
    }

    static void Age(Node& node) {
        ++node.generation;
        for (const auto& child : node.children) Age(*child);
    }

    static Pooled& Make(const Prefab& prefab, Stock& stock) {
        auto& mark = BuildCopy(prefab).Add<Pooled>();
        mark.stock = &stock;
        mark.scale = mark.node().LocalScale();
        // Swept only when full, so dead handles give up their room before the list has to grow.
        if (stock.all.size() == stock.all.capacity()) DropDestroyed(stock);
        stock.all.emplace_back(mark);
        return mark;
    }

    Pooled& Take(const Prefab& prefab) {
        Stock& stock = stocks[prefab.name];
        while (!stock.resting.empty()) {
            Pooled* mark = stock.resting.back().Get();
            stock.resting.pop_back();
            if (mark && !mark->node().dying) return *mark;
        }
        return Make(prefab, stock);
    }
};

Node& Instantiate(const Prefab& prefab, Node* parent, Vec3 position, Quat rotation) {
    return Place(BuildCopy(prefab), parent, position, rotation);
}

namespace pool {

Node& Spawn(const Prefab& prefab, Node* parent, Vec3 position, Quat rotation) {
    return PerRun<Pool>().Spawn(prefab, parent, position, rotation);
}

void Recycle(Node& copy) {
    if (auto* mark = copy.TryGet<Pooled>()) {
        Pool::Recycle(*mark);
    } else {
        Destroy(copy);
    }
}

void RecycleAll(const Prefab& prefab) {
    Pool::RecycleAll(PerRun<Pool>().stocks[prefab.name]);
}

void RecycleAll() {
    for (auto& [name, stock] : PerRun<Pool>().stocks) Pool::RecycleAll(stock);
}

void Reserve(const Prefab& prefab, int count) {
    PerRun<Pool>().Reserve(prefab, count);
}

}  // namespace pool
}  // namespace throng
