/*
 * Fetches pictures through the scripted fetch and checks how each request ends. The fixture sets
 * the script, starts a request and returns it; the request is then filled in as the test steps
 * time, and its done flag tells when status, error and bytes can be read. Refused addresses end
 * inside the call, while the other failures take as long as a real answer or the time-out.
 */
#include <SDL.h>

#include <string>

#include "engine/render/ImageCodec.h"
#include "platform/social/PictureFetch.h"
#include "tests/support/EngineTest.h"

namespace {

// The byte limit is 1 << 20 = 1048576, the number the error for a too large file has to name.
constexpr FetchLimits kLimits{.maxBytes = 1u << 20, .timeoutSeconds = 2.0f};
const std::string kPicture = "https://pictures.social.example/10203040506070/picture.png";

class PictureFetchTest : public engine::test::EngineTest {
protected:
    std::shared_ptr<const FetchRequest> Fetch(const std::string& address,
                                              FetchScript script = FetchScript::Serve) {
        PictureFetch::Configure(script);
        return PictureFetch::Current().Get(address, kLimits);
    }
};

TEST_F(PictureFetchTest, TheHostServesTheBundledPictureAfterAWhile) {
    const auto request = Fetch(kPicture);
    StepFrames(1);
    EXPECT_FALSE(request->done);
    // With the frame already stepped this goes just past the answer time.
    StepSeconds(PictureFetch::kAnswerSeconds);
    ASSERT_TRUE(request->done);
    EXPECT_EQ(request->status, 200);
    EXPECT_EQ(request->error, "");
    std::string error;
    // Decoding shows that the bytes are a whole image and not merely present.
    const engine::SurfacePtr image = engine::ImageCodec::Decode(request->bytes, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->w, 128);
    EXPECT_EQ(image->h, 128);
}

// Addresses the fetch does not take end at once, without a request reaching any host.
TEST_F(PictureFetchTest, RefusesAnythingButHttpsOnItsHost) {
    // Most differ from a good address in one part: the scheme, the host, a user name or a port.
    // The fourth begins with the right host name, so comparing only the start of the host would
    // let it through.
    for (const char* address :
         {"http://pictures.social.example/1/picture.png", "ftp://pictures.social.example/1/picture.png",
          "https://elsewhere.example/1/picture.png",
          "https://pictures.social.example.elsewhere.example/1/picture.png",
          "https://user@pictures.social.example/1/picture.png",
          "https://pictures.social.example:8443/1/picture.png", "pictures.social.example/1/picture.png",
          ""}) {
        const auto request = Fetch(address);
        // No frame has been stepped, so the refusal must come from the call itself.
        EXPECT_TRUE(request->done) << address;
        EXPECT_FALSE(request->error.empty()) << address;
        EXPECT_TRUE(request->bytes.empty()) << address;
    }
}

struct Failure {
    const char* name;
    std::string address;
    FetchScript script;
    // When the request should end, counted from its start.
    float seconds;
    // A part of the error text, not the whole of it.
    const char* error;
};

TEST_F(PictureFetchTest, EndsWithAnErrorOnATimeOutA404OrTooManyBytes) {
    const Failure failures[] = {
        {"time-out", kPicture, FetchScript::TimeOut, kLimits.timeoutSeconds, "no answer within"},
        {"404 scripted", kPicture, FetchScript::NotFound, PictureFetch::kAnswerSeconds, "HTTP 404"},
        {"404 path", "https://pictures.social.example/me/../picture.png", FetchScript::Serve,
         PictureFetch::kAnswerSeconds, "HTTP 404"},
        {"over the byte limit", kPicture, FetchScript::HugeFile, PictureFetch::kAnswerSeconds,
         "over 1048576 bytes"},
    };
    for (const Failure& failure : failures) {
        const auto request = Fetch(failure.address, failure.script);
        // Looks on both sides of the expected end: for the 2 s time-out, still open at 1.8 s and
        // done by 2.05 s.
        StepSeconds(failure.seconds * 0.9f);
        EXPECT_FALSE(request->done) << failure.name;
        StepSeconds(failure.seconds * 0.1f + 0.05f);
        ASSERT_TRUE(request->done) << failure.name;
        EXPECT_NE(request->error.find(failure.error), std::string::npos)
            << failure.name << ": " << request->error;
        // A failed request hands over no partial data, even when the file was too large.
        EXPECT_TRUE(request->bytes.empty()) << failure.name;
    }
}

}  // namespace
