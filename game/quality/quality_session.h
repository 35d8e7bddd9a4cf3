#pragma once
// What the graphics quality asks of the player's session. The session component on the player's
// drone (tag "Player") implements it; the calibration reaches the cameras through it, and the
// graphics panel's option controls find it on the player's object as a component.

namespace velkor::quality {

class GraphicsQuality;

class QualitySession {
public:
    // Shows a camera by its code; a flight camera takes the stored effects and maxDistance.
    virtual void SetActiveCamera(int cam) = 0;
    virtual int GetCameraActive() const = 0;  // the last flight camera: 0, 5 or 6
    virtual GraphicsQuality& Quality() = 0;   // the session's quality part

protected:
    QualitySession() = default;
    QualitySession(const QualitySession&) = default;
    QualitySession& operator=(const QualitySession&) = default;
    ~QualitySession() = default;
};

}  // namespace velkor::quality
