#pragma once
// The interstitial delay table by level, as remote configuration serves it under "AdTimer".
// JSON form: {"set":"Default","AdTimer":[{"lvl":1,"time":30},...]}, rows meant in ascending lvl.
#include <string>
#include <vector>

struct AdTimerClass {
    int lvl = 0;   ///< the first level number at which the row applies
    int time = 0;  ///< seconds between interstitials from that level on

    template <class V>
    void fields(V& v) {
        v("lvl", lvl);
        v("time", time);
    }
};

struct AdTimerValue {
    std::string set = "Default";  ///< the name of the table variant
    std::vector<AdTimerClass> AdTimer;

    template <class V>
    void fields(V& v) {
        v("set", set);
        v("AdTimer", AdTimer);
    }
};
