/*
 * The groups append to one shared list, so call order decides list order.
 */
#include "ClipBook.h"

std::vector<ClipBook::Recipe> ClipBook::All() {
    std::vector<Recipe> book;
    AddBubbles(book);
    AddEffects(book);
    AddJingles(book);
    AddMusic(book);
    return book;
}
