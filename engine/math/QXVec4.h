// The homogeneous 4-vector (x, y, z, w) for positions, directions and colours.
// w is 1 for points; each operation states what it does with w. Arithmetic
// is single precision and reads its right-hand operand through element(), so
// any 4-float tuple (a quaternion too) may stand there.
#pragma once

#include "engine/math/QXTuple.h"

struct QXVec4 : QXTuple<4, float> {
    QXVec4() = default; // components zero; callers set them before use
    QXVec4(const QXVec4& other) = default;
    explicit QXVec4(const QXTuple<4, float>& other);
    QXVec4(float x, float y, float z, float w);
    QXVec4& operator=(const QXVec4& other) = default;

    void assignPoint(const QXTuple<4, float>& b); // x, y, z from b; w = 1

    QXVec4& operator+=(const QXTuple<4, float>& b);     // x, y, z only; w kept
    QXVec4& operator-=(const QXTuple<4, float>& b);     // x, y, z only; w kept
    QXVec4& operator*=(float s);                        // x, y, z only; w kept
    QXVec4 operator+(const QXTuple<4, float>& b) const; // w of this
    QXVec4 operator-(const QXTuple<4, float>& b) const; // w of this

    // glUniform4fv with all four components; location -1 uploads nothing.
    void uploadUniform(int location) const;

    // Two lines: prefix "Vector:", then prefix "\t(x, y, z, w) ".
    void print(const std::string& prefix) const override;
};

float dot(const QXTuple<4, float>& a, const QXTuple<4, float>& b);    // x, y, z only
QXVec4 cross(const QXTuple<4, float>& a, const QXTuple<4, float>& b); // w = 1
float lengthSquared(const QXTuple<4, float>& a);                      // x, y, z only
// Divides x, y, z by the length and returns it; the zero vector yields NaNs.
float normalize(QXVec4& a);
// The part of a along v: v scaled by dot(a, v) / lengthSquared(v), w of v; v must not be zero.
QXVec4 projectOnto(const QXTuple<4, float>& a, const QXTuple<4, float>& v);
// The part of a perpendicular to v: a - projectOnto(a, v), w of a.
QXVec4 rejectFrom(const QXTuple<4, float>& a, const QXTuple<4, float>& v);
