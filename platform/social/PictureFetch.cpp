#include "platform/social/PictureFetch.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageCodec.h"
#include "platform/social/OfflineSocialClient.h"
#include "platform/social/Uri.h"

namespace {

// "/<digits>/picture.png", the one kind of path the host serves.
bool IsPicturePath(const std::string& path) {
    constexpr std::string_view kFile = "/picture.png";
    if (path.size() <= kFile.size() + 1 || path.front() != '/' || !path.ends_with(kFile)) return false;
    const std::string_view id = std::string_view(path).substr(1, path.size() - kFile.size() - 1);
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::uint8_t> HugePng() {
    constexpr int kSide = 2048;
    std::string error;
    engine::SurfacePtr surface = engine::ImageCodec::NewSurface(kSide, kSide);
    return surface ? engine::ImageCodec::EncodePng(*surface, error) : std::vector<std::uint8_t>{};
}

// The picture's image data garbled past its header, so that it still reads as a 128 × 128 PNG.
std::vector<std::uint8_t> Garbled(std::vector<std::uint8_t> png) {
    constexpr std::size_t kPastHeader = 40;
    for (std::size_t i = kPastHeader; i < png.size(); i += 3)
        png[i] ^= 0x5A;
    return png;
}

}  // namespace

void PictureFetch::Configure(FetchScript script) {
    script_ = script;
}

PictureFetch& PictureFetch::Current() {
    if (auto* fetch = engine::Engine::GetSystem<PictureFetch>()) return *fetch;
    constexpr int kOrder = 100;
    return *static_cast<PictureFetch*>(engine::Engine::AddSystem(std::make_unique<PictureFetch>(), kOrder));
}

std::shared_ptr<const FetchRequest> PictureFetch::Get(std::string_view url, FetchLimits limits) {
    addresses_.emplace_back(url);
    const std::optional<Uri> uri = Uri::Parse(url);
    if (!uri || uri->scheme != "https") return Ended(0, "only https addresses are fetched");
    if (uri->host != OfflineSocialClient::kPictureHost) return Ended(0, "cannot reach the host " + uri->host);
    auto request = std::make_shared<FetchRequest>();
    downloads_.push_back({request, uri->rest, limits});
    return request;
}

std::shared_ptr<FetchRequest> PictureFetch::Ended(int status, std::string error) {
    auto request = std::make_shared<FetchRequest>();
    request->done = true;
    request->status = status;
    request->error = std::move(error);
    return request;
}

void PictureFetch::OnAnimate() {
    const float seconds = engine::Time::unscaledDeltaTime();
    std::erase_if(downloads_, [seconds](Download& download) {
        download.elapsed += seconds;
        if (script_ != FetchScript::TimeOut && download.elapsed >= kAnswerSeconds) {
            Answer(download);
        } else if (download.elapsed >= download.limits.timeoutSeconds) {
            download.request->error =
                "no answer within " + std::to_string(download.limits.timeoutSeconds) + " s";
            download.request->done = true;
        }
        return download.request->done;
    });
}

void PictureFetch::Answer(Download& download) {
    FetchRequest& request = *download.request;
    request.done = true;
    std::vector<std::uint8_t> body = ScriptedBody(download.path, request.status);
    if (request.status != 200) {
        request.error = "HTTP " + std::to_string(request.status);
    } else if (body.size() > download.limits.maxBytes) {
        request.error = "the answer is over " + std::to_string(download.limits.maxBytes) + " bytes";
    } else {
        request.bytes = std::move(body);
    }
}

std::vector<std::uint8_t> PictureFetch::ScriptedBody(const std::string& path, int& status) {
    status = 404;
    if (script_ == FetchScript::NotFound || !IsPicturePath(path)) return {};
    std::vector<std::uint8_t> picture = BundledPicture();
    if (picture.empty()) return {};
    status = 200;
    switch (script_) {
        case FetchScript::Corrupt:
            return Garbled(std::move(picture));
        case FetchScript::HugeImage:
            return HugePng();
        case FetchScript::HugeFile:
            picture.resize(picture.size() + (4u << 20));
            return picture;
        default:
            return picture;
    }
}

std::vector<std::uint8_t> PictureFetch::BundledPicture() {
    const std::optional<std::filesystem::path> file = engine::Resources::Find(kPicturePath, ".png");
    const std::optional<std::string> bytes = file ? engine::ReadFile(*file) : std::nullopt;
    if (!bytes) {
        engine::LogError(std::string("The offline picture host has no picture to serve (") + kPicturePath +
                         ".png)");
        return {};
    }
    return {bytes->begin(), bytes->end()};
}
