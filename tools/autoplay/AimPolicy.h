#pragma once

#include <vector>

#include <glm/vec2.hpp>

class Ball;
class Square;
class creatorBall;

// The autoplayer's judgement of where a shot should settle: the cell whose same-colour group with the
// shot's bubble is the largest one that gets destroyed; failing that, the cell that joins the most
// bubbles of its colour, so that a later shot can burst them; then the highest cell. It reads the
// field through the field builder's cells and their bubbles, and lays out the aims worth trying.
class AimPolicy {
public:
    // How good a settling cell is: the group it completes (0 when too small to be destroyed), else the
    // group it starts (0 when it completes one), then its height. Larger is better.
    struct CellValue {
        int group = 0;
        int started = 0;
        float height = -1.0e9f;
        bool operator<(const CellValue& other) const {
            if (group != other.group) return group < other.group;
            return started != other.started ? started < other.started : height < other.height;
        }
    };

    // The part of the world the pointer may aim at: inside the view, above the lowest aim height.
    struct AimArea {
        glm::vec2 low{0.0f};
        glm::vec2 high{0.0f};
    };

    // `destroyGroup`: the smallest group that is destroyed (3, or 2 with the colour boost).
    AimPolicy(const creatorBall& field, const Ball& shot, int destroyGroup);

    CellValue Value(Square& cell) const;
    // The cell and every placed bubble of the shot's colour joined to it through neighbouring cells.
    int GroupSize(Square& cell) const;

    // A cell a shot may settle in: empty, or holding a placeholder that a passing shot removes.
    static bool IsFree(const Square& cell);
    // A bubble standing on the field: present, not destroyed and not falling.
    static bool IsPlaced(const Ball* ball);

    // World points to aim at, best guess first: straight at each free cell that touches the field (or
    // lies in the top row) and lies inside `area`, by value; then a fan of directions from `launcher`
    // that lets the aiming line find bank shots.
    std::vector<glm::vec2> CandidateAims(glm::vec2 launcher, const AimArea& area) const;

private:
    bool Touches(Square& cell) const;
    bool SameColor(const Ball* ball) const;
    static std::vector<glm::vec2> Fan(glm::vec2 launcher, const AimArea& area);

    const creatorBall& field_;
    const Ball& shot_;
    int destroyGroup_;
};
