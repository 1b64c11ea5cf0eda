/*
 * Opens fonts through SDL_ttf on demand and keeps them in one table by style and pixel size. Get
 * starts the library when first needed; Close shuts everything, and a later Get starts afresh. The
 * table owns the fonts, so a returned pointer is valid only until Close.
 */
#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct FontTable {
    std::map<std::pair<FontStyle, int>, TTF_Font*> open;
    std::set<std::string> failed;
    bool initialised = false;

    // The fonts are closed at the end of the process too, where no reset ran (the game's own exit).
    ~FontTable() { Close(); }

    // Fonts must be closed before TTF_Quit. Clearing `initialised` lets the destructor run after a
    // reset without quitting twice.
    void Close() {
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
        open.clear();
        failed.clear();
        if (initialised) TTF_Quit();
        initialised = false;
    }
};

FontTable g_fonts;
StaticReset g_reset([] { g_fonts.Close(); });

bool EnsureInitialised() {
    if (g_fonts.initialised) return true;
    if (TTF_Init() != 0) {
        // The insert succeeds only the first time, so the error is logged once, though later calls
        // still retry TTF_Init.
        if (g_fonts.failed.insert("init").second)
            LogError(std::string("Text: no font engine (") + TTF_GetError() + ")");
        return false;
    }
    g_fonts.initialised = true;
    return true;
}

}  // namespace

TTF_Font* Fonts::Get(FontStyle style, int pixelSize) {
    const auto key = std::make_pair(style, pixelSize);
    if (auto found = g_fonts.open.find(key); found != g_fonts.open.end()) return found->second;
    if (pixelSize < 1 || !EnsureInitialised()) return nullptr;
    const char* file = style == FontStyle::Bold ? kBold : kRegular;
    // A file that failed at one size isn't tried at others until Close.
    if (g_fonts.failed.contains(file)) return nullptr;
    TTF_Font* font = TTF_OpenFont(file, pixelSize);
    if (!font) {
        g_fonts.failed.insert(file);
        LogError(std::string("Text: cannot open the font ") + file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    g_fonts.open.emplace(key, font);
    return font;
}

}  // namespace engine
