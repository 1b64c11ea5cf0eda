#include "LevelBuilder.h"

#include <algorithm>
#include <deque>
#include <set>

#include "LevelCurve.h"
#include "field/LevelData.h"

namespace {

constexpr int kFirstColour = 1;
constexpr int kLastColour = 5;
// Rows of cells below the lowest bubble that shots may still fill.
constexpr int kRoomBelow = 10;
constexpr int kMostRows = 70;
// A Round level's centre and the largest disc around it.
constexpr Cell kDiscCentre = {4, 5};
constexpr int kDiscRows = 9;
// Clear-field levels are won with this many bubbles left.
constexpr int kLeftAtWin = 5;
constexpr int kFewestMoves = 15;
constexpr int kMostMoves = 65;

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

int RoundTo(int value, int step) {
    return std::max(step, (value + step / 2) / step * step);
}

// The outline of a Top or pet level: whether a cell of a field `rows` high is filled.
using Shape = bool (*)(Cell cell, int rows);

bool FullShape(Cell, int) {
    return true;
}

// A wedge hanging from the middle of the top.
bool WedgeShape(Cell cell, int rows) {
    const int fromMiddle = std::abs(2 * cell.col + cell.row % 2 - 10);
    return cell.row < rows - fromMiddle * rows / 14;
}

// Hanging columns with gaps between them below the first two rows.
bool ColumnsShape(Cell cell, int) {
    return cell.row < 2 || (cell.col % 4) != 3;
}

// A full field with a hole in its middle; the rows below the hole hang from its sides.
bool HoleShape(Cell cell, int rows) {
    const int fromMiddle = std::abs(2 * cell.col + cell.row % 2 - 10);
    const int rowFromMiddle = std::abs(2 * cell.row - rows);
    return cell.row < 2 || fromMiddle > 5 || 2 * rowFromMiddle > rows;
}

// A jagged lower edge: every third column hangs two rows shorter.
bool TeethShape(Cell cell, int rows) {
    return cell.row < rows - 2 || (cell.col % 3) != 1;
}

// Two heavy sides joined by the top rows.
bool SidesShape(Cell cell, int rows) {
    return cell.row < 3 || cell.col < 4 || cell.col > 6 || cell.row >= rows - 1;
}

constexpr Shape kShapes[] = {FullShape, WedgeShape, ColumnsShape, HoleShape, TeethShape, SidesShape};

}  // namespace

BuiltLevel LevelBuilder::Build(int level) {
    BuiltLevel built;
    built.number = level;
    built.target = LevelCurve::Target(level);
    built.colours = ChooseColours(level);

    FieldLayout field = Layout(level, built.target);
    Paint(field, level, built.colours);
    if (built.target == LevelTargetType::RescuePets) built.pets = PlacePets(field, level, built.colours);
    for (const SpecialFamily* family : ChooseFamilies(level, built.colours)) {
        if (family->firstLevel == level) built.introduced.push_back(family->name);
        PlaceFamily(field, *family, level, built.colours);
    }
    EnsureColours(field, built.colours);
    FinishCodes(field, level);
    if (built.target == LevelTargetType::Round) HangFromTop(field, level);

    const int needed = Needed(field, built.target);
    if (const Calibration::Entry* entry = calibration_.For(level)) {
        built.moves = entry->moves;
        built.stars = entry->stars;
        built.measured = true;
    } else {
        built.moves = Moves(level, built.target, static_cast<int>(built.colours.size()), needed);
        built.stars = Stars(needed);
    }
    built.rows = field.Rows();
    built.text = Text(field, built);
    return built;
}

std::vector<int> LevelBuilder::ChooseColours(int level) {
    std::vector<int> all;
    for (int colour = kFirstColour; colour <= kLastColour; ++colour)
        all.push_back(colour);
    rng_.Shuffle(all);
    all.resize(static_cast<size_t>(LevelCurve::ColourCount(level)));
    std::sort(all.begin(), all.end());
    return all;
}

FieldLayout LevelBuilder::Layout(int level, LevelTargetType target) {
    return target == LevelTargetType::Round ? DiscLayout(level) : TopLayout(level);
}

FieldLayout LevelBuilder::TopLayout(int level) {
    const int rows = LevelCurve::Rows(level);
    const Shape shape = LevelCurve::Gentle(level) ? FullShape : kShapes[rng_.Below(std::size(kShapes))];
    FieldLayout field(rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < FieldLayout::RowLength(row); ++col)
            field.SetFilled({row, col}, shape({row, col}, rows));
    }
    field.KeepHangingCells();
    return field;
}

