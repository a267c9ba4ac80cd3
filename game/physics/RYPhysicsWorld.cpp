// The physics step: a first sweep integrates, applies the floor and bins
// every object by its centre; a second sweep lets each movable, collidable
// object push itself out of its neighbours, exchanging velocity along the
// separating axis, then damps objects under gravity. A pair is resolved from
// the side of whichever object comes first in the list.
#include "game/physics/RYPhysicsWorld.h"

#include <cmath> // Required for: std::floor

#include "game/physics/RYPhysicalProperties.h"

namespace {

// Restitution along the contact axis: half the closing speed comes back.
constexpr float restitution = 0.5f;
// Pushed-apart boxes end this far apart, so the same pair does not count as
// touching again within the step.
constexpr float separationSlack = 0.0001f;
// Velocity kept per step by objects under gravity (air and ground friction in one).
constexpr float damping = 0.9f;

// Cell offsets a box can reach on one axis: its extent in cells, rounded,
// plus one cell of margin, since neighbours are binned by their centre only.
// Bounded by the grid's size, since farther offsets are never valid cells
// (and a NaN box must not become an int).
int lowOffset(float boxMin, float cellSize, int cells) {
    float offset = std::floor(boxMin / cellSize + 0.5f) - 1.0f;
    if (!(offset > static_cast<float>(-cells))) return -cells;
    if (offset > static_cast<float>(cells)) return cells;
    return static_cast<int>(offset);
}

int highOffset(float boxMax, float cellSize, int cells) {
    float offset = std::floor(boxMax / cellSize + 0.5f) + 1.0f;
    if (!(offset < static_cast<float>(cells))) return cells;
    if (offset < static_cast<float>(-cells)) return -cells;
    return static_cast<int>(offset);
}

} // namespace

RYPhysicsWorld::~RYPhysicsWorld() {
    for (RYPhysicsObject* object : objects)
        delete object;
}

void RYPhysicsWorld::configure(const QXVec4& gravity, const QXVec4& boundsMin,
                               const QXVec4& boundsMax) {
    this->gravity.assignPoint(gravity);
    this->boundsMin.assignPoint(boundsMin);
    this->boundsMax.assignPoint(boundsMax);
    grid.build(this->boundsMin, this->boundsMax, cellSize);
}

RYPhysicsObject* RYPhysicsWorld::registerObject(const QXVec4& position,
                                                RYPhysicalProperties* properties) {
    RYPhysicsObject* object = new RYPhysicsObject;
    object->properties = properties;
    object->position.assignPoint(position);
    object->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    object->node = objects.insert(objects.end(), object);
    return object;
}

void RYPhysicsWorld::unregisterObject(RYPhysicsObject* object) {
    if (!object) return;
    objects.erase(object->node);
    // The cells keep this step's binning until the next step, and the frame
    // draws in between (the player's shadow probe reads the cells): take the
    // record out of them so nothing reads it after it is freed.
    grid.forget(object);
    delete object;
}

void RYPhysicsWorld::step() {
    grid.clearCells();
    integrateAndBin();
    collideAndDamp();
}

void RYPhysicsWorld::integrateAndBin() {
    for (RYPhysicsObject* o : objects) {
        const RYPhysicalProperties& p = *o->properties;
        QXVec4& position = o->position;
        QXVec4& velocity = o->velocity;
        if (p.mobility != 0.0f) {
            if (p.gravity) {
                velocity.x += gravity.x;
                velocity.y += gravity.y;
                velocity.z += gravity.z;
            }
            position.x += velocity.x;
            position.y += velocity.y;
            position.z += velocity.z;
        }
        if (boundsMin.y > position.y + p.boxMin.y) {
            position.y = boundsMin.y - p.boxMin.y;
            if (velocity.y < 0.0f) velocity.y *= -restitution;
        }
        const RYPhysicsCellIndex index = grid.cellIndex(position);
        if (grid.isValidIndex(index.i, index.j, index.k)) grid.bin(index, o);
    }
}

void RYPhysicsWorld::collideAndDamp() {
    for (RYPhysicsObject* p : objects) {
        const RYPhysicalProperties& properties = *p->properties;
        if (properties.mobility > 0.0f && properties.collidable) collideWithNeighbours(*p);
        if (properties.gravity) {
            p->velocity.x *= damping;
            p->velocity.y *= damping;
            p->velocity.z *= damping;
        }
    }
}

void RYPhysicsWorld::collideWithNeighbours(RYPhysicsObject& p) {
    const RYPhysicalProperties& P = *p.properties;
    const int loX = lowOffset(P.boxMin.x, cellSize, grid.nx);
    const int loY = lowOffset(P.boxMin.y, cellSize, grid.ny);
    const int loZ = lowOffset(P.boxMin.z, cellSize, grid.nz);
    const int hiX = highOffset(P.boxMax.x, cellSize, grid.nx);
    const int hiY = highOffset(P.boxMax.y, cellSize, grid.ny);
    const int hiZ = highOffset(P.boxMax.z, cellSize, grid.nz);
    QXPenetration3D result;
    // p's cell is taken afresh after every resolution, which moves p while
    // its neighbourhood is still being scanned.
    RYPhysicsCellIndex index = grid.cellIndex(p.position);
    for (int di = loX; di <= hiX; ++di) {
        for (int dj = loY; dj <= hiY; ++dj) {
            for (int dk = loZ; dk <= hiZ; ++dk) {
                if (!grid.isValidIndex(index.i + di, index.j + dj, index.k + dk)) continue;
                const RYPhysicsCell& cell = grid.cellAt(index.i + di, index.j + dj, index.k + dk);
                const int entries = cell.size();
                for (int n = 0; n < entries; ++n) {
                    RYPhysicsObject* q = cell.elements[n];
                    if (q == &p || !q->properties->collidable) continue;
                    const RYPhysicalProperties& Q = *q->properties;
                    penetrate(result, p.position, P.boxMin, P.boxMax, q->position, Q.boxMin,
                              Q.boxMax);
                    if (!result.exists) continue;
                    resolve(p, *q, result);
                    index = grid.cellIndex(p.position);
                }
            }
        }
    }
}

void RYPhysicsWorld::resolve(RYPhysicsObject& p, RYPhysicsObject& q,
                             const QXPenetration3D& result) {
    const RYPhysicalProperties& P = *p.properties;
    const RYPhysicalProperties& Q = *q.properties;
    const int a = result.axis;
    const float s = static_cast<float>(result.elements[a].direction);
    const float push = result.elements[a].depth + separationSlack;

    // r is p's share of the separation (mobility is inverse mass); an
    // immovable q gives r = 1, so p takes all of it.
    const float r = P.mobility / (P.mobility + Q.mobility);
    p.position.elements[a] -= r * push * s;
    q.position.elements[a] += (1.0f - r) * push * s;

    // Momentum-weighted common velocity along the axis; each side bounces
    // back from it by the restitution.
    const float pv = p.velocity.elements[a];
    const float qv = q.velocity.elements[a];
    const float common = (1.0f - r) * pv + r * qv;
    q.velocity.elements[a] = common + restitution * (common - qv);
    p.velocity.elements[a] = common + restitution * (common - pv);

    RYPhysicsCollision record;
    record.kindA = P.kind;
    record.numberA = P.number;
    record.kindB = Q.kind;
    record.numberB = Q.number;
    record.axis = a;
    collisions.add(record);
}
