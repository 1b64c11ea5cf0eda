#pragma once

#include <vector>

namespace engine {

// The live instances of a kind of component, in creation order, so that a system can visit them every
// frame without searching the scene. Instances add themselves when made and remove themselves when
// freed.
template <class T>
class InstanceList {
public:
    void Add(T* instance) { instances_.push_back(instance); }
    void Remove(T* instance) { std::erase(instances_, instance); }
    void Clear() { instances_.clear(); }
    const std::vector<T*>& instances() const { return instances_; }

private:
    std::vector<T*> instances_;
};

}  // namespace engine
