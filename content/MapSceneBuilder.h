#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class LevelsMap;

// The map scene "map": the long map of seven sections with the levels along a winding path, the
// character at the current level, the drifting clouds, the header with lives and gems, the arrival
// steps and the progress store.
class MapSceneBuilder {
public:
    static constexpr const char* kName = "map";
    // The map's sections, bottom to top, each as wide as the map.
    static constexpr int kSections = 7;
    static constexpr float kSectionWidth = 16.f;
    static constexpr float kSectionHeight = 28.f;
    static constexpr float kMapHeight = kSections * kSectionHeight;
    // The interface's top bar, in canvas units.
    static constexpr float kHeaderHeight = 130.f;
    // Templates the map instantiates.
    static constexpr const char* kRingTemplate = "Map/Ring";
    static constexpr const char* kUnlockTemplate = "Map/UnlockEffect";
    static constexpr const char* kCloudTemplates[] = {"Map/Cloud1", "Map/Cloud2"};

    // Registers the scene's builder and templates under their names; call after the engine has booted.
    static void Register();
    static void Build();

    // The shipped levels, 1 up to the first missing file.
    static int ShippedLevelCount();
    // Where the path passes level `number` of a map of `levels` levels.
    static glm::vec3 LevelPoint(int number, int levels);

private:
    static void RegisterTemplates();
    static void BuildCamera();
    static void BuildSections();
    static void BuildLoadingMarks();
    static void BuildPath(int levels);
    static engine::GameObject* BuildLevels(int levels, engine::RectTransform* numbers);
    static engine::GameObject* BuildCharacter();
    static void BuildBubbles(int levels);
    static void BuildClouds();
    static void BuildLevelsMap(engine::GameObject* character);
    static void BuildHeader(engine::RectTransform* canvas);
    // The side buttons and the loading indicators, with their attention routine.
    static void BuildSidePanels(engine::RectTransform* canvas);
    static engine::GameObject* BuildMask(engine::RectTransform* canvas);
    static void BuildAdminPanel(engine::RectTransform* canvas);
};
