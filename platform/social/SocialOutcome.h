#pragma once

// How a request of the offline social network ends: as asked, cancelled by the player, or failed.
enum class SocialOutcome { Succeed, Cancel, Fail };