// A wheel of bubbles around the rotation centre, wider on later levels.
FieldLayout LevelBuilder::DiscLayout(int level) {
    FieldLayout field(kDiscRows);
    const int radius = std::min(268, 190 + level * 2 + rng_.Range(0, 20));
    for (int row = 0; row < kDiscRows; ++row) {
        for (int col = 0; col < FieldLayout::RowLength(row); ++col) {
            const Cell cell{row, col};
            field.SetFilled(cell, FieldLayout::DistanceSquared(cell, kDiscCentre) <= radius * radius);
        }
    }
    const int centre = codes_.Find(BallItemType::Rotation, BallColor::Unbreakable);
    field.SetCode(kDiscCentre, centre);
    Cover(centre, level);
    return field;
}

// A wheel that stops short of row 0 would start clear of the top line: the cell straight above the
// centre gets the colour of its neighbour below, so that the wheel also hangs from the top. It is added last
// and draws no random number, so the levels after it come out the same.
void LevelBuilder::HangFromTop(FieldLayout& field, int level) {
    const Cell top{0, kDiscCentre.col};
    if (field.Filled(top)) return;
    const int colour = field.Colour({1, kDiscCentre.col - 1});
    if (colour == 0) return;
    field.SetFilled(top, true);
    field.SetColour(top, colour);
    field.SetCode(top, codes_.Plain(colour));
    Cover(field.Code(top), level);
}

// Patches of one colour, grown cell by cell from random starts.
void LevelBuilder::Paint(FieldLayout& field, int level, const std::vector<int>& colours) {
    std::vector<Cell> cells = field.FilledCells();
    rng_.Shuffle(cells);
    for (const Cell& start : cells) {
        if (field.Colour(start) != 0 || field.Code(start) != 0) continue;
        const int colour = PickPatchColour(field, start, colours);
        int left = rng_.Range(LevelCurve::ClusterMin(level), LevelCurve::ClusterMax(level));
        std::deque<Cell> open = {start};
        while (!open.empty() && left > 0) {
            const Cell cell = open.front();
            open.pop_front();
            if (field.Colour(cell) != 0 || field.Code(cell) != 0) continue;
            field.SetColour(cell, colour);
            --left;
            std::vector<Cell> next = field.Neighbours(cell);
            rng_.Shuffle(next);
            for (const Cell& n : next) {
                if (field.Filled(n) && field.Colour(n) == 0 && field.Code(n) == 0) open.push_back(n);
            }
        }
    }
}

// A colour for a new patch, unlike its painted neighbours where the level's colours allow.
int LevelBuilder::PickPatchColour(const FieldLayout& field, Cell cell, const std::vector<int>& colours) {
    std::set<int> near;
    for (const Cell& n : field.Neighbours(cell))
        near.insert(field.Colour(n));
    std::vector<int> free;
    for (int colour : colours) {
        if (near.count(colour) == 0) free.push_back(colour);
    }
    return rng_.Pick(free.empty() ? colours : free);
}

// Pets sit in the lower half of the field, where clearing around them lets them fall.
int LevelBuilder::PlacePets(FieldLayout& field, int level, const std::vector<int>& colours) {
    std::vector<Cell> cells = PlainCells(field, std::max(1, field.Rows() / 2));
    rng_.Shuffle(cells);
    const int count = std::min<int>(LevelCurve::PetCount(level), static_cast<int>(cells.size()));
    std::vector<int> petCodes;
    for (int colour : colours)
        petCodes.push_back(codes_.Find(BallItemType::Cub, static_cast<BallColor>(colour)));
    for (int i = 0; i < count; ++i) {
        const Cell cell = cells[static_cast<size_t>(i)];
        int code = codes_.Find(BallItemType::Cub, static_cast<BallColor>(field.Colour(cell)));
        if (HasUncovered(petCodes)) {
            code = PreferUncovered(petCodes);
            field.SetColour(cell, static_cast<int>(codes_.At(code).color));
        }
        field.SetCode(cell, code);
        Cover(code, level);
    }
    return count;
}

// The family a level introduces, then families shown before, those with kinds not yet seen first.
std::vector<const SpecialFamily*> LevelBuilder::ChooseFamilies(int level, const std::vector<int>& colours) {
    std::vector<const SpecialFamily*> chosen;
    std::vector<const SpecialFamily*> unseen;
    std::vector<const SpecialFamily*> seen;
    for (const SpecialFamily& family : SpecialFamily::All()) {
        if (family.firstLevel == level) chosen.push_back(&family);
        if (family.firstLevel >= level || family.minColours > static_cast<int>(colours.size())) continue;
        (HasUncovered(OpenCodes(family, colours)) ? unseen : seen).push_back(&family);
    }
    rng_.Shuffle(unseen);
    rng_.Shuffle(seen);
    unseen.insert(unseen.end(), seen.begin(), seen.end());
    const size_t more = std::min<size_t>(static_cast<size_t>(LevelCurve::FamilyCount(level)), unseen.size());
    chosen.insert(chosen.end(), unseen.begin(), unseen.begin() + static_cast<long>(more));
    return chosen;
}

