// 4 x 4 float matrix in OpenGL's layout: column-major, element index =
// 4 * column + row, column vectors (M * v), translation in elements 12-14.
// Matrices go to shaders as they are, without transposing.
#pragma once

#include "engine/math/QXTuple.h"
#include "engine/math/QXVec4.h"

struct QXMat4 : QXTuple<16, float> {
    QXMat4() = default; // all elements zero; callers set them before use
    QXMat4(const QXMat4& other) = default;
    QXMat4(const QXTuple<16, float>& other);
    // The values in storage order: m0..m3 are the first column.
    QXMat4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8,
           float m9, float m10, float m11, float m12, float m13, float m14, float m15);
    // The product b * a: note the second argument stands on the left.
    QXMat4(const QXTuple<16, float>& a, const QXTuple<16, float>& b);
    QXMat4& operator=(const QXMat4& other) = default;

    void setIdentity();
    static QXMat4 identity();
    // Rotation matrix of q, written without assuming that q has unit length.
    static QXMat4 fromQuaternion(const QXTuple<4, float>& q);
    static QXMat4 fromTranslation(const QXTuple<4, float>& v); // x, y, z of v
    // General inverse by cofactors. A singular matrix gives infinite or NaN elements.
    QXMat4 inverse() const;
    // Overwrites every element; fovy in radians, eye space looking down -z.
    void setPerspective(float fovy, float aspect, float near, float far);
    QXVec4 transform(const QXTuple<4, float>& v) const; // all four rows, no division by w

    // glUniformMatrix4fv(location, 1, GL_FALSE, elements); location -1 uploads nothing.
    void uploadUniform(int location) const;

    // prefix "Matrix:", then one line per row: prefix "\t[ a, b, c, d ]".
    void print(const std::string& prefix) const override;
};

inline QXVec4 operator*(const QXMat4& m, const QXTuple<4, float>& v) {
    return m.transform(v);
}
