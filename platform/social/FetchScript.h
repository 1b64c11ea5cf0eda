#pragma once

// What the offline picture host answers, for tests and for trying the game's failure paths:
// - Serve: the bundled picture;
// - TimeOut: nothing, until the download gives up;
// - NotFound: HTTP 404;
// - Corrupt: the bundled picture with its image data garbled;
// - HugeImage: a well-formed PNG of 2048 × 2048 pixels;
// - HugeFile: more bytes than the download takes.
enum class FetchScript { Serve, TimeOut, NotFound, Corrupt, HugeImage, HugeFile };