// The codes a family can give on a level with these colours.
std::vector<int> LevelBuilder::OpenCodes(const SpecialFamily& family, const std::vector<int>& colours) const {
    std::vector<int> open;
    switch (family.colourUse) {
        case ColourUse::Own:
            open.push_back(codes_.Find(family.type, family.colour, family.cover, family.power));
            break;
        case ColourUse::Cell:
            for (int colour : colours)
                open.push_back(
                    codes_.Find(family.type, static_cast<BallColor>(colour), family.cover, family.power));
            break;
        case ColourUse::Pair:
            for (int code = 1; code < codes_.Size(); ++code) {
                const ItemKind& kind = codes_.At(code);
                const std::vector<BallColor> pair = LevelData::GetItemColor(kind.color);
                const bool fits = kind.itemType == family.type && pair.size() == 2 &&
                                  Contains(colours, static_cast<int>(pair[0])) &&
                                  Contains(colours, static_cast<int>(pair[1]));
                if (fits) open.push_back(code);
            }
            break;
    }
    open.erase(std::remove(open.begin(), open.end(), -1), open.end());
    return open;
}

bool LevelBuilder::HasUncovered(const std::vector<int>& codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int code) { return !Covered(code); });
}

int LevelBuilder::PreferUncovered(const std::vector<int>& codes) {
    std::vector<int> uncovered;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(uncovered),
                 [this](int code) { return !Covered(code); });
    return rng_.Pick(uncovered.empty() ? codes : uncovered);
}

void LevelBuilder::PlaceFamily(FieldLayout& field, const SpecialFamily& family, int level,
                               const std::vector<int>& colours) {
    std::vector<Cell> cells = PlainCells(field, std::min(family.minRow, field.Rows() - 1));
    rng_.Shuffle(cells);
    const int wanted = family.firstLevel == level ? (family.minCount + family.maxCount + 1) / 2
                                                  : rng_.Range(family.minCount, family.maxCount);
    const int count = std::min<int>(wanted, static_cast<int>(cells.size()));
    for (int i = 0; i < count; ++i) {
        const Cell cell = cells[static_cast<size_t>(i)];
        const int code = CodeFor(family, cell, field, colours);
        if (code <= 0) continue;
        field.SetCode(cell, code);
        Cover(code, level);
    }
}

// The code a family's bubble gets in a cell. Kinds not yet seen in any level come first; the cell
// takes the colour of the kind chosen.
int LevelBuilder::CodeFor(const SpecialFamily& family, Cell cell, FieldLayout& field,
                          const std::vector<int>& colours) {
    const std::vector<int> open = OpenCodes(family, colours);
    if (open.empty()) return -1;
    if (family.colourUse == ColourUse::Own) return open.front();
    int code = -1;
    if (HasUncovered(open)) {
        code = PreferUncovered(open);
    } else if (family.colourUse == ColourUse::Cell) {
        code =
            codes_.Find(family.type, static_cast<BallColor>(field.Colour(cell)), family.cover, family.power);
    } else {
        std::vector<int> withCellColour;
        for (int candidate : open) {
            if (LevelData::SameColor(codes_.At(candidate).color,
                                     static_cast<BallColor>(field.Colour(cell)))) {
                withCellColour.push_back(candidate);
            }
        }
        code = rng_.Pick(withCellColour.empty() ? open : withCellColour);
    }
    const std::vector<BallColor> own = LevelData::GetItemColor(codes_.At(code).color);
    if (!own.empty()) field.SetColour(cell, static_cast<int>(own.front()));
    return code;
}

std::vector<Cell> LevelBuilder::PlainCells(const FieldLayout& field, int minRow) const {
    std::vector<Cell> plain;
    for (const Cell& cell : field.FilledCells()) {
        if (cell.row >= minRow && field.Code(cell) == 0) plain.push_back(cell);
    }
    return plain;
}

// The colours a cell adds to the level's colour table: those of plain, pet and covered bubbles and
// both colours of a two-colour bubble.
std::vector<int> LevelBuilder::ColoursGiven(const FieldLayout& field, Cell cell) const {
    if (field.Code(cell) == 0) return {field.Colour(cell)};
    const ItemKind& kind = codes_.At(field.Code(cell));
    const bool gives = kind.itemType == BallItemType::Simple || kind.itemType == BallItemType::Cub ||
                       kind.breakType == BreakType::Ice || kind.breakType == BreakType::Frog;
    if (!gives || kind.color == BallColor::random || kind.color == BallColor::Unbreakable) return {};
    std::vector<int> given;
    for (BallColor colour : LevelData::GetItemColor(kind.color))
        given.push_back(static_cast<int>(colour));
    return given;
}

