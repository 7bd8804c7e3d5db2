#pragma once
// The level order as it travels through remote configuration: a set name and template indices
// separated by ",". JSON form: {"set":"Default","order":"0,1,"}.
#include <string>
#include <string_view>

struct LevelOrder {
    std::string set = "Default";
    std::string order;

    template <class V>
    void fields(V& v) {
        v("set", set);
        v("order", order);
    }

    /// Unless a value of `key` was served before (stored as "Remote_" + key), appends the default order
    /// for `length` templates: "0,1,...,length-1," (every index followed by a comma).
    void setup(std::string_view key, int length);
    /// Appends "i," for i = 0 .. length-1.
    void appendDefaultOrder(int length);
};
