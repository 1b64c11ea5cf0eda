/*
 * Adds four layers in drawing order; kBackground is not among them.
 */
#include "content/GameSortingLayers.h"

#include "engine/render/SortingLayers.h"

void GameSortingLayers::Register() {
    for (const char* name : {kField, kBalls, kParticles, kUi})
        engine::SortingLayers::Add(name);
}
