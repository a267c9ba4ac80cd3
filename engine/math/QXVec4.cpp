// QXVec4 arithmetic in single precision. The right-hand operand is read
// through element() (so any 4-float tuple works); this vector's own fields
// are written directly.
#include "engine/math/QXVec4.h"

#include <GL/glew.h> // Required for: glUniform4fv
#include <cmath>     // Required for: std::sqrt

QXVec4::QXVec4(const QXTuple<4, float>& other) {
    for (int i = 0; i < 4; ++i)
        elements[i] = other.element(i);
}

QXVec4::QXVec4(float x, float y, float z, float w) {
    // The parameters hide the fields of the same name, so this-> is needed to reach the fields.
    this->x = x;
    this->y = y;
    this->z = z;
    this->w = w;
}

void QXVec4::assignPoint(const QXTuple<4, float>& b) {
    x = b.element(0);
    y = b.element(1);
    z = b.element(2);
    w = 1.0f;
}

// Leaving w alone keeps points as points: (1, 2, 3, 1) += (4, 5, 6, 1) gives (5, 7, 9, 1), not w =
// 2.
QXVec4& QXVec4::operator+=(const QXTuple<4, float>& b) {
    x += b.element(0);
    y += b.element(1);
    z += b.element(2);
    return *this;
}

QXVec4& QXVec4::operator-=(const QXTuple<4, float>& b) {
    x -= b.element(0);
    y -= b.element(1);
    z -= b.element(2);
    return *this;
}

QXVec4& QXVec4::operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

QXVec4 QXVec4::operator+(const QXTuple<4, float>& b) const {
    QXVec4 result(*this);
    result += b;
    return result;
}

QXVec4 QXVec4::operator-(const QXTuple<4, float>& b) const {
    QXVec4 result(*this);
    result -= b;
    return result;
}

void QXVec4::uploadUniform(int location) const {
    // GL ignores location -1 anyway; skipping the call keeps unbound records
    // usable where no GL context exists.
    if (location == -1) return;
    // elements shares its storage with x, y, z and w, so values written through the named fields
    // are what GL reads here.
    glUniform4fv(location, 1, elements);
}

void QXVec4::print(const std::string& prefix) const {
    std::cout << prefix << "Vector:\n"
              << prefix << "\t(" << x << ", " << y << ", " << z << ", " << w << ") \n";
}

// Two QXQuat arguments pick the four-component overload in QXQuat.h instead, where that header is
// included. lengthSquared() calls this version even for a quaternion and so leaves out its w.
float dot(const QXTuple<4, float>& a, const QXTuple<4, float>& b) {
    return a.element(0) * b.element(0) + a.element(1) * b.element(1) + a.element(2) * b.element(2);
}

// Argument order sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them gives
// (0, 0, -1).
QXVec4 cross(const QXTuple<4, float>& a, const QXTuple<4, float>& b) {
    return QXVec4(a.element(1) * b.element(2) - a.element(2) * b.element(1),
                  a.element(2) * b.element(0) - a.element(0) * b.element(2),
                  a.element(0) * b.element(1) - a.element(1) * b.element(0), 1.0f);
}

float lengthSquared(const QXTuple<4, float>& a) {
    return dot(a, a);
}

// w stays as it was: (3, 4, 0, 1) becomes (0.6, 0.8, 0, 1) and 5 is returned.
float normalize(QXVec4& a) {
    float length = std::sqrt(lengthSquared(a));
    a.x /= length;
    a.y /= length;
    a.z /= length;
    return length;
}

QXVec4 projectOnto(const QXTuple<4, float>& a, const QXTuple<4, float>& v) {
    // Dividing by the squared length means v need not be a unit vector. For a = (3, 4, 0) and v =
    // (2, 0, 0) the scale is 6 / 4 = 1.5 and the result (3, 0, 0), which leaves (0, 4, 0) for
    // rejectFrom().
    float scale = dot(a, v) / lengthSquared(v);
    return QXVec4(v.element(0) * scale, v.element(1) * scale, v.element(2) * scale, v.element(3));
}

QXVec4 rejectFrom(const QXTuple<4, float>& a, const QXTuple<4, float>& v) {
    // The tuple a has no minus operator, so it is copied into a QXVec4 first, which also carries
    // its w into the result.
    return QXVec4(a) - projectOnto(a, v);
}
