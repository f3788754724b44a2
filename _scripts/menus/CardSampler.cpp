// The binomial law by inversion while the mean is small, else by Hoermann's transformed
// rejection with decomposition (BTRD, 1993), which costs a few uniforms whatever n is; the
// multinomial as a chain of binomials, each on what the earlier outcomes left.
#include "_scripts/menus/CardSampler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"

namespace {

// Below this mean inversion walks few steps; above it the rejection's constants hold.
constexpr double kInversionMean = 10.0;

// The Stirling series' remainder: ln k! - (k + 1/2) ln(k + 1) + (k + 1) - ln(2 pi)/2.
double stirlingTail(std::int64_t k) {
    static constexpr std::array<double, 10> table{0.08106146679532726, 0.04134069595540929, 0.02767792568499834,
                                                  0.02079067210376509, 0.01664469118982119, 0.01387612882307075,
                                                  0.01189670994589177, 0.01041126526197209, 0.009255462182712733,
                                                  0.008330563433362871};
    if (k < 10) return table[static_cast<std::size_t>(k)];
    const double kp1 = static_cast<double>(k + 1), kp1sq = kp1 * kp1;
    return (1.0 / 12.0 - (1.0 / 360.0 - 1.0 / 1260.0 / kp1sq) / kp1sq) / kp1;
}

// p <= 0.5, n p < kInversionMean.
std::int64_t byInversion(engine::Random& random, std::int64_t n, double p) {
    const double q = 1.0 - p, s = p / q, a = static_cast<double>(n + 1) * s;
    const double start = std::pow(q, static_cast<double>(n));
    for (;;) {
        double u = random.unit(), r = start;
        std::int64_t x = 0;
        while (u > r && x <= n) {
            u -= r;
            ++x;
            r *= a / static_cast<double>(x) - s;
        }
        if (x <= n) return x;
    }
}

// p <= 0.5, n p >= kInversionMean.
std::int64_t byRejection(engine::Random& random, std::int64_t n, double p) {
    const double nd = static_cast<double>(n), q = 1.0 - p, npq = nd * p * q, spq = std::sqrt(npq);
    const auto m = static_cast<std::int64_t>(std::floor((nd + 1.0) * p));
    const double b = 1.15 + 2.53 * spq, a = -0.0873 + 0.0248 * b + 0.01 * p, c = nd * p + 0.5;
    const double alpha = (2.83 + 5.1 / b) * spq, vr = 0.92 - 4.2 / b, urvr = 0.86 * vr;
    const double r = p / q, nr = (nd + 1.0) * r;
    for (;;) {
        double v = random.unit();
        double u;
        if (v <= urvr) {
            u = v / vr - 0.43;
            return static_cast<std::int64_t>(std::floor((2.0 * a / (0.5 - std::fabs(u)) + b) * u + c));
        }
        if (v >= vr) {
            u = random.unit() - 0.5;
        } else {
            u = v / vr - 0.93;
            u = (u < 0.0 ? -0.5 : 0.5) - u;
            v = random.unit() * vr;
        }
        const double us = 0.5 - std::fabs(u);
        const double kd = std::floor((2.0 * a / us + b) * u + c);
        if (kd < 0.0 || kd > nd) continue;
        const auto k = static_cast<std::int64_t>(kd);
        v = v * alpha / (a / (us * us) + b);
        const std::int64_t km = k > m ? k - m : m - k;
        if (km <= 15) {
            // f(k) / f(m) by its recursion.
            double f = 1.0;
            if (m < k) {
                for (std::int64_t i = m + 1; i <= k; ++i) f *= nr / static_cast<double>(i) - r;
            } else {
                for (std::int64_t i = k + 1; i <= m; ++i) v *= nr / static_cast<double>(i) - r;
            }
            if (v <= f) return k;
            continue;
        }
        v = std::log(v);
        const double kmd = static_cast<double>(km);
        const double rho = (kmd / npq) * (((kmd / 3.0 + 0.625) * kmd + 1.0 / 6.0) / npq + 0.5);
        const double t = -kmd * kmd / (2.0 * npq);
        if (v < t - rho) return k;
        if (v > t + rho) continue;
        const double nm = static_cast<double>(n - m + 1), nk = static_cast<double>(n - k + 1);
        const double h = (static_cast<double>(m) + 0.5) * std::log((static_cast<double>(m) + 1.0) / (r * nm)) +
                         stirlingTail(m) + stirlingTail(n - m);
        if (v <= h + (nd + 1.0) * std::log(nm / nk) + (kd + 0.5) * std::log(nk * r / (kd + 1.0)) - stirlingTail(k) -
                     stirlingTail(n - k))
            return k;
    }
}

}  // namespace

std::int64_t CardSampler::binomial(engine::Random& random, std::int64_t n, double p) {
    if (n <= 0 || !(p > 0.0)) return 0;
    if (p >= 1.0) return n;
    // The laws are written for the rarer outcome; the other is its mirror.
    const bool mirrored = p > 0.5;
    const double rare = mirrored ? 1.0 - p : p;
    const std::int64_t k = static_cast<double>(n) * rare < kInversionMean ? byInversion(random, n, rare)
                                                                           : byRejection(random, n, rare);
    return mirrored ? n - k : k;
}

std::vector<std::int64_t> CardSampler::multinomial(engine::Random& random, std::int64_t n, std::span<const double> weights) {
    std::vector<std::int64_t> counts(weights.size(), 0);
    double left = 0.0;
    for (double w : weights) left += std::max(0.0, w);
    if (!(left > 0.0)) return counts;
    std::int64_t remaining = n;
    for (std::size_t i = 0; i < weights.size() && remaining > 0; ++i) {
        const double w = std::max(0.0, weights[i]);
        // The last outcome with weight takes what is left, so rounding never loses a draw.
        const bool last = std::all_of(weights.begin() + static_cast<std::ptrdiff_t>(i) + 1, weights.end(),
                                      [](double rest) { return !(rest > 0.0); });
        counts[i] = last ? remaining : binomial(random, remaining, w / left);
        remaining -= counts[i];
        left -= w;
    }
    return counts;
}
