#pragma once
// What the player asks of the ship, as one record. The keys, the HUD's engine
// areas and fire button, the floating stick, the game pad and scenario steps
// all write it; the player's ship and guns read only it. The game owns the
// one record (Game::controls) and hands it to each of them and, with the
// ships' services, to the ships manager and its ships.
class PlayerControls {
public:
    // The left key (or left engine area) asks the nose to turn left, which the
    // ship's right engine does; the right key, the other way. Both held
    // together push straight ahead.
    bool turnLeft = false;
    bool turnRight = false;
    // The manual brake is held.
    bool brake = false;
    // A boost was asked for; the ships manager takes it on its next pass.
    bool boost = false;
    // The fire control is held (the HUD's fire area, the keyboard, the pad).
    bool fire = false;
    // The steering stick (the floating one or the pad's first stick), in
    // units of its radius: X right, Y down; R its length (0: no steering);
    // Angle its direction in (0, 2PI], PI when there is none. Test R before
    // using Angle: a released stick keeps its last Angle.
    double stickX = 0;
    double stickY = 0;
    double stickR = 0;
    double stickAngle = 0;

    // Everything released.
    void reset() { *this = PlayerControls{}; }
};
