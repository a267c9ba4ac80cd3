// QXMat4 in single precision, column-major (element 4 * column + row).
// The inverse works on the transpose's rows, which are this matrix's
// columns, and writes the result back transposed: inverse and transpose
// commute, and the formula reads most clearly by rows.
#include "engine/math/QXMat4.h"

#include <GL/glew.h> // Required for: glUniformMatrix4fv
#include <cmath>     // Required for: std::tan

QXMat4::QXMat4(const QXTuple<16, float>& other) {
    for (int i = 0; i < 16; ++i)
        elements[i] = other.element(i);
}

// The arguments come column by column: m0 to m3 are the first column and m12 to m14 the
// translation, so a call laid out in rows of four reads as the transpose of the usual notation.
QXMat4::QXMat4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7,
               float m8, float m9, float m10, float m11, float m12, float m13, float m14,
               float m15) {
    const float values[16] = {m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15};
    for (int i = 0; i < 16; ++i)
        elements[i] = values[i];
}

// Builds the product b * a in column-vector terms: transforming by the result applies a first and
// then b, so swapping the arguments changes the outcome. Element 12, for example, is b0 * a12 + b4
// * a13 + b8 * a14 + b12 * a15, which is b's first row against a's last column.
QXMat4::QXMat4(const QXTuple<16, float>& a, const QXTuple<16, float>& b) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += b.element(4 * k + row) * a.element(4 * column + k);
            elements[4 * column + row] = sum;
        }
    }
}

