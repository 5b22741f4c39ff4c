// An ordered list of objects that the engine visits every frame. Joining and leaving cost nothing however long it is,
// and both are allowed in the middle of a visit.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace throng {

/// A member's place in one roster. The member keeps it, and leaves before it is freed.
struct RosterSlot {
    int index = -1;
};

template <class T>
class Roster {
public:
    void Join(T& member, RosterSlot& slot) {
        if (slot.index >= 0) return;
        if (gaps > entries.size() / 2) CloseGaps();
        slot.index = static_cast<int>(entries.size());
        entries.push_back({&member, &slot});
    }

    void Leave(RosterSlot& slot) {
        if (slot.index < 0) return;
        entries[std::exchange(slot.index, -1)] = {};
        ++gaps;
    }

    size_t Size() const { return entries.size() - gaps; }

    /// In order of joining. Whoever joins meanwhile waits for the next visit; whoever leaves is skipped.
    template <class F>
    void ForEach(F&& visit) {
        if (gaps > 0) CloseGaps();
        const Visit guard(visits);
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        RosterSlot* slot = nullptr;
    };
    struct Visit {
        int& depth;
        explicit Visit(int& visits) : depth(++visits) {}
        ~Visit() { --depth; }
    };

    void CloseGaps() {
        if (visits > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (size_t i = 0; i < entries.size(); ++i) entries[i].slot->index = static_cast<int>(i);
        gaps = 0;
    }

    std::vector<Entry> entries;
    size_t gaps = 0;
    int visits = 0;
};

}  // namespace throng
