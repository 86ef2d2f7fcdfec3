#pragma once
// Data of MINING_BEGIN and MINING_END: the asteroid being mined. The asteroid
// belongs to the space particle system; hearers read it while handling the event.

class AsteroidSpace;

class MiningInfo {
public:
    explicit MiningInfo(AsteroidSpace* targetAsteroid) : TargetAsteroid(targetAsteroid) {}

    AsteroidSpace* TargetAsteroid;
};
