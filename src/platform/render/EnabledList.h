#pragma once
// The enabled components of one class, kept by their OnEnable/OnDisable, so a frame visits only those.
#include <algorithm>
#include <vector>

namespace pl {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& items() { return list(); }
    static void add(T* item) { list().push_back(item); }
    static void remove(T* item) { std::erase(list(), item); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace pl
