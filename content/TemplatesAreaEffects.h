#pragma once

// The templates of the area effects: the wave a row clear sends along the row, and the leaf column of
// a grow bubble, growing to the right or to the left.
class TemplatesAreaEffects {
public:
    static constexpr const char* kWaterEffect = "Particles/WaterEffect";
    static constexpr const char* kLeafEffect = "Particles/LeafEffect";
    static constexpr const char* kLeafEffect2 = "Particles/LeafEffect2";

    // Registers the templates; call after the engine has booted.
    static void Register();
};
