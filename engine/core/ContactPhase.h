#pragma once

namespace engine {

// Which moment of a physics contact a callback reports.
enum class ContactPhase { Enter, Stay, Exit };

}  // namespace engine
