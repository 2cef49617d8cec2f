// SPDX-License-Identifier: Apache-2.0
// A direction or point in three dimensions, extended precision: the sun's direction and the
// obstruction's corners share it.
#pragma once

namespace kavintor::shading {

struct Vector3 {
  long double x = 0, y = 0, z = 0;
};

inline long double dot(const Vector3& a, const Vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator*(long double k, const Vector3& a) { return {k * a.x, k * a.y, k * a.z}; }

}  // namespace kavintor::shading
