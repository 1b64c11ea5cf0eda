#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/StaticState.h"
#include "platform/social/FetchLimits.h"
#include "platform/social/FetchRequest.h"
#include "platform/social/FetchScript.h"

// Downloads of the social network's pictures. A desktop build has no network: the offline picture
// host answers, after a short while, "/<id>/picture.png" with the bundled 128 × 128 picture and any
// other path with 404. Only https addresses of that host are fetched; an answer over the byte limit,
// or none within the time-out, ends the download with an error.
class PictureFetch : public engine::EngineSystem {
public:
    // How long the offline host takes to answer (real time).
    static constexpr float kAnswerSeconds = 0.2f;
    // Where the bundled picture ships, a resource path of a PNG file.
    static constexpr const char* kPicturePath = "Social/Avatar";

    // The behaviour of the offline host for the run; a static reset returns to Serve.
    static void Configure(FetchScript script);

    // The fetch of the running engine (made on first use).
    static PictureFetch& Current();

    // Starts a GET of `url`; the request is done at once when it is refused.
    std::shared_ptr<const FetchRequest> Get(std::string_view url, FetchLimits limits);
    // The addresses asked for, in order (refused ones too).
    const std::vector<std::string>& addresses() const { return addresses_; }

    void OnAnimate() override;

private:
    struct Download {
        std::shared_ptr<FetchRequest> request;
        std::string path;
        FetchLimits limits;
        float elapsed = 0.0f;
    };

    static std::shared_ptr<FetchRequest> Ended(int status, std::string error);
    static void Answer(Download& download);
    static std::vector<std::uint8_t> ScriptedBody(const std::string& path, int& status);
    static std::vector<std::uint8_t> BundledPicture();

    std::vector<Download> downloads_;
    std::vector<std::string> addresses_;

    static inline FetchScript script_ = FetchScript::Serve;
    static inline engine::StaticReset reset_{[] { script_ = FetchScript::Serve; }};
};
