// QXQuat arithmetic in single precision: every sine, cosine and arc cosine
// is a float before it is used further. Hamilton products are written out
// so that the argument order of the product constructor stays visible.
#include "engine/math/QXQuat.h"

#include <cmath> // Required for: std::sin, std::cos, std::acos, std::sqrt

namespace {

QXQuat components(float x, float y, float z, float w) {
    QXQuat q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

} // namespace

QXQuat::QXQuat(float angle, float axisX, float axisY, float axisZ) {
    float half = angle / 2.0f;
    float s = std::sin(half);
    x = s * axisX;
    y = s * axisY;
    z = s * axisZ;
    w = std::cos(half);
}

QXQuat::QXQuat(float angle, const QXTuple<4, float>& axis)
    : QXQuat(angle, axis.element(0), axis.element(1), axis.element(2)) {}

QXQuat::QXQuat(const QXTuple<4, float>& a, const QXTuple<4, float>& b) {
    float ax = a.element(0), ay = a.element(1), az = a.element(2), aw = a.element(3);
    float bx = b.element(0), by = b.element(1), bz = b.element(2), bw = b.element(3);
    w = aw * bw - (ax * bx + ay * by + az * bz);
    x = aw * bx + bw * ax + (by * az - bz * ay);
    y = aw * by + bw * ay + (bz * ax - bx * az);
    z = aw * bz + bw * az + (bx * ay - by * ax);
}

void QXQuat::postMultiply(const QXTuple<4, float>& r) {
    *this = QXQuat(r, *this);
}

QXVec4 QXQuat::rotate(const QXTuple<4, float>& v) const {
    QXQuat pure = components(v.element(0), v.element(1), v.element(2), 0.0f);
    QXQuat conjugate = components(-x, -y, -z, w);
    QXQuat r1(pure, *this);   // q (x) P
    QXQuat r2(conjugate, r1); // (q (x) P) (x) q*
    return QXVec4(r2.x, r2.y, r2.z, 1.0f);
}

float QXQuat::normalize() {
    float length = std::sqrt(x * x + y * y + z * z + w * w);
    x /= length;
    y /= length;
    z /= length;
    w /= length;
    return length;
}

QXQuat& QXQuat::operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
}

QXQuat QXQuat::operator*(float s) const {
    QXQuat result(*this);
    result *= s;
    return result;
}

QXQuat QXQuat::operator/(float s) const {
    return components(x / s, y / s, z / s, w / s);
}

QXQuat& QXQuat::operator+=(const QXTuple<4, float>& r) {
    x += r.element(0);
    y += r.element(1);
    z += r.element(2);
    w += r.element(3);
    return *this;
}

QXQuat QXQuat::operator+(const QXTuple<4, float>& r) const {
    QXQuat result(*this);
    result += r;
    return result;
}

void QXQuat::print(const std::string& prefix) const {
    std::cout << prefix << "Quaternion:\n"
              << prefix << "\tScalar: " << w << "\n"
              << prefix << "\tVector: (" << x << ", " << y << ", " << z << ") \n";
}

QXQuat operator*(float s, const QXQuat& q) {
    return q * s;
}

float dot(const QXQuat& q, const QXQuat& r) {
    return q.x * r.x + q.y * r.y + q.z * r.z + q.w * r.w;
}

QXQuat slerp(const QXQuat& q0, const QXQuat& q1, float t) {
    float d = dot(q0, q1);
    // Near-parallel quaternions (and a NaN dot) blend linearly: sin(theta)
    // would be too small to divide by safely.
    if (d < 0.9f) {
        float theta = std::acos(d);
        return (std::sin((1.0f - t) * theta) * q0 + std::sin(t * theta) * q1) / std::sin(theta);
    }
    return (1.0f - t) * q0 + t * q1;
}
