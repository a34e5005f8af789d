// The register of shared quantities through which the windows exchange values.
#pragma once

#include <array>
#include <cmath>
#include <optional>

namespace core {

// A quantity slot: empty, or one finite double. Empty reads and compares as 0.
class Slot {
public:
    double value() const { return value_.value_or(0.0); }
    bool empty() const { return !value_.has_value(); }
    bool positive() const { return value() > 0.0; }

    // A value that is not a finite number is never stored; the slot keeps what it held.
    bool store(double v)
    {
        if (!std::isfinite(v)) return false;
        value_ = v;
        return true;
    }

private:
    std::optional<double> value_;
};

struct Module1 {
    Slot pi;

    Slot freq;       // MHz; the crossovers keep Hz here
    Slot induk;      // uH
    Slot kapaz;      // nF; the plate capacitor keeps pF here
    Slot antlaenge;  // m, short radiator
    Slot spullaenge; // cm, coil length
    Slot durchm;     // coil diameter in cm, or wire diameter in mm
    Slot windg;      // turns
    Slot bmass;      // m, coil height B above the base
    Slot strahldm;   // mm, radiator diameter

    int svarmodus = 0;
    int antvarmodus = 0;

    int kopien_koax = 0;
    int kopien_skin = 0;
    int kopien_draht = 0;
    int kopien_leistung = 0;
    int kopien_widpara = 0;

    int beispielzeigt = 0;
    int bannerzeigt = 0;

    // The main window's load step: constants, flags and counters.
    void startUp();

    // The number of open copies, which the copy counters add up to.
    int copies() const;
};

// The copy counters, in the order in which clearing the desktop takes them.
inline constexpr std::array kCopyCounters{&Module1::kopien_koax, &Module1::kopien_skin, &Module1::kopien_draht,
                                          &Module1::kopien_leistung, &Module1::kopien_widpara};

} // namespace core