// Every colour of the level shows on a bubble that names it, so that the colour table holds them all.
void LevelBuilder::EnsureColours(FieldLayout& field, const std::vector<int>& colours) {
    std::set<int> shown;
    for (const Cell& cell : field.FilledCells()) {
        for (int colour : ColoursGiven(field, cell))
            shown.insert(colour);
    }
    std::vector<Cell> plain = PlainCells(field, 0);
    rng_.Shuffle(plain);
    for (int colour : colours) {
        if (shown.count(colour) > 0 || plain.empty()) continue;
        field.SetColour(plain.back(), colour);
        plain.pop_back();
    }
}

void LevelBuilder::FinishCodes(FieldLayout& field, int level) {
    for (const Cell& cell : field.FilledCells()) {
        if (field.Code(cell) == 0) field.SetCode(cell, codes_.Plain(field.Colour(cell)));
        Cover(field.Code(cell), level);
    }
}

// Bubbles that must go before the level is won: all but the few a clear-field level may leave, or on
// a pet level the bubbles from the top down to the lowest pet.
int LevelBuilder::Needed(const FieldLayout& field, LevelTargetType target) {
    const std::vector<Cell> cells = field.FilledCells();
    if (target != LevelTargetType::RescuePets)
        return std::max(1, static_cast<int>(cells.size()) - kLeftAtWin);
    const int total = static_cast<int>(cells.size());
    return std::max(1, total * 2 / 3);
}

// Shots a decent player needs, from the bubbles one shot clears on average with this many colours,
// plus the level's spare moves. A turning wheel clears fewer per shot: it holds on to its centre, so
// less falls away.
int LevelBuilder::Moves(int level, LevelTargetType target, int colourCount, int needed) {
    static constexpr int kClearedPerShotTenths[] = {0, 0, 0, 34, 28, 24};
    static constexpr int kLessOnAWheelTenths = 4;
    int tenths = kClearedPerShotTenths[std::clamp(colourCount, 3, 5)];
    if (target == LevelTargetType::Round) tenths -= kLessOnAWheelTenths;
    const int shots = (needed * 10 + tenths - 1) / tenths;
    const int moves = shots + (shots * LevelCurve::SlackPercent(level) + 99) / 100;
    return std::clamp(moves, kFewestMoves, kMostMoves);
}

// Star scores from the points a level's bubbles give when they go.
std::array<int, 3> LevelBuilder::Stars(int needed) {
    return {RoundTo(needed * 12, 50), RoundTo(needed * 20, 50), RoundTo(needed * 28, 50)};
}

// Colours for the first launcher bubbles: colours of plain bubbles in the lowest rows, where the
// first shots land.
std::vector<int> LevelBuilder::FirstShots(const FieldLayout& field, int level) const {
    const size_t wanted = LevelCurve::Gentle(level) ? 3 : 2;
    std::vector<int> shots;
    for (int row = field.Rows() - 1; row >= 0 && shots.size() < wanted; --row) {
        for (int col = 0; col < FieldLayout::RowLength(row) && shots.size() < wanted; ++col) {
            const ItemKind& kind = codes_.At(field.Code({row, col}));
            const int colour = static_cast<int>(kind.color);
            if (kind.itemType == BallItemType::Simple && colour >= kFirstColour && colour <= kLastColour &&
                !Contains(shots, colour)) {
                shots.push_back(colour);
            }
        }
    }
    return shots;
}

std::string LevelBuilder::Text(const FieldLayout& field, const BuiltLevel& built) const {
    const int sizeRows = std::min(kMostRows, field.Rows() + kRoomBelow);
    std::string text;
    text += "MODE " + std::to_string(static_cast<int>(built.target)) + "\n";
    text += "SIZE " + std::to_string(FieldLayout::kColumns) + "/" + std::to_string(sizeRows) + "\n";
    text += "LIMIT 0/" + std::to_string(built.moves) + "\n";
    text += "COLOR LIMIT " + std::to_string(built.colours.size()) + "\n";
    text += "STARS " + std::to_string(built.stars[0]) + "/" + std::to_string(built.stars[1]) + "/" +
            std::to_string(built.stars[2]) + "\n";
    std::string shots;
    for (int colour : FirstShots(field, built.number))
        shots += (shots.empty() ? "" : "/") + std::to_string(colour);
    text += "RANDOMCOLOR " + shots + "\n";
    text += "COMPLETE " + std::to_string(LevelCurve::Complete(built.target)) + "\n";
    text += "POWERUPS 0/0/0/0\n";
    for (int row = 0; row < field.Rows(); ++row) {
        std::string line;
        for (int col = 0; col < FieldLayout::RowLength(row); ++col)
            line += (col == 0 ? "" : " ") + std::to_string(field.Code({row, col}));
        text += line + "\n";
    }
    return text;
}
