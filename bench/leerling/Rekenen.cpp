#include "Rekenen.h"

#include <cmath>
#include <limits>

namespace leerling {

namespace {
// ln 2 in two parts: the first has its low bits zero, so that k * hoog is exact for |k| < 2^11.
constexpr double ln2Hoog = 6.93147180369123816490e-01;
constexpr double ln2Laag = 1.90821492927058770002e-10;
constexpr double invLn2 = 1.44269504088896338700e+00;

// 1/k! for k = 0 to 14, and 1/(2i+1) for i = 0 to 12, each the double nearest the exact value.
constexpr double expTermen[] = {1.0,
                                1.0,
                                1.0 / 2,
                                1.0 / 6,
                                1.0 / 24,
                                1.0 / 120,
                                1.0 / 720,
                                1.0 / 5040,
                                1.0 / 40320,
                                1.0 / 362880,
                                1.0 / 3628800,
                                1.0 / 39916800,
                                1.0 / 479001600,
                                1.0 / 6227020800,
                                1.0 / 87178291200};
constexpr double logTermen[] = {1.0,      1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,
                                1.0 / 11, 1.0 / 13, 1.0 / 15, 1.0 / 17, 1.0 / 19,
                                1.0 / 21, 1.0 / 23, 1.0 / 25};
} // namespace

double Exp(double x) {
    if (x != x) return x;
    if (x > 709.0) return std::numeric_limits<double>::infinity();
    if (x < -745.0) return 0.0;
    // x = k ln 2 + r with |r| <= ln 2 / 2; e^r by its Taylor series to r^14 (the next term is
    // below 1e-17), in Horner's order.
    const double kd = x * invLn2 + (x >= 0 ? 0.5 : -0.5);
    const int k = static_cast<int>(kd);
    const double r = (x - k * ln2Hoog) - k * ln2Laag;
    double som = expTermen[14];
    for (int i = 13; i >= 0; --i)
        som = som * r + expTermen[i];
    return std::ldexp(som, k); // exact scaling by a power of two
}

double Log(double x) {
    if (x != x || x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity()) return x;
    int e = 0;
    double m = std::frexp(x, &e); // exact: x = m 2^e, 0.5 <= m < 1
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --e;
    }
    // ln m = 2 atanh(u), u = (m - 1)/(m + 1), |u| <= 0.172: the odd series to u^25.
    const double u = (m - 1.0) / (m + 1.0);
    const double u2 = u * u;
    double som = 0.0;
    for (int i = 12; i >= 0; --i)
        som = som * u2 + logTermen[i];
    return 2.0 * u * som + e * ln2Laag + e * ln2Hoog;
}

double Macht(double x, double y) { return Exp(y * Log(x)); }

double NormaalKwantiel(double p) {
    // A rational approximation of the quantile in three pieces (relative error about 1e-9):
    // plenty for drawing pupils.
    constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                            1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                            6.680131188771972e+01, -1.328068155288572e+01};
    constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                            -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                            3.754408661907416e+00};
    if (!(p > 0.0 && p < 1.0)) return std::numeric_limits<double>::quiet_NaN();
    constexpr double pLaag = 0.02425;
    if (p < pLaag) {
        const double q = std::sqrt(-2.0 * Log(p));
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    }
    if (p > 1.0 - pLaag) {
        const double q = std::sqrt(-2.0 * Log(1.0 - p));
        return -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    }
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}

double TBron::Uniform() {
    // 53 random bits, shifted off zero by half a step: (k + 0.5) / 2^53.
    const std::uint64_t k = motor() >> 11;
    return (static_cast<double>(k) + 0.5) * 0x1.0p-53;
}

std::uint64_t TBron::Geheel(std::uint64_t n) {
    if (n == 0) return 0;
    // Rejection keeps every value equally likely.
    const std::uint64_t grens =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t r = motor();
    while (r >= grens)
        r = motor();
    return r % n;
}

std::uint64_t Mix(std::uint64_t zaad, std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    // splitmix64's finaliser over the numbers in turn.
    std::uint64_t z = zaad;
    for (const std::uint64_t v : {a, b, c}) {
        z += 0x9e3779b97f4a7c15ULL + v;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
    }
    return z;
}

} // namespace leerling
