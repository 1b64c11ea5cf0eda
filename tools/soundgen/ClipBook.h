#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Sound.h"

// How every shipped sound is made: one recipe per file, named as the clip the game asks for
// ("getStar" is Sounds/getStar.wav; the entries of a list are numbered from 1, "combo1" ... "combo5").
class ClipBook {
public:
    struct Recipe {
        std::string name;
        std::function<Sound()> make;
    };

    // Every recipe, in a fixed order.
    static std::vector<Recipe> All();

private:
    // Bubbles popping, knocking, landing and falling into the pot.
    static void AddBubbles(std::vector<Recipe>& book);
    // Power-ups, the elements, the creatures of the field.
    static void AddEffects(std::vector<Recipe>& book);
    // Buttons, stars, coins and the jingles of winning and losing.
    static void AddJingles(std::vector<Recipe>& book);
    // The music that loops during play.
    static void AddMusic(std::vector<Recipe>& book);
};
