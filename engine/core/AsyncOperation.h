#pragma once

namespace engine {

// The progress of a load that finishes over several frames (SceneManager::LoadSceneAsync). Meanwhile
// the old scene keeps running, so a loading screen can show the progress.
class AsyncOperation {
public:
    // 0 to 1; 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;

    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
