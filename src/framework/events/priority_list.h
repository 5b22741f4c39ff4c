// A list kept in ascending order of its items' CompareTo. Adding at either end and erasing by position take constant
// time.
#pragma once

#include <algorithm>
#include <list>
#include <vector>

namespace throng {

template <class T>
class PriorityList {
public:
    using Position = typename std::list<T>::const_iterator;

    /// An item goes before its equals, unless they are the largest and not also the smallest.
    Position Add(T item) {
        if (data.empty() || item.CompareTo(data.front()) <= 0) return data.insert(begin(), std::move(item));
        if (item.CompareTo(data.back()) >= 0) return data.insert(end(), std::move(item));
        const auto notSmaller = Find([&](const T& other) { return item.CompareTo(other) <= 0; });
        return data.insert(notSmaller, std::move(item));
    }

    void RemoveAt(Position position) { data.erase(position); }
    template <class Predicate>
    void RemoveAll(Predicate matches) {
        data.remove_if(matches);
    }
    void Clear() { data.clear(); }

    /// end() when nothing matches.
    template <class Predicate>
    Position Find(Predicate matches) const {
        return std::ranges::find_if(data, matches);
    }
    size_t Count() const { return data.size(); }
    std::vector<T> Copy() const { return {begin(), end()}; }

    Position begin() const { return data.begin(); }
    Position end() const { return data.end(); }

private:
    std::list<T> data;
};

}  // namespace throng
