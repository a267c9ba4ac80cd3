// Orientation quaternion: elements x, y, z (vector part) then w (scalar).
// Products follow Hamilton's convention; nothing renormalises automatically,
// so callers that accumulate rotations call normalize() themselves.
// Identity: QXQuat(0.0f, 0.0f, 0.0f, 1.0f) (angle 0, any axis).
#pragma once

#include "engine/math/QXTuple.h"
#include "engine/math/QXVec4.h"

struct QXQuat : QXTuple<4, float> {
    QXQuat() = default; // components zero; callers set them before use
    QXQuat(const QXQuat& other) = default;
    // Rotation by angle radians about the axis (axis not normalised):
    // w = cos(angle / 2), (x, y, z) = sin(angle / 2) * axis.
    QXQuat(float angle, float axisX, float axisY, float axisZ);
    QXQuat(float angle, const QXTuple<4, float>& axis);
    // The Hamilton product b (x) a: rotating by the result applies a first, then b.
    QXQuat(const QXTuple<4, float>& a, const QXTuple<4, float>& b);
    QXQuat& operator=(const QXQuat& other) = default;

    void postMultiply(const QXTuple<4, float>& r); // this <- this (x) r
    // q (x) (v.x, v.y, v.z, 0) (x) q*, returned with w = 1; a rotation only for unit q.
    QXVec4 rotate(const QXTuple<4, float>& v) const;
    float normalize(); // divides all four by the length and returns it; zero yields NaNs

    QXQuat& operator*=(float s);
    QXQuat operator*(float s) const;
    QXQuat operator/(float s) const;
    QXQuat& operator+=(const QXTuple<4, float>& r);
    QXQuat operator+(const QXTuple<4, float>& r) const;

    // Three lines: prefix "Quaternion:", prefix "\tScalar: w", prefix "\tVector: (x, y, z) ".
    void print(const std::string& prefix) const override;
};

QXQuat operator*(float s, const QXQuat& q);
float dot(const QXQuat& q, const QXQuat& r); // all four components
// Spherical interpolation for dot < 0.9, else a linear blend that is not
// renormalised. No sign flip: a negative dot takes the longer arc.
QXQuat slerp(const QXQuat& q0, const QXQuat& q1, float t);
