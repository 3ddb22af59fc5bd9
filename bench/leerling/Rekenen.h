#pragma once
// The simulated pupil's own arithmetic: exp, log, a power, the normal quantile and uniform draws,
// written out so that the same seed gives the same bytes with any C library. Only the four basic
// operations, std::sqrt and exact scalings are used: IEEE 754 fixes each of them to the bit.

#include <cstdint>
#include <random>

namespace leerling {

double Exp(double x);
// Natural logarithm; -infinity for 0, NaN for a negative or NaN argument.
double Log(double x);
// x to the power y for x > 0.
double Macht(double x, double y);
// The standard normal quantile: the z with Phi(z) = p, for 0 < p < 1.
double NormaalKwantiel(double p);

// A seeded source of draws. std::mt19937_64's output is fixed by the standard; the conversion to
// a number is ours, never a std:: distribution (those differ between library versions).
class TBron {
public:
    explicit TBron(std::uint64_t zaad) : motor(zaad) {}
    // Uniform in (0, 1): never 0 or 1.
    double Uniform();
    // Standard normal deviate, from the quantile of one uniform draw.
    double Normaal() { return NormaalKwantiel(Uniform()); }
    double Normaal(double gemiddelde, double sd) { return gemiddelde + sd * Normaal(); }
    // Uniform in 0 .. n-1; 0 when n is 0.
    std::uint64_t Geheel(std::uint64_t n);
    std::uint64_t Ruw() { return motor(); }

private:
    std::mt19937_64 motor;
};

// A seed for one purpose from a seed and up to three numbers (a pupil, a schedule, a day): a
// fixed mix, so that each stream stands on its own.
std::uint64_t Mix(std::uint64_t zaad, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0);

} // namespace leerling