void QXMat4::setIdentity() {
    // The diagonal elements are 0, 5, 10 and 15, exactly the multiples of 5.
    for (int i = 0; i < 16; ++i)
        elements[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

QXMat4 QXMat4::identity() {
    QXMat4 m;
    m.setIdentity();
    return m;
}

// Expects a unit quaternion with the scalar part in element 3. Nothing is normalised here: a
// length of 2 would scale the rotation block by 4. For (0, 0, 0.7071, 0.7071), element 0 is 0 and
// element 1 is about 1, so the x axis turns onto y.
QXMat4 QXMat4::fromQuaternion(const QXTuple<4, float>& q) {
    float x = q.element(0), y = q.element(1), z = q.element(2), w = q.element(3);
    return QXMat4(w * w + x * x - y * y - z * z, 2.0f * x * y + 2.0f * w * z,
                  2.0f * x * z - 2.0f * w * y, 0.0f, 2.0f * x * y - 2.0f * w * z,
                  w * w - x * x + y * y - z * z, 2.0f * y * z + 2.0f * w * x, 0.0f,
                  2.0f * x * z + 2.0f * w * y, 2.0f * y * z - 2.0f * w * x,
                  w * w - x * x - y * y + z * z, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

// v's fourth element is ignored. The offset fills the last column, so transform() moves a vector
// with w = 1 and leaves one with w = 0 unmoved.
QXMat4 QXMat4::fromTranslation(const QXTuple<4, float>& v) {
    QXMat4 m = identity();
    m.elements[12] = v.element(0);
    m.elements[13] = v.element(1);
    m.elements[14] = v.element(2);
    return m;
}

// The matrix must be invertible: a zero determinant makes r infinite, and the result then holds
// infinities or NaNs.
QXMat4 QXMat4::inverse() const {
    // a[r][c] is the transpose: row r of a is column r of this matrix.
    const float* e = elements;
    float a00 = e[0], a01 = e[1], a02 = e[2], a03 = e[3];
    float a10 = e[4], a11 = e[5], a12 = e[6], a13 = e[7];
    float a20 = e[8], a21 = e[9], a22 = e[10], a23 = e[11];
    float a30 = e[12], a31 = e[13], a32 = e[14], a33 = e[15];

    // 2 x 2 minors of the first two and of the last two columns.
    float s0 = a00 * a11 - a10 * a01;
    float s1 = a00 * a12 - a10 * a02;
    float s2 = a00 * a13 - a10 * a03;
    float s3 = a01 * a12 - a11 * a02;
    float s4 = a01 * a13 - a11 * a03;
    float s5 = a02 * a13 - a12 * a03;
    float c5 = a22 * a33 - a32 * a23;
    float c4 = a21 * a33 - a31 * a23;
    float c3 = a21 * a32 - a31 * a22;
    float c2 = a20 * a33 - a30 * a23;
    float c1 = a20 * a32 - a30 * a22;
    float c0 = a20 * a31 - a30 * a21;

    // Each s minor is paired with the c minor of the two remaining indices, so s0 (0 and 1) goes
    // with c5 (2 and 3). The twelve minors are used again for the cofactors below.
    float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    float r = 1.0f / determinant;

    return QXMat4((a11 * c5 - a12 * c4 + a13 * c3) * r, (-a01 * c5 + a02 * c4 - a03 * c3) * r,
                  (a31 * s5 - a32 * s4 + a33 * s3) * r, (-a21 * s5 + a22 * s4 - a23 * s3) * r,
                  (-a10 * c5 + a12 * c2 - a13 * c1) * r, (a00 * c5 - a02 * c2 + a03 * c1) * r,
                  (-a30 * s5 + a32 * s2 - a33 * s1) * r, (a20 * s5 - a22 * s2 + a23 * s1) * r,
                  (a10 * c4 - a11 * c2 + a13 * c0) * r, (-a00 * c4 + a01 * c2 - a03 * c0) * r,
                  (a30 * s4 - a31 * s2 + a33 * s0) * r, (-a20 * s4 + a21 * s2 - a23 * s0) * r,
                  (-a10 * c3 + a11 * c1 - a12 * c0) * r, (a00 * c3 - a01 * c1 + a02 * c0) * r,
                  (-a30 * s3 + a31 * s1 - a32 * s0) * r, (a20 * s3 - a21 * s1 + a22 * s0) * r);
}

// fovy is in radians; near and far must differ and aspect must not be 0.
void QXMat4::setPerspective(float fovy, float aspect, float near, float far) {
    float f = 1.0f / std::tan(fovy / 2.0f);
    for (int i = 0; i < 16; ++i)
        elements[i] = 0.0f;
    elements[0] = f / aspect;
    elements[5] = f;
    elements[10] = -(far + near) / (far - near);
    // Makes the resulting w equal to -z, for which element 15 has to stay 0. With near 1 and far
    // 3, elements 10 and 14 are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    elements[11] = -1.0f;
    elements[14] = -2.0f * far * near / (far - near);
}

// Returns w as computed, without dividing by it, so a projected point still needs that division.
QXVec4 QXMat4::transform(const QXTuple<4, float>& v) const {
    float result[4];
    for (int row = 0; row < 4; ++row) {
        result[row] = elements[row] * v.element(0) + elements[4 + row] * v.element(1) +
                      elements[8 + row] * v.element(2) + elements[12 + row] * v.element(3);
    }
    return QXVec4(result[0], result[1], result[2], result[3]);
}

void QXMat4::uploadUniform(int location) const {
    // GL ignores location -1 anyway; skipping the call keeps unbound records
    // usable where no GL context exists.
    if (location == -1) return;
    // GL_FALSE because the elements are already in GL's column-major order. The call writes to the
    // program currently in use, so that program must be bound first.
    glUniformMatrix4fv(location, 1, GL_FALSE, elements);
}

void QXMat4::print(const std::string& prefix) const {
    std::cout << prefix << "Matrix:\n";
    for (int row = 0; row < 4; ++row) {
        // Steps by 4 to print mathematical rows, with the translation at the right, instead of
        // storage order.
        std::cout << prefix << "\t[ " << elements[row] << ", " << elements[4 + row] << ", "
                  << elements[8 + row] << ", " << elements[12 + row] << " ]\n";
    }
}
