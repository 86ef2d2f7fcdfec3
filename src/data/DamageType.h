#pragma once
// The kinds of damage a hit carries to a ship. Members are compared by
// identity (pass and compare pointers to the static members).
#include <string>

class DamageType {
public:
    explicit DamageType(std::string typeName) : _typeName(std::move(typeName)) {}

    const std::string& Name() const { return _typeName; }

    std::string _typeName;

    static const DamageType Kinetic;
    static const DamageType Explosion;
    static const DamageType ThermoKinetic;
    static const DamageType Thermo;
    static const DamageType Plasma;
    static const DamageType Gauss;
    static const DamageType Hook;
};
