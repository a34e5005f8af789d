#include "calculators/copyable/skin_reference.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace copyable {
namespace {

using Complex = std::complex<double>;

const Complex kEighthTurn = std::polar(1.0, std::numbers::pi / 4); // e^(i pi / 4)

// I0(z) and I1(z) by their power series: sum (z^2 / 4)^k / (k! (k + nu)!), times (z / 2)^nu.
struct BesselPair {
    Complex i0, i1;
};

BesselPair besselSeries(Complex z)
{
    const Complex quarterSquare = z * z / 4.0;
    Complex term0 = 1.0, term1 = 1.0, sum0 = 1.0, sum1 = 1.0;
    for (int k = 1; k < 200; ++k) {
        term0 *= quarterSquare / double(k * k);
        term1 *= quarterSquare / double(k * (k + 1));
        sum0 += term0;
        sum1 += term1;
        if (std::abs(term0) < 1e-17 * std::abs(sum0) && std::abs(term1) < 1e-17 * std::abs(sum1)) break;
    }
    return {sum0, sum1 * z / 2.0};
}

// Hankel's sums: I_nu(z) = e^z / sqrt(2 pi z) * sum (-1)^k a_k(nu) / z^k with
// a_k = (mu - 1)(mu - 9)...(mu - (2k - 1)^2) / (k! 8^k), mu = 4 nu^2. The sum is cut
// at its smallest term, as an asymptotic series must be.
Complex hankelSum(int nu, Complex z)
{
    const double mu = 4.0 * nu * nu;
    Complex term = 1.0, sum = 1.0;
    double last = 1.0;
    for (int k = 1; k < 400; ++k) {
        const double odd = 2.0 * k - 1.0;
        const Complex next = -term * (mu - odd * odd) / (double(k) * 8.0 * z);
        if (std::abs(next) >= last) break;
        term = next;
        last = std::abs(term);
        sum += term;
        if (last < 1e-17 * std::abs(sum)) break;
    }
    return sum;
}

Kelvin fromBessel(Complex i0, Complex i1)
{
    // ber + i bei = I0(x e^(i pi / 4)); its derivative in x is e^(i pi / 4) I1.
    const Complex derivative = kEighthTurn * i1;
    return {i0.real(), i0.imag(), derivative.real(), derivative.imag()};
}

// Rac / Rdc = Re((z / 2) I0(z) / I1(z)) at z = q e^(i pi / 4), the same as the Kelvin form.
double skinFactorFromRatio(double q, Complex i0OverI1)
{
    return (q * kEighthTurn / 2.0 * i0OverI1).real();
}

} // namespace

Kelvin kelvinSeries(double x)
{
    const BesselPair pair = besselSeries(x * kEighthTurn);
    return fromBessel(pair.i0, pair.i1);
}

Kelvin kelvinAsymptotic(double x)
{
    const Complex z = x * kEighthTurn;
    const Complex common = std::exp(z) / std::sqrt(2.0 * std::numbers::pi * z);
    return fromBessel(common * hankelSum(0, z), common * hankelSum(1, z));
}

Kelvin kelvin(double x)
{
    return x <= kKelvinSeriesLimit ? kelvinSeries(x) : kelvinAsymptotic(x);
}

double exactSkinFactor(double skinParameter)
{
    const double q = std::sqrt(2.0 * skinParameter);
    if (q == 0.0) return 1.0;
    const Complex z = q * kEighthTurn;
    if (q <= kKelvinSeriesLimit) {
        const BesselPair pair = besselSeries(z);
        return skinFactorFromRatio(q, pair.i0 / pair.i1);
    }
    // e^z / sqrt(2 pi z) cancels in the ratio, so no exponential can overflow.
    return skinFactorFromRatio(q, hankelSum(0, z) / hankelSum(1, z));
}

double copperSkinParameter(double frequencyMHz, double diameterMillimetre)
{
    constexpr double mu0 = 4e-7 * std::numbers::pi; // H/m
    constexpr double kappa = 57e6;                  // S/m
    const double radius = diameterMillimetre / 2 * 1e-3;
    return std::numbers::pi * (frequencyMHz * 1e6) * mu0 * kappa * radius * radius;
}

double copperSkinFactor(double frequencyMHz, double diameterMillimetre)
{
    return exactSkinFactor(copperSkinParameter(frequencyMHz, diameterMillimetre));
}

} // namespace copyable
