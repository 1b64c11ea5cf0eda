#pragma once

namespace engine {
class Template;
}

// The object template "Init": the outside services' managers, which live from the first scene to the
// end of the run: the analytics reports, the advertising policy and its status rules.
class InitTemplate {
public:
    // Registers the template at its resource path; call after the engine has booted.
    static engine::Template* Register();
};
