#pragma once
// Smooth seeded value noise, for clouds, stone and water.
#include <array>
#include <cstdint>

class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed);
    /// Smooth noise in 0..1 at (x, y); one lattice cell per unit.
    double At(double x, double y) const;
    /// Sum of octaves, each twice as fine and half as strong; 0..1.
    double Fbm(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;
    std::array<uint8_t, 512> m_perm{};
    std::array<double, 256> m_value{};
};
