#pragma once
// What a level sets on one of its characters beyond its look.
#include <string>

#include "platform/json/SettingsFields.h"

namespace content {

struct CharacterRole {
    /// Does not follow the punch arm with its look.
    bool stopik = false;
    /// Its falling body knocks down the characters it hits.
    bool seekhLevel = false;
    /// Its falling body also pushes props.
    bool onHitOthersEffect = true;
    /// A prop in its right hand that spins and drops at death: "", "phone", "guitar" or "drone".
    std::string holds;
    /// Turns of the held prop, degrees per second.
    float holdSpin = 180;
    template <class V>
    void fields(V& v) {
        v("stopik", stopik);
        v("seekhLevel", seekhLevel);
        v("onHitOthersEffect", onHitOthersEffect);
        v("holds", holds, pl::Settings::OneOf{{"", "phone", "guitar", "drone"}});
        v("holdSpin", holdSpin, pl::Settings::Range{-3600, 3600});
    }
};

}  // namespace content
