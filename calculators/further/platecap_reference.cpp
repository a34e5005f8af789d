#include "calculators/further/platecap_reference.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace further {
namespace {

constexpr double kEpsilon0PicoFaradPerMetre = 8.8541878128; // CODATA 2018

double radiusMetre(double areaSquareCm)
{
    return std::sqrt(areaSquareCm / std::numbers::pi) / 100.0;
}

// Solves a x = b in place by Gaussian elimination with partial pivoting.
std::vector<double> solve(std::vector<double> a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::abs(a[row * n + col]) > std::abs(a[pivot * n + col])) pivot = row;
        if (pivot != col) {
            for (std::size_t k = 0; k < n; ++k)
                std::swap(a[col * n + k], a[pivot * n + k]);
            std::swap(b[col], b[pivot]);
        }
        for (std::size_t row = col + 1; row < n; ++row) {
            const double factor = a[row * n + col] / a[col * n + col];
            if (factor == 0.0) continue;
            for (std::size_t k = col; k < n; ++k)
                a[row * n + k] -= factor * a[col * n + k];
            b[row] -= factor * b[col];
        }
    }
    for (std::size_t row = n; row-- > 0;) {
        double sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= a[row * n + k] * b[k];
        b[row] = sum / a[row * n + row];
    }
    return b;
}

// Int_-1^1 f for the solution of Love's equation with kappa = d / R.
double loveIntegral(double kappa)
{
    // nodes t_j = sin(pi/2 s_j), s_j evenly from -1 to 1: dense where f bends, at the edges
    constexpr int intervals = 600;
    std::vector<double> t(intervals + 1);
    for (int j = 0; j <= intervals; ++j)
        t[j] = std::sin(std::numbers::pi / 2 * (2.0 * j / intervals - 1.0));
    const std::size_t n = t.size();
    // (1 / pi) Int over [t_j, t_j+1] of kappa / (kappa^2 + (x - t)^2) times the two hat
    // functions, in closed form: with u = t - x, Int kappa / (kappa^2 + u^2) du = atan(u / kappa)
    // and Int u kappa / (kappa^2 + u^2) du = kappa / 2 ln(kappa^2 + u^2).
    std::vector<double> a(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        a[i * n + i] += 1.0;
        for (std::size_t j = 0; j + 1 < n; ++j) {
            const double u0 = t[j] - t[i], u1 = t[j + 1] - t[i], h = t[j + 1] - t[j];
            const double plain = std::atan(u1 / kappa) - std::atan(u0 / kappa);
            const double first = kappa / 2 * std::log((kappa * kappa + u1 * u1) / (kappa * kappa + u0 * u0));
            // the hat rising to t_j+1 is (u - u0) / h, the one falling from t_j is (u1 - u) / h
            const double rising = (first - u0 * plain) / h, falling = (u1 * plain - first) / h;
            a[i * n + j] -= falling / std::numbers::pi;
            a[i * n + j + 1] -= rising / std::numbers::pi;
        }
    }
    const std::vector<double> f = solve(std::move(a), std::vector<double>(n, 1.0));
    double integral = 0.0;
    for (std::size_t j = 0; j + 1 < n; ++j)
        integral += (f[j] + f[j + 1]) / 2 * (t[j + 1] - t[j]);
    return integral;
}

} // namespace

double kirchhoffPlateCapacitancePicoFarad(double areaSquareCm, double distanceCm)
{
    const double r = radiusMetre(areaSquareCm), d = distanceCm / 100.0;
    return kEpsilon0PicoFaradPerMetre *
           (std::numbers::pi * r * r / d + r * (std::log(16 * std::numbers::pi * r / d) - 1));
}

double lovePlateCapacitancePicoFarad(double areaSquareCm, double distanceCm)
{
    const double r = radiusMetre(areaSquareCm), d = distanceCm / 100.0;
    return 2 * kEpsilon0PicoFaradPerMetre * r * loveIntegral(d / r);
}

double expansionPlateCapacitancePicoFarad(double areaSquareCm, double distanceCm)
{
    const double r = radiusMetre(areaSquareCm), d = distanceCm / 100.0;
    const double logarithm = std::log(d / (16 * std::numbers::pi * r));
    return kirchhoffPlateCapacitancePicoFarad(areaSquareCm, distanceCm) +
           kEpsilon0PicoFaradPerMetre * d / (4 * std::numbers::pi) * (logarithm * logarithm - 2);
}

double exactPlateCapacitancePicoFarad(double areaSquareCm, double distanceCm)
{
    const double kappa = distanceCm / 100.0 / radiusMetre(areaSquareCm);
    return kappa < kLoveExpansionBelow ? expansionPlateCapacitancePicoFarad(areaSquareCm, distanceCm)
                                       : lovePlateCapacitancePicoFarad(areaSquareCm, distanceCm);
}

} // namespace further
