/*
 * Holds the fixed table of special bubble families, built on the first call and shared by later
 * callers. Because the vector is static and const, references and pointers to its entries stay
 * valid for as long as the program runs normally.
 */
#include "SpecialFamily.h"

const std::vector<SpecialFamily>& SpecialFamily::All() {
    using T = BallItemType;
    using C = BallColor;
    using P = PowerUpKind;
    const BreakType none{};
    // Rows are positional and follow the field order of SpecialFamily: the first number is the
    // introducing level, then the least and greatest count, then the first row. Keep the
    // introducing levels rising, as the list promises introduction order. Rows with Cell or Pair
    // leave the colour as C{}, because it comes from the replaced cell.
    static const std::vector<SpecialFamily> families = {
        {"stone", 7, 2, 4, 2, ColourUse::Own, 0, T::Simple, C::Unbreakable, none, P::NONE},
        {"ice", 8, 3, 6, 1, ColourUse::Cell, 0, T::Breakable, C{}, BreakType::Ice, P::NONE},
        {"random bubble", 9, 2, 5, 1, ColourUse::Own, 0, T::Simple, C::random, none, P::NONE},
        {"extra moves", 10, 1, 2, 2, ColourUse::Own, 0, T::Extra, C::random, none, P::MOVES},
        {"fire", 12, 1, 2, 2, ColourUse::Own, 0, T::Extra, C::random, none, P::FIRE},
        {"frog", 14, 3, 6, 1, ColourUse::Cell, 0, T::Breakable, C{}, BreakType::Frog, P::NONE},
        {"two-colour", 16, 2, 5, 1, ColourUse::Pair, 2, T::Simple, C{}, none, P::NONE},
        {"random two-colour", 18, 1, 3, 1, ColourUse::Own, 4, T::Simple, C::RandomTwo, none, P::NONE},
        {"colour changer", 20, 2, 4, 1, ColourUse::Cell, 2, T::ChangeColor, C{}, none, P::NONE},
        {"lightning", 22, 1, 2, 2, ColourUse::Own, 0, T::Extra, C::random, none, P::WATER},
        {"bat", 24, 2, 4, 2, ColourUse::Cell, 0, T::FlyBall, C{}, none, P::NONE},
        {"empty", 26, 2, 4, 2, ColourUse::Own, 0, T::Empty, C::random, none, P::NONE},
        {"grow", 28, 1, 2, 2, ColourUse::Own, 0, T::Extra, C::random, none, P::GROW},
        {"colour cloud", 30, 2, 3, 2, ColourUse::Own, 0, T::EffectColor, C::random, none, P::NONE},
        {"black hole", 32, 1, 1, 3, ColourUse::Own, 0, T::BlackHole, C::random, none, P::NONE},
        {"spirit", 34, 1, 2, 2, ColourUse::Own, 0, T::Extra, C::random, none, P::SPIRITE},
        {"energy bomb", 36, 1, 1, 2, ColourUse::Own, 0, T::Extra, C::random, none, P::EnegyBomb},
    };
    return families;
}
