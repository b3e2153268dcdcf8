#pragma once

namespace Engine {

/// The motion of scrolled content along one axis: it follows a finger, coasts when let go and springs back from
/// beyond its ends. Positions are canvas units from the start of the content.
class ScrollAxis {
public:
    void SetLengths(float content, float viewport);
    /// The furthest position at rest; zero when the content fits.
    float GetRange() const { return _range; }

    float GetPosition() const { return _position; }
    /// Goes there at once, no further than the ends, and stops.
    void JumpTo(float position);

    float GetVelocity() const { return _velocity; }
    void Stop() { _velocity = 0; }
    bool IsAtRest() const { return !_isHeld && _velocity == 0 && GetOvershoot() == 0; }

    void Grab();
    /// Beyond the ends the content follows less and less, or not at all unless `elastic`.
    void Drag(float distance, bool elastic);
    void Release() { _isHeld = false; }
    /// Sets off at the speed that coasts `distance` further than it would have, without passing an end.
    void Nudge(float distance);

    void Step(float seconds, bool elastic);

private:
    float Clamp(float position) const;
    float GetOvershoot() const { return _position - Clamp(_position); }
    void TrackFinger(float seconds);
    void SpringBack(float seconds);
    void Coast(float seconds);

    float _range = 0;
    float _viewport = 0;
    float _position = 0;
    float _velocity = 0;
    /// Where the content would be if it followed the finger without resistance.
    float _pulledTo = 0;
    float _positionAtLastStep = 0;
    bool _isHeld = false;
};

} // namespace Engine
