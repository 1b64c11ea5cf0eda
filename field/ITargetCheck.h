#pragma once

// Something that can tell whether a level's target has been reached.
class ITargetCheck {
public:
    virtual ~ITargetCheck() = default;
    virtual bool CheckTargetComplete() const = 0;
};
