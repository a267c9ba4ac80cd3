// The shared sense-think-act loop of the animated enemies, their sight test
// and their grid path search. Distances are world units; grid cells are 30
// units on world x and z, and the path maps cover the arena square 0..600.
// Patrol targets come from the world's play generator, which the level
// scene seeds once and nothing that only shows draws from.
#include "game/enemies/VOIntelligence.h"

#include <cmath>   // Required for: std::floor, std::trunc, std::fabs, std::atan2, std::sqrt
#include <cstring> // Required for: std::memset

#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsObject.h"

namespace {

constexpr int32_t gridCells = RYWorld::pathGridSize;
constexpr int32_t blockedMap = 0;
constexpr int32_t visitedMap = 1;
constexpr int32_t patrolTries = 3;
// centreInCell closes a fiftieth of the gap to the centre per pass.
constexpr float centringPull = 50.0f;
// cellCorrection is a full unit of pull when half a cell off centre.
constexpr float correctionScale = 15.0f;

// The cell of a coordinate, far-off, infinite and NaN values held to a range
// an int can hold, so comparing cells of wild positions stays defined.
int32_t cellOf(float v) {
    constexpr float limit = 1.0e6f;
    float cell = std::floor(v / VOIntelligence::cellSize);
    if (!(cell >= -limit)) cell = -limit; // NaN lands here too
    if (cell > limit) cell = limit;
    return static_cast<int32_t>(cell);
}

// The cell on the path maps: outside cells are held to the nearest edge cell.
int32_t mapCellOf(float v) {
    const int32_t cell = cellOf(v);
    if (cell < 0) return 0;
    if (cell >= gridCells) return gridCells - 1;
    return cell;
}

QXVec4 stepVector(int32_t code) {
    switch (code) {
    case VOIntelligence::PlusX:
        return QXVec4(1.0f, 0.0f, 0.0f, 1.0f);
    case VOIntelligence::MinusX:
        return QXVec4(-1.0f, 0.0f, 0.0f, 1.0f);
    case VOIntelligence::PlusZ:
        return QXVec4(0.0f, 0.0f, 1.0f, 1.0f);
    case VOIntelligence::MinusZ:
        return QXVec4(0.0f, 0.0f, -1.0f, 1.0f);
    default:
        return QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

QXVec4 scaled(const QXVec4& v, float s) {
    return QXVec4(v.x * s, v.y * s, v.z * s, 1.0f);
}

bool isZero(const QXVec4& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

} // namespace

void VOIntelligence::setUpBody(float halfX, float halfY, float halfZ, float bodyMobility,
                               int32_t bodyKind) {
    orientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    boxMin = QXVec4(-halfX, -halfY, -halfZ, 1.0f);
    boxMax = QXVec4(halfX, halfY, halfZ, 1.0f);
    mobility = bodyMobility;
    kind = bodyKind;
    collidable = true;
    gravity = true;
    aiState = VOAiState::Unaware;
    dead = false;
}

void VOIntelligence::countActive(int32_t& activeCounter, int32_t activeSound) {
    activeCounter += 1;
    if (activeCounter < activeSoundPeriod) return;
    playSound(activeSound);
    activeCounter = 0;
}

void VOIntelligence::searchOnFoot(int32_t& activeCounter, int32_t activeSound) {
    countActive(activeCounter, activeSound);
    wander();
    face();
}

void VOIntelligence::pursueOnFoot(int32_t& activeCounter, int32_t activeSound) {
    countActive(activeCounter, activeSound);
    chase();
    face();
}

void VOIntelligence::finishUpdate() {
    if (!dead) {
        perceive();
        think();
        act();
    }
    keepInArena();
    RYGameObject::update();
}

void VOIntelligence::setUpIntelligence(RYPhysicsWorld* physicsWorld, RYWorld* world,
                                       RYMainCharacter* player, int32_t reserved, int32_t lowerX,
                                       int32_t lowerY, int32_t upperX, int32_t upperY) {
    this->reserved = reserved;
    this->player = player;
    delay = 0;
    hasDestination = false;
    seesPlayer = false;
    dead = false;
    attacking = false;
    // world, physics world, number (= id), supported, touched, physics object.
    registerWith(physicsWorld, world);
    for (float& range : attackRanges)
        range = 0.0f;
    areaLowerX = lowerX;
    areaLowerY = lowerY;
    areaUpperX = upperX;
    areaUpperY = upperY;
}

void VOIntelligence::perceive() {
    if (!player) {
        seesPlayer = false;
        attackChoice = 0;
        return;
    }
    const QXVec4& target = player->position;
    const QXVec4 toPlayer = target - position;
    const float d = std::sqrt(lengthSquared(toPlayer));
    if (sightRange() > d && canSee()) {
        hasDestination = true;
        seesPlayer = true;
        destination = cellCentre(target);
    } else {
        seesPlayer = false;
    }
    const float ax = destination.x - position.x, az = destination.z - position.z;
    if (std::sqrt(ax * ax + az * az) <= arrivalDistance) hasDestination = false;

    // Bands from the nearest (attack 3) outward; the band between R2 and R1
    // holds no attack. A range of 0 is no band at all, so an enemy with only
    // R0 attacks even at distance 0 rather than entering an attack it lacks.
    attackChoice = 0;
    const bool linedUp =
        std::fabs(toPlayer.x) < lineUpTolerance || std::fabs(toPlayer.z) < lineUpTolerance;
    if (!linedUp) return;
    auto within = [&](int32_t index) {
        const float range = attackRange(index);
        return range > 0.0f && d <= range;
    };
    if (within(3))
        attackChoice = 3;
    else if (within(2))
        attackChoice = 2;
    else if (within(1))
        attackChoice = 0;
    else if (within(0))
        attackChoice = 1;
}

void VOIntelligence::think() {
    if (aiState == VOAiState::Unaware && seesPlayer) aiState = VOAiState::Alerted;
    if (aiState == VOAiState::Searching && seesPlayer) aiState = VOAiState::Engaged;
    if (aiState == VOAiState::Engaged) {
        if (attackChoice >= 1 && attackChoice <= 3) {
            aiState = VOAiState::FirstAttack + (attackChoice - 1);
            attacking = true;
        }
        // Losing sight wins over an attack chosen just now.
        if (!seesPlayer) aiState = VOAiState::Searching;
    }
    const bool inAttack = aiState == VOAiState::FirstAttack || aiState == VOAiState::SecondAttack ||
                          aiState == VOAiState::ThirdAttack;
    if (inAttack && !attacking && delay == 0) aiState = VOAiState::Engaged;
}

void VOIntelligence::act() {
    if (delay > 0) {
        --delay;
        return;
    }
    // Each test sees the state the previous one left, so the pass of the
    // first sighting runs onSight and then search.
    if (aiState == VOAiState::Unaware) idle();
    if (aiState == VOAiState::Alerted) {
        onSight();
        aiState = VOAiState::Searching;
    }
    if (aiState == VOAiState::Searching) search();
    if (aiState == VOAiState::Engaged) pursue();
    if (aiState == VOAiState::FirstAttack) attack();
    if (aiState == VOAiState::SecondAttack) attack2();
    if (aiState == VOAiState::ThirdAttack) attack3();
}

QXVec4 VOIntelligence::pathStep(const QXVec4& target) {
    const QXVec4 none(0.0f, 0.0f, 0.0f, 1.0f);
    if (!world) return none;
    std::memset(world->pathGrid, 0, sizeof(world->pathGrid));
    uint8_t(&blocked)[gridCells][gridCells] = world->pathGrid[blockedMap];
    uint8_t(&visited)[gridCells][gridCells] = world->pathGrid[visitedMap];

    const RYGameObject* hunted = player;
    const int32_t targetX = cellOf(target.x), targetZ = cellOf(target.z);
    for (const auto& entry : world->objects) {
        const RYGameObject* other = entry.second;
        if (other == this || other == hunted) continue;
        if (!(std::fabs(other->position.y - position.y) < obstacleHeight)) continue;
        // Whatever stands in the goal's cell (the player's cell when
        // chasing) never hides the goal.
        if (cellOf(other->position.x) == targetX && cellOf(other->position.z) == targetZ) continue;
        blocked[mapCellOf(other->position.x)][mapCellOf(other->position.z)] = 1;
    }

    struct Node {
        int32_t x, z, firstMove;
    };
    // Every cell is queued at most once, so 400 entries always suffice.
    Node queue[gridCells * gridCells];
    int32_t head = 0, tail = 0;
    const int32_t startX = mapCellOf(position.x), startZ = mapCellOf(position.z);
    const int32_t goalX = mapCellOf(target.x), goalZ = mapCellOf(target.z);
    queue[tail++] = {startX, startZ, NoStep};
    visited[startX][startZ] = 1;

    struct Neighbour {
        int32_t dx, dz, code;
    };
    const Neighbour xFirst[4] = {{1, 0, PlusX}, {-1, 0, MinusX}, {0, 1, PlusZ}, {0, -1, MinusZ}};
    const Neighbour zFirst[4] = {{0, 1, PlusZ}, {0, -1, MinusZ}, {1, 0, PlusX}, {-1, 0, MinusX}};
    const int32_t spanX = startX > goalX ? startX - goalX : goalX - startX;
    const int32_t spanZ = startZ > goalZ ? startZ - goalZ : goalZ - startZ;
    const Neighbour* order = spanX < spanZ ? xFirst : zFirst;

    while (head < tail) {
        const Node node = queue[head++];
        if (node.x == goalX && node.z == goalZ) return stepVector(node.firstMove);
        for (int32_t n = 0; n < 4; ++n) {
            const int32_t x = node.x + order[n].dx, z = node.z + order[n].dz;
            if (x < 0 || x >= gridCells || z < 0 || z >= gridCells) continue;
            if (blocked[x][z] || visited[x][z]) continue;
            visited[x][z] = 1;
            queue[tail++] = {x, z, node.firstMove == NoStep ? order[n].code : node.firstMove};
        }
    }
    return none;
}

QXVec4 VOIntelligence::cellCorrection() {
    const QXVec4 centre = cellCentre(position);
    return QXVec4((centre.x - position.x) / correctionScale, 0.0f,
                  (centre.z - position.z) / correctionScale, 1.0f);
}

QXVec4 VOIntelligence::stepToward(const QXVec4& target) {
    const QXVec4 step = pathStep(target);
    const QXVec4 correction = cellCorrection();
    if (isZero(step)) {
        hasDestination = false;
        return QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
    // Only the pull across the step is kept: the enemy moves along the grid
    // line through the cell centres instead of being held back in its cell.
    const QXVec4 across = correction - scaled(step, dot(correction, step));
    return step + across;
}

float VOIntelligence::attackRange(int32_t index) {
    return index >= 0 && index < 4 ? attackRanges[index] : 0.0f;
}

bool VOIntelligence::canSee() {
    if (!player || !world) return true;
    const RYGameObject* hunted = player;
    const QXVec4 s = position;
    const QXVec4 line = player->position - s;
    const float lineSquared = lengthSquared(line);
    // Standing on the player: nothing can be between the two.
    if (!(lineSquared > 0.0f)) return true;
    const float reach = std::sqrt(lineSquared);
    for (const auto& entry : world->objects) {
        const RYGameObject* other = entry.second;
        if (other == this || other == hunted) continue;
        const QXVec4 fromEnemy = other->position - s;
        const QXVec4 fromPlayer = other->position - player->position;
        if (std::sqrt(lengthSquared(fromEnemy)) > reach) continue;
        if (std::sqrt(lengthSquared(fromPlayer)) > reach) continue;
        const float along = dot(line, fromEnemy);
        const float offLineSquared = lengthSquared(fromEnemy) - along * along / lineSquared;
        if (lengthSquared(other->boxMax) > offLineSquared) return false;
    }
    return true;
}

int32_t VOIntelligence::healthLeft() const {
    return health;
}

void VOIntelligence::wander() {
    if (!hasDestination) {
        // In float: bounds from a script may be far apart enough to overflow an int.
        const float spanX =
            cellSize * (static_cast<float>(areaUpperX) - static_cast<float>(areaLowerX));
        const float spanZ =
            cellSize * (static_cast<float>(areaUpperY) - static_cast<float>(areaLowerY));
        const float lowX = cellSize * static_cast<float>(areaLowerX);
        const float lowZ = cellSize * static_cast<float>(areaLowerY);
        for (int32_t attempt = 0; attempt < patrolTries; ++attempt) {
            const float x = world->playRandom.fraction() * spanX + lowX;
            const float z = world->playRandom.fraction() * spanZ + lowZ;
            destination = cellCentre(QXVec4(x, 0.0f, z, 1.0f));
            if (!isZero(pathStep(destination))) break;
        }
        // Also after three failures: stepToward drops it again, and the next
        // search draws anew.
        hasDestination = true;
    }
    const QXVec4 direction = stepToward(destination);
    heading = direction;
    applyImpulse(scaled(direction, wanderSpeed()));
    heading = dominantAxis(heading);
}

void VOIntelligence::chase() {
    if (!player) return;
    const QXVec4 direction = stepToward(player->position);
    heading = direction;
    applyImpulse(scaled(direction, chaseSpeed()));
    heading = dominantAxis(heading);
}

void VOIntelligence::face() {
    orientation = QXQuat(std::atan2(heading.x, heading.z), 0.0f, 1.0f, 0.0f);
}

QXVec4 VOIntelligence::dominantAxis(const QXVec4& v) {
    if (std::fabs(v.z) < std::fabs(v.x)) return QXVec4(v.x, 0.0f, 0.0f, 1.0f);
    return QXVec4(0.0f, 0.0f, v.z, 1.0f);
}

void VOIntelligence::centreInCell() {
    if (!physicsObject) return;
    const QXVec4 centre(std::trunc(position.x / cellSize) * cellSize + cellSize / 2.0f, position.y,
                        std::trunc(position.z / cellSize) * cellSize + cellSize / 2.0f, 1.0f);
    const QXVec4& at = physicsObject->position;
    applyImpulse(QXVec4((centre.x - at.x) / centringPull, (centre.y - at.y) / centringPull,
                        (centre.z - at.z) / centringPull, 1.0f));
}

QXVec4 VOIntelligence::cellCentre(const QXVec4& p) {
    return QXVec4(std::floor(p.x / cellSize) * cellSize + cellSize / 2.0f, p.y,
                  std::floor(p.z / cellSize) * cellSize + cellSize / 2.0f, 1.0f);
}
