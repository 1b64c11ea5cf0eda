#pragma once

#include <string>

namespace engine {
class GameObject;
}

// Finds the host object of a self-creating single instance.
class ObjectFinder {
public:
    // The active scene object with this name, or a new empty object of that name when there is none.
    // An empty name stands for "SingletonObject".
    static engine::GameObject* getObject(const std::string& name);
};
