#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

ValueNoise::ValueNoise(uint32_t seed) {
    std::mt19937 rng(seed);
    std::array<uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    for (size_t i = 0; i < m_perm.size(); ++i) m_perm[i] = order[i & 255];
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double& v : m_value) v = unit(rng);
}

double ValueNoise::Lattice(int x, int y) const {
    return m_value[m_perm[(m_perm[x & 255] + y) & 511]];
}

double ValueNoise::At(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double u = fade(x - fx), v = fade(y - fy);
    const double top = Lattice(ix, iy) + u * (Lattice(ix + 1, iy) - Lattice(ix, iy));
    const double bottom = Lattice(ix, iy + 1) + u * (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1));
    return top + v * (bottom - top);
}

double ValueNoise::Fbm(double x, double y, int octaves) const {
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * At(x, y);
        total += weight;
        x = x * 2 + 17.3;
        y = y * 2 + 9.1;
        weight *= 0.5;
    }
    return sum / total;
}
