#include "astro/core/delta_t.h"

#include <cmath>

#include "astro/core/delta_t_observed.h"

namespace chronel {
namespace {

// The long-term parabola of Morrison & Stephenson (2004), seconds.
double LongTermParabola(double y) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

// Its rate, seconds a year.
double LongTermParabolaRate(double y) { return 64 * (y - 1820) / 10000; }

// Horner evaluation of c[0] + c[1] x + c[2] x^2 + ...
template <int N>
double Polynomial(const double (&c)[N], double x) {
    double sum = 0.0;
    for (int i = N - 1; i >= 0; --i) sum = sum * x + c[i];
    return sum;
}

// Espenak & Meeus (2006) before the observed table: their pieces for -500..500 and
// 500..1600, the latter carried on to 1620 (where it gives 113 s) for the blend.
double EspenakMeeus(double y) {
    if (y < -500) return LongTermParabola(y);
    if (y < 500) {
        static constexpr double c[] = {10583.6,      -1014.41,     33.78311,    -5.952053,
                                       -0.1798452,   0.022174192,  0.0090316521};
        return Polynomial(c, y / 100);
    }
    static constexpr double c[] = {1574.2,      -556.01,      71.23472,    0.319781,
                                   -0.8503463,  -0.005050998, 0.0083572073};
    return Polynomial(c, (y - 1000) / 100);
}

// The cubic through (0, p0) and (1, p1) with slopes m0 and m1 per unit of t (Hermite form).
double HermiteCubic(double t, double p0, double m0, double p1, double m1) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 +
           (t3 - t2) * m1;
}

// The observed nodes: the new years 1620..2026, then the latest measurement.
constexpr int kNodes = kObservedDeltaTNewYears + 1;

double NodeYear(int i) {
    return i < kObservedDeltaTNewYears ? kObservedDeltaTFirstYear + i
                                       : kLatestObservedDeltaT.decimalYear;
}

double NodeSeconds(int i) {
    return i < kObservedDeltaTNewYears ? kObservedDeltaTAtNewYear[i]
                                       : kLatestObservedDeltaT.seconds;
}

double Secant(int i) {
    return (NodeSeconds(i + 1) - NodeSeconds(i)) / (NodeYear(i + 1) - NodeYear(i));
}

// The rate at node i, seconds a year: at an end the end interval's secant; inside, the
// harmonic mean of the two neighbouring secants, or zero where ΔT turns (Fritsch & Butland,
// which keeps each interval's cubic within its two values).
double NodeRate(int i) {
    if (i == 0) return Secant(0);
    if (i == kNodes - 1) return Secant(kNodes - 2);
    const double before = Secant(i - 1);
    const double after = Secant(i);
    if (before * after <= 0) return 0;
    return 2 / (1 / before + 1 / after);
}

double Observed(double y) {
    int i = static_cast<int>(std::floor(y)) - kObservedDeltaTFirstYear;
    if (i > kNodes - 2) i = kNodes - 2;
    const double width = NodeYear(i + 1) - NodeYear(i);
    return HermiteCubic((y - NodeYear(i)) / width, NodeSeconds(i), NodeRate(i) * width,
                        NodeSeconds(i + 1), NodeRate(i + 1) * width);
}

constexpr double kBlendFromYear = 1600;     // Espenak & Meeus alone before this
constexpr double kParabolaFromYear = 2150;  // the long-term parabola alone after this

}  // namespace

double DeltaTSeconds(double y) {
    if (y < kBlendFromYear) return EspenakMeeus(y);
    if (y < kObservedDeltaTFirstYear) {
        // Shift Espenak & Meeus by a growing part of their difference at 1620.
        const double first = kObservedDeltaTFirstYear;
        const double w = (y - kBlendFromYear) / (first - kBlendFromYear);
        const double step = kObservedDeltaTAtNewYear[0] - EspenakMeeus(first);
        return EspenakMeeus(y) + step * w * w * (3 - 2 * w);
    }
    const double last = kLatestObservedDeltaT.decimalYear;
    if (y <= last) return Observed(y);
    if (y < kParabolaFromYear) {
        const double width = kParabolaFromYear - last;
        return HermiteCubic((y - last) / width, kLatestObservedDeltaT.seconds,
                            NodeRate(kNodes - 1) * width, LongTermParabola(kParabolaFromYear),
                            LongTermParabolaRate(kParabolaFromYear) * width);
    }
    return LongTermParabola(y);
}

double DecimalYearOfJD(double jd) { return 2000.0 + (jd - 2451544.5) / 365.2425; }

double DeltaTDays(double jd) { return DeltaTSeconds(DecimalYearOfJD(jd)) / 86400.0; }

}  // namespace chronel
