#pragma once
// The switches a level template sets on its level: read from the template's "level" object and held by
// LevelData.

struct LevelFlags {
    /// The other characters do not turn to look at a punched one.
    bool expressionNotToChange = false;
    /// A dead character is removed 0.5 s after its death.
    bool isGraveOn = false;
    bool isOlympic = false;
    /// The vehicles start when everyone is dead.
    bool isTraffic = false;
    bool isTrain = false;
    bool Discolevel = false;
    bool haveBomb = false;
    /// The rings are glass: a punch frees them without pushing.
    bool glass = false;
    /// Queue level: one character at a time stands on the first spot of PlayerPositioning.
    bool hitNextPlayer = false;
    bool isGuitar = false;
    /// A dead character is removed 1 s after its death.
    bool AnimPlayersDel = false;

    template <class V>
    void fields(V& v) {
        v("expressionNotToChange", expressionNotToChange);
        v("isGraveOn", isGraveOn);
        v("isOlympic", isOlympic);
        v("isTraffic", isTraffic);
        v("isTrain", isTrain);
        v("Discolevel", Discolevel);
        v("haveBomb", haveBomb);
        v("glass", glass);
        v("hitNextPlayer", hitNextPlayer);
        v("isGuitar", isGuitar);
        v("AnimPlayersDel", AnimPlayersDel);
    }
};
