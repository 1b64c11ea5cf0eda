/*
 * Runs the registration groups in turn; each hands a table to Add, which registers every entry as
 * a template under its resource path.
 */
#include "content/Templates.h"

#include "engine/core/Template.h"
#include "engine/io/Resources.h"

void Templates::Register() {
    RegisterField();
    RegisterEffects();
    RegisterFlyEffects();
    RegisterColorEffects();
}

void Templates::Add(std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
        engine::Resources::RegisterTemplate(entry.path, engine::Template(entry.name, entry.build));
    }
}
