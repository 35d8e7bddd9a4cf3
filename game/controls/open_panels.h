#pragma once
// The panels the gameplay screens open over a flight (the options panel, the controller
// calibration over it, the rate prompt). The back key closes the topmost of them before it
// pauses anything. The gameplay controls on "Internal" implement it; the controls find it there
// as a component (GetComponent<OpenPanels>()).

namespace velkor::controls {

class OpenPanels {
public:
    // Closes the topmost open panel as its own close button does; false when none is open.
    virtual bool CloseTopPanel() = 0;

protected:
    OpenPanels() = default;
    OpenPanels(const OpenPanels&) = default;
    OpenPanels& operator=(const OpenPanels&) = default;
    ~OpenPanels() = default;
};

}  // namespace velkor::controls
